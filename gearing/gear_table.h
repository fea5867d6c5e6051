// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"
#include "calc/hub.h"
#include "gearing/setup.h"

#include <optional>
#include <string>
#include <vector>

namespace gearing {

// Every measure of one gear as the calculation writes it: "." decimals, no unit.
struct GearCell {
    int chainring = 0;
    int cog = 0;
    int hubGear = 0;         // from 1, the lowest; 0 without a hub
    std::string development; // m, hundredths, as calc::DevelopmentText
    std::string speed;       // km/h at the cadence, hundredths, as calc::SpeedText
    std::string speedMin;    // km/h at the band's low end
    std::string speedMax;    // km/h at the band's high end
    std::string ratio;       // hundredths
    std::string gearInches;  // tenths
    std::string gainRatio;   // hundredths
    bool crossChained = false;
    bool overlaps = false;       // within 3 % of a gear on another chainring
    std::string cadenceAtTarget; // whole tr/min at the target speed; empty without one
    std::string chainAngle;      // degrees, tenths; empty without frame data
    // Chainring ÷ sprocket below the hub's smallest input ratio, which its
    // maker forbids: a warning, not a fault.
    bool belowHubMinimum = false;
    // Millimetres per crank revolution, exactly: what comparisons decide on.
    calc::Fraction exactDevelopment;
    // Metres per crank revolution for placing marks on a chart; texts and
    // decisions come from the exact calculation above, never from this.
    double developmentMetres = 0;
};

// The table of a sound setup: one row per cog, increasing, one column per
// chainring, in the setup's order. With a hub, one row per cog × hub gear:
// each cog's hub gears from the lowest.
struct GearTable {
    std::vector<int> chainrings;
    std::vector<int> cogs;          // per row: its cog, so each cog once per hub gear
    std::vector<int> hubGears;      // per row with a hub: its hub gear from 1; empty without
    std::vector<GearCell> cells;    // row by row: cells[row * chainrings.size() + column]
    std::vector<std::string> steps; // per row, % from the row below, tenths (GearTableSteps)
    int rangePercent = 0;           // highest ratio ÷ lowest ratio × 100, whole
    WheelSize wheel;
    std::optional<calc::Hub> hub;
    // Whether the setup had any part of version 2, which the CSV's columns follow.
    bool version2Parts = false;

    std::size_t Rows() const { return cogs.size(); }

    const GearCell& Cell(std::size_t row, std::size_t column) const {
        return cells[row * chainrings.size() + column];
    }
};

// Steps: without a hub, each cog's from the previous cog, (cog − previous) ÷
// previous × 100, empty for the smallest. With one, hub gear g ≥ 2 gives its
// step from hub gear g − 1, (r_g ÷ r_(g−1) − 1) × 100, and hub gear 1 the
// cog's step as without a hub.
//
// Cross-chaining: with frame data, a gear whose chain angle, unrounded,
// exceeds the largest allowed, whatever the number of chainrings. Without,
// on two or three chainrings and a cassette of 5 cogs or more, the largest
// ring on the two largest cogs and the smallest ring on the two smallest.
// Every hub gear of a chainring × cog takes its mark.

// The table, or the setup's first fault.
calc::Result<GearTable, SetupFault> ComputeGearTable(const Setup& setup);

} // namespace gearing
