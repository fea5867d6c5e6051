#pragma once

#include "drivetrain/setup.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace drivetrain {

// Setup files are JSON, version 1 (docs/table-file-format.md):
//   {"format": "developpements-table", "version": 1, "name": "Route",
//    "chainrings": [50, 34], "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
//    "wheel": {"tyre": "25-622"} | {"diameter": 672} | {"circumference": 2105},
//    "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100]}

inline constexpr qint64 kMaxSetupFileBytes = 1024 * 1024;

// A setup read whole, or the French message that says why not; exactly one
// of the two is set, and nothing of a refused file is kept.
struct SetupRead {
    std::optional<Setup> setup;
    QString error;
};

// Reads a file's bytes; JSON errors give their line and column.
SetupRead ReadSetup(const QByteArray& json);

// Reads a file, refusing one over kMaxSetupFileBytes before parsing it.
SetupRead ReadSetupFile(const QString& path);

// The JSON text of a sound setup, UTF-8, indented, ending in a newline.
QByteArray WriteSetup(const Setup& setup);

// Writes the file whole or not at all; an empty string on success, else the
// French message.
QString WriteSetupFile(const QString& path, const Setup& setup);

} // namespace drivetrain
