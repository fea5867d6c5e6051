// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as main.cpp runs it, ending after the window's
// first paint.
#include "bench/startup/first_paint.h"
#include "controls/accessibility/accessible_factory.h"
#include "controls/application.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    static int qtArgc = argc > 0 ? 1 : 0;
    InstallAccessibleFactory();
    TApplication application(qtArgc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    const QuitAfterFirstPaint quit(Form1);
    return Application->Run();
}
