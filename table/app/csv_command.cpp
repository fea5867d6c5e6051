#include "table/app/csv_command.h"

#include "fileio/read_whole_file.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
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
    const auto bytes = fileio::ReadWholeFile(path, gearing::kMaxSetupFileBytes);
    if (!bytes) {
        Say(err, FileFaultText::Of(FileAction::Read, path, bytes.error()));
        return kFailure;
    }
    const auto setup = gearing::ReadSetup(*bytes);
    if (!setup) {
        Say(err, QStringLiteral("%1 : %2").arg(FileFaultText::Shown(path),
                                               FaultText::SetupFile(setup.error())));
        return kFailure;
    }
    const auto gears = gearing::ComputeGearTable(*setup);
    if (!gears) {
        Say(err, FaultText::Setup(gears.error()));
        return kFailure;
    }
    const std::string csv = gearing::CsvText(*gears);
    out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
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
