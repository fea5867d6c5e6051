#pragma once

#include "drivetrain/setup.h"
#include "fileio/file_fault.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace drivetrain {

// Setup files are JSON, version 1 (docs/table-file-format.md):
//   {"format": "developpements-table", "version": 1, "name": "Route",
//    "chainrings": [50, 34], "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
//    "wheel": {"tyre": "25-622"} | {"diameter": 672} | {"circumference": 2105},
//    "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100]}

inline constexpr qint64 kMaxSetupFileBytes = 1024 * 1024;

// A setup read whole, or why not: the French message about its content, or
// the fault of a file that could not be read at all, which the program words.
// Exactly one of the three is set, and nothing of a refused file is kept.
struct SetupRead {
    std::optional<Setup> setup;
    QString error;
    std::optional<fileio::FileFault> fileFault = std::nullopt;
};

// Reads a file's bytes; JSON errors give their line and column.
SetupRead ReadSetup(const QByteArray& json);

// Reads a file named by the system's bytes, refusing what is not a regular
// file and one over kMaxSetupFileBytes before parsing it.
SetupRead ReadSetupFile(const std::string& path);

// The JSON text of a sound setup, UTF-8, indented, ending in a newline.
QByteArray WriteSetup(const Setup& setup);

// A setup written, or why not: the French message about an unsound setup, or
// the fault of the file.
struct SetupWrite {
    QString error;
    std::optional<fileio::FileFault> fileFault = std::nullopt;

    bool Done() const { return error.isEmpty() && !fileFault; }
};

// Writes the file, named by the system's bytes, whole; on any failure the old
// file stays as it was.
SetupWrite WriteSetupFile(const std::string& path, const Setup& setup);

} // namespace drivetrain
