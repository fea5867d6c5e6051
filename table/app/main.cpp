// developpements-table: the window, opening FILE when given one, or with
// --csv FILE the table of FILE as CSV on standard output, without a display.
#include "drivetrain/csv_command.h"
#include "table/table_window.h"

#include <QApplication>
#include <QIcon>
#include <iostream>

int main(int argc, char* argv[]) {
    // Before any application object: the CSV needs no display.
    if (const auto status = drivetrain::RunCsvCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::cerr << "Usage : developpements-table [FICHIER]\n"
                     "        developpements-table --csv FICHIER\n";
        return 2;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Table des développements"));
    QApplication::setDesktopFileName(QStringLiteral("org.developpements.DeveloppementsTable"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/developpements-table.png")));

    TableWindow window;
    window.show();
    if (argc == 2) {
        window.OpenFile(QString::fromLocal8Bit(argv[1]));
    }
    return QApplication::exec();
}
