#include "gearing/gear_table.h"

#include "calc/development.h"
#include "calc/gear_measures.h"

#include <algorithm>
#include <cstdint>

namespace gearing {
namespace {

// The calculator's result texts without their unit suffix (" m", " km/h").
std::string WithoutUnit(const std::string& text) {
    return text.substr(0, text.find(' '));
}

std::int16_t Short(int value) {
    return static_cast<std::int16_t>(value);
}

std::string Speed(int cadence, int chainring, int circumference, int cog) {
    return WithoutUnit(
        calc::SpeedText(Short(cadence), Short(chainring), Short(circumference), Short(cog)));
}

GearCell MakeCell(const Setup& setup, const WheelSize& wheel, int chainring, int cog) {
    GearCell cell;
    cell.chainring = chainring;
    cell.cog = cog;
    cell.development = WithoutUnit(
        calc::DevelopmentText(Short(chainring), Short(wheel.circumferenceMm), Short(cog)));
    cell.speed = Speed(setup.cadence, chainring, wheel.circumferenceMm, cog);
    cell.speedMin = Speed(setup.cadenceBand.min, chainring, wheel.circumferenceMm, cog);
    cell.speedMax = Speed(setup.cadenceBand.max, chainring, wheel.circumferenceMm, cog);
    cell.ratio = calc::RatioText(chainring, cog);
    cell.gearInches = calc::GearInchesText(chainring, wheel.diameterMm, cog);
    cell.gainRatio = calc::GainRatioText(chainring, wheel.diameterMm, setup.crankTenthsMm, cog);
    cell.developmentMetres =
        static_cast<double>(chainring) * wheel.circumferenceMm / (static_cast<double>(cog) * 1000);
    return cell;
}

// On two or three chainrings, the gears whose chain runs most askew: the
// largest ring, outermost, on the two largest cogs, innermost, and the
// smallest ring on the two smallest cogs.
void MarkCrossChained(GearTable& table) {
    const std::size_t columns = table.chainrings.size();
    const std::size_t rows = table.cogs.size();
    if (columns < 2) {
        return;
    }
    const auto smallest = static_cast<std::size_t>(
        std::min_element(table.chainrings.begin(), table.chainrings.end()) -
        table.chainrings.begin());
    const auto largest = static_cast<std::size_t>(
        std::max_element(table.chainrings.begin(), table.chainrings.end()) -
        table.chainrings.begin());
    for (std::size_t row = 0; row < std::min<std::size_t>(2, rows); ++row) {
        table.cells[(rows - 1 - row) * columns + largest].crossChained = true;
        table.cells[row * columns + smallest].crossChained = true;
    }
}

void MarkOverlaps(GearTable& table) {
    for (GearCell& cell : table.cells) {
        for (std::size_t other = 0; other < table.cells.size() && !cell.overlaps; ++other) {
            const GearCell& candidate = table.cells[other];
            cell.overlaps = candidate.chainring != cell.chainring &&
                            calc::GearsOverlap({cell.chainring, cell.cog},
                                               {candidate.chainring, candidate.cog});
        }
    }
}

} // namespace

calc::Result<GearTable, SetupFault> ComputeGearTable(const Setup& setup) {
    if (auto fault = FindSetupFault(setup); !fault) {
        return calc::Failure{fault.error()};
    }
    GearTable table;
    table.wheel = *ResolveWheel(setup.wheel);
    table.chainrings = setup.chainrings;
    table.cogs = InIncreasingOrder(setup.cassette);
    table.cells.reserve(table.chainrings.size() * table.cogs.size());
    table.steps.reserve(table.cogs.size());
    for (std::size_t row = 0; row < table.cogs.size(); ++row) {
        for (int chainring : table.chainrings) {
            table.cells.push_back(MakeCell(setup, table.wheel, chainring, table.cogs[row]));
        }
        table.steps.push_back(
            row == 0 ? std::string() : calc::StepPercentText(table.cogs[row], table.cogs[row - 1]));
    }
    MarkCrossChained(table);
    MarkOverlaps(table);

    const int smallestRing = *std::min_element(table.chainrings.begin(), table.chainrings.end());
    const int largestRing = *std::max_element(table.chainrings.begin(), table.chainrings.end());
    table.rangePercent =
        calc::RangePercent({smallestRing, table.cogs.back()}, {largestRing, table.cogs.front()});
    return table;
}

} // namespace gearing
