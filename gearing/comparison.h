// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gearing {

// The gears of a table in its CSV's order, as indices into its cells:
// chainrings in the setup's order, then its rows (cogs increasing, hub gears
// from 1).
std::vector<std::size_t> GearsInCsvOrder(const GearTable& table);

// A gear of the first setup and the nearest of the second, both as indices
// into their table's cells.
struct GearMatch {
    std::size_t gear = 0;
    std::size_t nearest = 0;
    std::string differencePercent; // (D₂ ÷ D₁ − 1) × 100, tenths, signed: «+3.2», «-1.5», «0.0»
};

// For every gear of the first table, in its CSV's order, the nearest of the
// second: the smallest |ln(D₂ ÷ D₁)|, decided exactly on the developments;
// on a tie the smaller development, and between equal ones the first in the
// second table's CSV order.
std::vector<GearMatch> CompareGears(const GearTable& first, const GearTable& second);

// The ends of two setups side by side: each one's lowest and highest gear
// (the smallest and the largest exact development, each a single gear: the
// smallest ring on the largest cog and hub gear, and the other way) as
// indices into its table's cells, the differences from the first's to the
// second's, and the ranges' difference.
struct ExtremesComparison {
    std::size_t firstLowest = 0;
    std::size_t secondLowest = 0;
    std::size_t firstHighest = 0;
    std::size_t secondHighest = 0;
    std::string lowestDifferencePercent;  // as GearMatch's, signed tenths
    std::string highestDifferencePercent; // as GearMatch's, signed tenths
    // The second's total range less the first's, in points of the whole
    // percentages the tables give.
    int rangeDifferencePoints = 0;
};

// Both tables have at least one gear.
ExtremesComparison CompareExtremes(const GearTable& first, const GearTable& second);

// The comparison as CSV (RFC 4180: UTF-8, CRLF line ends, "." decimals) under
// the header
// chainring,cog,hub_gear,development_m,nearest_chainring,nearest_cog,nearest_hub_gear,nearest_development_m,difference_pct
// one record per gear of the first table; a hub gear is empty without a hub.
std::string ComparisonCsvText(const GearTable& first, const GearTable& second);

} // namespace gearing
