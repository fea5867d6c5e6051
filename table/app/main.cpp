// developpements-table: the window, opening FILE when given one, or with
// --csv FILE the table of FILE as CSV on standard output, without a display.
#include "lifecycle/display_guard.h"
#include "table/app/csv_command.h"
#include "table/kept_setup_offer.h"
#include "table/table_window.h"
#include "table/unsaved_keeper.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <iostream>

int main(int argc, char* argv[]) {
    // Before any application object: the CSV needs no display.
    if (const auto status = table::RunCsvCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::cerr << "Usage : developpements-table [FICHIER]\n"
                     "        developpements-table --csv FICHIER\n";
        return 2;
    }

    DisplayGuard displayGuard(argv[0]);
    QApplication application(argc, argv);
    displayGuard.Release();
    QApplication::setApplicationDisplayName(QStringLiteral("Table des développements"));
    QApplication::setDesktopFileName(QStringLiteral("org.developpements.DeveloppementsTable"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/developpements-table.png")));

    TableWindow window;
    table::KeepUnsavedSetup(window);
    window.show();
    if (argc == 2) {
        window.OpenSystemPath(argv[1]); // the name's bytes, even when they are not text
    }
    // From the message loop, which the session's end can then end box and all.
    QTimer::singleShot(0, &window, [&window] { table::OfferKeptSetup(window); });
    return QApplication::exec();
}
