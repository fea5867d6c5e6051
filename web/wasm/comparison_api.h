// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace web {

// Two setups compared, as `developpements-table --compare A B` compares their
// files: for every gear of the first, in its CSV's order, the nearest of the
// second as indices into both tables' cells, and a summary:
//   {"second": {"setup": …, "table": …},
//    "matches": [[gear, nearest, "+3.2"], …],
//    "summary": {"lowest": [gearOfFirst, gearOfSecond, "-4.5"],
//                "highest": [gearOfFirst, gearOfSecond, "+1.0"],
//                "range": [374, 412]},
//    "csv": "chainring,cog,…\r\n…"}
// or {"fault": …, "which": 1 or 2}, the setup that was refused.
std::string ComparisonJson(std::string_view firstFile, std::string_view secondFile);

} // namespace web
