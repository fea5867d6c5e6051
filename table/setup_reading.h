#pragma once

#include "calc/result.h"
#include "drivetrain/setup.h"
#include "gearing/setup.h"

#include <QString>
#include <string>

namespace table {

// A setup file named by the system's bytes, read by the core's one reader
// (the same as the web page's), or the one line that says why it gives none.
calc::Result<drivetrain::Setup, QString> ReadSetupFile(const std::string& path);

// The core's setup as the window holds it.
drivetrain::Setup WindowSetup(const gearing::Setup& setup);

} // namespace table
