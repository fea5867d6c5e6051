// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/app/csv_command.h"

#include "fileio/read_whole_file.h"
#include "gearing/comparison.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"

namespace table {
namespace {

constexpr int kFailure = 1;

void Say(std::ostream& err, const QString& message) {
    err << message.toStdString() << '\n';
    err.flush();
}

// The table of a setup file, or the one line, naming the file, that says why
// there is none.
calc::Result<gearing::GearTable, QString> TableOfFile(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, gearing::kMaxSetupFileBytes);
    if (!bytes) {
        return calc::Failure{FileFaultText::Of(FileAction::Read, path, bytes.error())};
    }
    const auto setup = gearing::ReadSetup(*bytes);
    if (!setup) {
        return calc::Failure{FileFaultText::InFile(path, FaultText::SetupFile(setup.error()))};
    }
    auto gears = gearing::ComputeGearTable(*setup);
    if (!gears) {
        return calc::Failure{FileFaultText::InFile(path, FaultText::Setup(gears.error()))};
    }
    return std::move(*gears);
}

// The whole text at once, and whether it all went out.
int Write(const std::string& csv, std::ostream& out, std::ostream& err) {
    out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    out.flush();
    if (!out) {
        Say(err, FileFaultText::OnStandardOutput());
        return kFailure;
    }
    return 0;
}

} // namespace

int RunCsvCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto gears = TableOfFile(path);
    if (!gears) {
        Say(err, gears.error());
        return kFailure;
    }
    return Write(gearing::CsvText(*gears), out, err);
}

int RunCompareCommand(const std::string& first, const std::string& second, std::ostream& out,
                      std::ostream& err) {
    // Both are read before anything is written: a second file that fails
    // leaves no half comparison behind.
    const auto a = TableOfFile(first);
    if (!a) {
        Say(err, a.error());
        return kFailure;
    }
    const auto b = TableOfFile(second);
    if (!b) {
        Say(err, b.error());
        return kFailure;
    }
    return Write(gearing::ComparisonCsvText(*a, *b), out, err);
}

} // namespace table
