// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/display_check.h"

#include <QFileInfo>
#include <QtGlobal>

// Returns an empty string as soon as one of three environment variables has a value, and otherwise
// a French sentence that names the program by its file name, without the directories.
QString MissingDisplayMessage(const char* programPath) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        // A variable that is set but empty counts as absent.
        if (!qEnvironmentVariableIsEmpty(name)) {
            return {};
        }
    }
    const QString program = programPath != nullptr
                                ? QFileInfo(QString::fromLocal8Bit(programPath)).fileName()
                                : QStringLiteral("developpements");
    return program + QStringLiteral(" : aucun affichage graphique, ni DISPLAY ni "
                                    "WAYLAND_DISPLAY n'est défini ; la fenêtre ne peut "
                                    "pas s'ouvrir.");
}
