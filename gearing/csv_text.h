#pragma once

#include "gearing/gear_table.h"

#include <string>

namespace gearing {

// The table as CSV (RFC 4180: UTF-8, CRLF line ends, "." decimals), one row
// per chainring × cog, chainrings in the setup's order, cogs increasing,
// under the header
// chainring,cog,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,gear_inches,gain_ratio,step_pct,cross_chained
std::string CsvText(const GearTable& table);

} // namespace gearing
