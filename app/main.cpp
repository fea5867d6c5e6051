// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessibility/accessible_factory.h"
#include "controls/application.h"
#include "lifecycle/display_check.h"
#include "lifecycle/display_guard.h"
#include "lifecycle/session_signals.h"
#include "window/main_window.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    if (const QString missing = MissingDisplayMessage(argc > 0 ? argv[0] : nullptr);
        !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return 1;
    }
    // The program takes no command line: Qt is shown only the program's name.
    static int qtArgc = argc > 0 ? 1 : 0;
    InstallAccessibleFactory();
    DisplayGuard displayGuard(argc > 0 ? argv[0] : nullptr);
    TApplication application(qtArgc, argv);
    displayGuard.Release();
    EndLoopOnSessionSignals();
    // Lets desktops match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.developpements.Developpements"));
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        return Application->Run();
    } catch (...) {
        TApplication::ShowFatalError(std::current_exception());
        return 1;
    }
}
