// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/unsaved_keeper.h"

#include "gearing/setup_file.h"
#include "lifecycle/session_signals.h"
#include "table/crash_copy.h"
#include "table/file_fault_text.h"
#include "table/recovery_files.h"
#include "table/setup_writing.h"
#include "table/table_window.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace table {
namespace {

// One line on standard error: the terminal or the session's log is the only
// place left to say it.
void Tell(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

void WriteRecovery(const QString& path, const gearing::Setup& setup) {
    const QString shown = FileFaultText::Shown(QFile::encodeName(path).toStdString());
    QString error;
    if (!MakeRecoveryFolder()) {
        error = QCoreApplication::translate("table::UnsavedKeeper",
                                            "le dossier %1 ne peut pas être créé.")
                    .arg(FileFaultText::Shown(QFile::encodeName(RecoveryFolder()).toStdString()));
    } else if (const auto written = WriteSetupFile(QFile::encodeName(path).toStdString(), setup);
               !written) {
        error = written.error();
    }
    if (error.isEmpty()) {
        Tell(QCoreApplication::translate("table::UnsavedKeeper",
                                         "developpements-table : modifications non enregistrées "
                                         "conservées dans %1.")
                 .arg(shown));
    } else {
        Tell(QCoreApplication::translate("table::UnsavedKeeper",
                                         "developpements-table : les modifications non "
                                         "enregistrées n'ont pas pu être conservées : %1")
                 .arg(error));
    }
}

} // namespace

void KeepUnsavedSetup(TableWindow& window) {
    const QString path = NewRecoveryPath();
    ArmCrashCopy(path);
    const auto prepare = [&window] {
        const auto setup = window.UnsavedSetup();
        SetCrashCopy(setup ? gearing::WriteSetup(*setup) : std::string());
    };
    window.SetChangeListener(prepare);
    prepare();
    OnSessionSignals([&window, path] {
        if (const auto setup = window.UnsavedSetup()) {
            WriteRecovery(path, *setup);
        }
        // Every loop ends, a box's included; exec() then returns 0.
        QCoreApplication::exit(0);
    });
}

} // namespace table
