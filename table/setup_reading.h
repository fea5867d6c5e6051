#pragma once

#include "calc/result.h"
#include "drivetrain/setup.h"
#include "gearing/setup.h"

#include <QString>
#include <optional>
#include <string>

namespace table {

// A setup file named by the system's bytes, read by the core's one reader
// (the same as the web page's), or the one line that says why it gives none.
calc::Result<drivetrain::Setup, QString> ReadSetupFile(const std::string& path);

// The core's setup as the window holds it, and back.
drivetrain::Setup WindowSetup(const gearing::Setup& setup);
gearing::Setup CoreSetup(const drivetrain::Setup& setup);

// The first fault of a setup the fields describe, worded by the table program,
// or nothing when it is sound.
struct WordedFault {
    drivetrain::Field field;
    QString reason;
};
std::optional<WordedFault> FindWordedFault(const drivetrain::Setup& setup);

} // namespace table
