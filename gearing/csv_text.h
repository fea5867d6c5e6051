// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"

#include <string>

namespace gearing {

// The table as CSV (RFC 4180: UTF-8, CRLF line ends, "." decimals), one row
// per chainring × cog (× hub gear), chainrings in the setup's order, cogs
// increasing, hub gears from 1. A setup with no part of version 2 has the header
// chainring,cog,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,gear_inches,gain_ratio,step_pct,cross_chained
// and one with any has
// chainring,cog,hub_gear,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,gear_inches,gain_ratio,step_pct,cross_chained,cadence_at_target_rpm,chain_angle_deg
// where hub_gear, cadence_at_target_rpm and chain_angle_deg are empty without
// a hub, a target speed or frame data.
std::string CsvText(const GearTable& table);

} // namespace gearing
