#include "table/app/csv_command.h"

#include "drivetrain/csv_export.h"
#include "drivetrain/gear_table.h"
#include "drivetrain/setup_file.h"
#include "table/file_fault_text.h"

#include <cstring>

namespace table {
namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

void Say(std::ostream& err, const QString& message) {
    err << message.toStdString() << '\n';
    err.flush();
}

} // namespace

int RunCsvCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    const drivetrain::SetupRead read = drivetrain::ReadSetupFile(path);
    if (read.fileFault) {
        Say(err, FileFaultText::Of(FileAction::Read, path, *read.fileFault));
        return kFailure;
    }
    if (!read.setup) {
        Say(err, read.error);
        return kFailure;
    }
    const drivetrain::GearTable gears = drivetrain::ComputeGearTable(*read.setup);
    if (!gears.error.isEmpty()) {
        Say(err, gears.error);
        return kFailure;
    }
    const QByteArray csv = drivetrain::CsvText(gears);
    out.write(csv.constData(), csv.size());
    out.flush();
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
    if (argc != 3) {
        Say(err, QStringLiteral("Usage : developpements-table --csv FICHIER (un seul fichier de "
                                "réglages)."));
        return kUsage;
    }
    return RunCsvCommand(argv[2], out, err);
}

} // namespace table
