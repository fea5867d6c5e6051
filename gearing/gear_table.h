#pragma once

#include "gearing/setup.h"

#include <string>
#include <vector>

namespace gearing {

// Every measure of one gear as the calculation writes it: "." decimals, no unit.
struct GearCell {
    int chainring = 0;
    int cog = 0;
    std::string development; // m, hundredths, as calc::DevelopmentText
    std::string speed;       // km/h at the cadence, hundredths, as calc::SpeedText
    std::string speedMin;    // km/h at the band's low end
    std::string speedMax;    // km/h at the band's high end
    std::string ratio;       // hundredths
    std::string gearInches;  // tenths
    std::string gainRatio;   // hundredths
    bool crossChained = false;
    bool overlaps = false; // within 3 % of a gear on another chainring
    // Metres per crank revolution for placing marks on a chart; texts and
    // decisions come from the exact calculation above, never from this.
    double developmentMetres = 0;
};

// The table of a sound setup: one row per cog, increasing, one column per
// chainring, in the setup's order.
struct GearTable {
    std::vector<int> chainrings;
    std::vector<int> cogs;
    std::vector<GearCell> cells;    // row by row: cells[row * chainrings.size() + column]
    std::vector<std::string> steps; // per cog row, % from the previous cog, tenths; empty first
    int rangePercent = 0;           // highest ratio ÷ lowest ratio × 100, whole
    WheelSize wheel;

    const GearCell& Cell(std::size_t row, std::size_t column) const {
        return cells[row * chainrings.size() + column];
    }
};

// The table, or the setup's first fault.
calc::Result<GearTable, SetupFault> ComputeGearTable(const Setup& setup);

} // namespace gearing
