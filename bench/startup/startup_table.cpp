// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table program's start-up, as table/app/main.cpp runs it without a file,
// ending after the window's first paint.
#include "bench/startup/first_paint.h"
#include "table/language.h"
#include "table/table_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    static int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    table::UseLanguage(table::SystemLanguage());
    QApplication::setApplicationDisplayName(table::TableWindow::tr("Table des développements"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/developpements-table.png")));
    table::TableWindow window;
    window.show();
    const QuitAfterFirstPaint quit(&window);
    return QApplication::exec();
}
