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
#include "table/recovery_files.h"
#include "table/table_window.h"
#include "table/unsaved_keeper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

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

    table::UseLanguage(table::ChosenLanguage(QCoreApplication::arguments()));
    // The names of files as the system's bytes, which need not be text; the
    // application has taken its own options out of argv.
    const auto parsed =
        table::ParseCommandLine(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const table::CommandLine& line = std::get<table::CommandLine>(parsed);
    if (!line.cardFile.empty()) {
        return table::RunCardCommand(line.cardFile, line.file, std::cerr);
    }
    if (!line.csvFile.empty()) {
        return table::RunCsvCommand(line.csvFile, std::cout, std::cerr);
    }
    if (!line.compareFirst.empty()) {
        return table::RunCompareCommand(line.compareFirst, line.compareSecond, std::cout,
                                        std::cerr);
    }

    QApplication::setApplicationDisplayName(table::TableWindow::tr("Table des développements"));
    QApplication::setDesktopFileName(QStringLiteral("org.developpements.DeveloppementsTable"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/developpements-table.png")));

    table::TableWindow window;
    table::KeepUnsavedSetup(window, table::NewRecoveryPath());
    window.show();
    // From the message loop, which the session's end can then end box and all:
    // a box opened before it would outlive the signal. The file first, then
    // the offer, one box at a time.
    QTimer::singleShot(0, &window, [&window, file = line.file] {
        if (!file.empty()) {
            window.OpenSystemPath(file);
        }
        table::OfferKeptSetup(window);
    });
    return QApplication::exec();
}
