// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

namespace table {

// `developpements-table --csv FILE`: the CSV of FILE's table on `out`, or one line
// on `err` that says why and nothing on `out`. Returns the exit status. The
// path is the system's bytes, as the command line gave them.
int RunCsvCommand(const std::string& path, std::ostream& out, std::ostream& err);

// `developpements-table --compare A B`: for every gear of A, the nearest of B
// as CSV on `out` (gearing::ComparisonCsvText); or, when either file gives no
// setup, one line naming that file and why on `err`, and nothing on `out`.
int RunCompareCommand(const std::string& first, const std::string& second, std::ostream& out,
                      std::ostream& err);

} // namespace table
