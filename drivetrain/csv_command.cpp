/*
 * Prints the gear table of a setup file as CSV, without opening a window. The arguments are
 * checked first, then the file is read, the table computed and its text written. A stage that
 * fails puts its message on the error stream and ends the run with a nonzero status, so output
 * starts only once the table is complete.
 */
#include "drivetrain/csv_command.h"

#include "drivetrain/csv_export.h"
#include "drivetrain/gear_table.h"
#include "drivetrain/setup_file.h"

#include <cstring>

namespace drivetrain {
namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

void Say(std::ostream& err, const QString& message) {
    err << message.toStdString() << '\n';
    err.flush();
}

} // namespace

int RunCsvCommand(const QString& path, std::ostream& out, std::ostream& err) {
    const SetupRead read = ReadSetupFile(path);
    if (!read.setup) {
        Say(err, read.error);
        return kFailure;
    }
    const GearTable table = ComputeGearTable(*read.setup);
    if (!table.error.isEmpty()) {
        Say(err, table.error);
        return kFailure;
    }
    const QByteArray csv = CsvText(table);
    out.write(csv.constData(), csv.size());
    out.flush();
    // Tested after the flush, since a buffered write may fail only then.
    if (!out) {
        Say(err, QStringLiteral("Impossible d'écrire le tableau sur la sortie standard."));
        return kFailure;
    }
    return 0;
}

std::optional<int> RunCsvCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    if (argc < 2 || std::strcmp(argv[1], "--csv") != 0) {
        return std::nullopt;
    }
    // Exactly three: the program, the flag and one file.
    if (argc != 3) {
        Say(err, QStringLiteral("Usage : developpements-table --csv FICHIER (un seul fichier de "
                                "réglages)."));
        return kUsage;
    }
    return RunCsvCommand(QString::fromLocal8Bit(argv[2]), out, err);
}

} // namespace drivetrain
