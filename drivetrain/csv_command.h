#pragma once

#include <QString>
#include <optional>
#include <ostream>

namespace drivetrain {

// `developpements-table --csv FILE`: the CSV of FILE's table on `out`, or a
// French message on `err` and nothing on `out`. Returns the exit status.
int RunCsvCommand(const QString& path, std::ostream& out, std::ostream& err);

// Runs the command line when it asks for CSV (first argument "--csv") and
// returns its exit status; nothing when the window should open instead.
// Needs no application object and no display.
std::optional<int> RunCsvCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

} // namespace drivetrain
