// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// developpements-table: the window, opening FILE when given one, or with
// --csv FILE the table of FILE as CSV on standard output, with --compare A B
// the nearest gear of B to each of A's as CSV, or with --card OUT.pdf FILE
// its pocket card as a PDF, all without a display.
#include "lifecycle/display_guard.h"
#include "table/app/card_command.h"
#include "table/app/csv_command.h"
#include "table/command_line.h"
#include "table/kept_setup_offer.h"
#include "table/table_window.h"
#include "table/unsaved_keeper.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <iostream>
#include <memory>
#include <string>

namespace {

// The argument as the system gave it, bytes and all, even when they are not
// text: the parser's strings are decoded, the file's name need not be.
std::string SystemBytes(int argc, char* argv[], const QString& argument) {
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == argument) {
            return argv[i];
        }
    }
    return QFile::encodeName(argument).toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    // What only prints needs no display: a core application, as Qt advises;
    // the window's application takes Qt's own options (-style, -session…) first.
    // The card's text needs fonts, which a GUI application on the offscreen
    // platform gives without any display.
    std::unique_ptr<QCoreApplication> application;
    if (table::DrawsWithoutWindow(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else if (table::NeedsNoWindow(argc, argv)) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        DisplayGuard displayGuard(argv[0]);
        application = std::make_unique<QApplication>(argc, argv);
        displayGuard.Release();
    }
    QCoreApplication::setOrganizationName(QStringLiteral("developpements"));
    QCoreApplication::setApplicationName(QStringLiteral("developpements-table"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DEV_VERSION));

    const QStringList arguments = QCoreApplication::arguments();
    table::UseLanguage(table::ChosenLanguage(arguments));
    const auto parsed = table::ParseCommandLine(arguments, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const table::CommandLine& line = std::get<table::CommandLine>(parsed);
    if (!line.cardFile.isEmpty()) {
        return table::RunCardCommand(SystemBytes(argc, argv, line.cardFile),
                                     SystemBytes(argc, argv, line.file), std::cerr);
    }
    if (!line.csvFile.isEmpty()) {
        return table::RunCsvCommand(SystemBytes(argc, argv, line.csvFile), std::cout, std::cerr);
    }
    if (!line.compareFirst.isEmpty()) {
        return table::RunCompareCommand(SystemBytes(argc, argv, line.compareFirst),
                                        SystemBytes(argc, argv, line.compareSecond), std::cout,
                                        std::cerr);
    }

    QApplication::setApplicationDisplayName(table::TableWindow::tr("Table des développements"));
    QApplication::setDesktopFileName(QStringLiteral("org.developpements.DeveloppementsTable"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/developpements-table.png")));

    table::TableWindow window;
    table::KeepUnsavedSetup(window);
    window.show();
    // From the message loop, which the session's end can then end box and all:
    // a box opened before it would outlive the signal. The file first, then
    // the offer, one box at a time.
    QTimer::singleShot(0, &window, [&window, file = SystemBytes(argc, argv, line.file)] {
        if (!file.empty()) {
            window.OpenSystemPath(file);
        }
        table::OfferKeptSetup(window);
    });
    return QApplication::exec();
}
