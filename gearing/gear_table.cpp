// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/gear_table.h"

#include "calc/cadence_tools.h"
#include "calc/chain_angle.h"
#include "calc/decimal_quotient.h"
#include "calc/gear_measures.h"
#include "calc/hub_measures.h"
#include "calc/hub_ratio.h"

#include <algorithm>
#include <cstdint>

namespace gearing {
namespace {

// Today's rule marks gears only on a cassette this large: on fewer cogs it
// would mark most of them.
constexpr std::size_t kCogsForCrossChainingRule = 5;

// A gear's cell, each text made straight into its field.
GearCell MakeCell(const Setup& setup, const GearTable& table, const calc::HubGear& gear,
                  int hubGear) {
    const WheelSize& wheel = table.wheel;
    const calc::Fraction exact = calc::ExactDevelopment(gear, wheel.circumferenceMm);
    return GearCell{
        .chainring = gear.chainring,
        .cog = gear.cog,
        .hubGear = hubGear,
        .development = calc::HubDevelopmentText(gear, wheel.circumferenceMm),
        .speed = calc::HubSpeedText(gear, wheel.circumferenceMm, setup.cadence),
        .speedMin = calc::HubSpeedText(gear, wheel.circumferenceMm, setup.cadenceBand.min),
        .speedMax = calc::HubSpeedText(gear, wheel.circumferenceMm, setup.cadenceBand.max),
        .ratio = calc::HubRatioText(gear),
        .gearInches = calc::HubGearInchesText(gear, wheel.diameterMm),
        .gainRatio = calc::HubGainRatioText(gear, wheel.diameterMm, setup.crankTenthsMm),
        // Marked once the whole table is known.
        .crossChained = false,
        .overlaps = false,
        .cadenceAtTarget =
            setup.targetSpeedTenthsKmh
                ? std::to_string(calc::CadenceAtSpeed(*setup.targetSpeedTenthsKmh, exact))
                : std::string(),
        .chainAngle = {}, // with frame data, from the gear's chainring and cog
        .belowHubMinimum =
            table.hub && table.hub->minimumInputRatio &&
            calc::BelowMinimumInputRatio(gear.chainring, gear.cog, *table.hub->minimumInputRatio),
        .exactDevelopment = exact,
        .developmentMetres =
            static_cast<double>(exact.numerator) / (static_cast<double>(exact.denominator) * 1000),
    };
}

// Handed to emplace_back, it turns into the cell within the vector's own
// storage: the cell is initialised there from MakeCell's result, so none of
// its texts is moved, where building a cell and pushing it moved all ten.
struct CellInPlace {
    const Setup& setup;
    const GearTable& table;
    calc::HubGear gear;
    int hubGear;

    operator GearCell() const { return MakeCell(setup, table, gear, hubGear); }
};

// Chainring indices from the smallest ring, as the chain angle counts them.
std::vector<int> RingPositions(const std::vector<int>& chainrings) {
    std::vector<int> positions;
    positions.reserve(chainrings.size());
    for (int ring : chainrings) {
        positions.push_back(static_cast<int>(std::count_if(
            chainrings.begin(), chainrings.end(), [ring](int other) { return other < ring; })));
    }
    return positions;
}

// Calls mark(row, column) for every row of the cog at `cogIndex` (from the
// smallest): each of its hub gears.
template <class Mark>
void ForEachHubGear(const GearTable& table, std::size_t cogIndex, std::size_t column, Mark mark) {
    const std::size_t perCog = table.hub ? table.hub->gears.size() : 1;
    for (std::size_t g = 0; g < perCog; ++g) {
        mark(cogIndex * perCog + g, column);
    }
}

void MarkFromChainline(GearTable& table, const std::vector<int>& cogs, const Chainline& chainline) {
    const calc::Chainline frame = chainline.Frame();
    const std::vector<int> rings = RingPositions(table.chainrings);
    const std::size_t columns = table.chainrings.size();
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t k = 0; k < cogs.size(); ++k) {
            const calc::ChainPosition position{rings[column], static_cast<int>(columns),
                                               static_cast<int>(cogs.size() - 1 - k),
                                               static_cast<int>(cogs.size())};
            const std::string angle = calc::ChainAngleText(frame, position);
            const bool askew = calc::ChainTooAskew(frame, position);
            ForEachHubGear(table, k, column, [&](std::size_t row, std::size_t col) {
                GearCell& cell = table.cells[row * columns + col];
                cell.chainAngle = angle;
                cell.crossChained = askew;
            });
        }
    }
}

// On two or three chainrings, the gears whose chain runs most askew: the
// largest ring, outermost, on the two largest cogs, innermost, and the
// smallest ring on the two smallest cogs.
void MarkByRule(GearTable& table, const std::vector<int>& cogs) {
    const std::size_t columns = table.chainrings.size();
    if (columns < 2 || cogs.size() < kCogsForCrossChainingRule) {
        return;
    }
    const auto smallest = static_cast<std::size_t>(
        std::min_element(table.chainrings.begin(), table.chainrings.end()) -
        table.chainrings.begin());
    const auto largest = static_cast<std::size_t>(
        std::max_element(table.chainrings.begin(), table.chainrings.end()) -
        table.chainrings.begin());
    const auto mark = [&](std::size_t row, std::size_t column) {
        table.cells[row * columns + column].crossChained = true;
    };
    for (std::size_t k = 0; k < 2; ++k) {
        ForEachHubGear(table, cogs.size() - 1 - k, largest, mark);
        ForEachHubGear(table, k, smallest, mark);
    }
}

// Chainring × hub ratio ÷ cog, as a fraction with terms below 2^32.
struct Ratio {
    std::int64_t numerator;
    std::int64_t denominator;
};

Ratio RatioOf(const GearCell& cell, const GearTable& table) {
    const calc::Fraction hub = cell.hubGear == 0
                                   ? calc::Fraction{1, 1}
                                   : table.hub->gears[static_cast<std::size_t>(cell.hubGear - 1)];
    return {cell.chainring * hub.numerator, cell.cog * hub.denominator};
}

// Whether two ratios differ by less than 3 % of the smaller one, exactly, as
// calc::GearsOverlap decides without a hub.
bool Overlap(const Ratio& a, const Ratio& b) {
    const std::int64_t left = a.numerator * b.denominator;
    const std::int64_t right = b.numerator * a.denominator;
    return left >= right ? 100 * left < 103 * right : 100 * right < 103 * left;
}

bool Smaller(const Ratio& a, const Ratio& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

// A gear overlaps when one of another chainring lies within 3 %. In order of
// ratio, the gears within 3 % of one stand next to it, so each looks on either
// side only as far as the first gear 3 % away: hundreds of hub gears are
// compared with their few neighbours, not with every other gear. Equal ratios
// overlap one another, so their order among themselves changes nothing.
void MarkOverlaps(GearTable& table) {
    // Each gear's ratio and chainring sorted along with it, so that the sort
    // and the scans compare values at hand rather than through cell indices.
    struct Placed {
        Ratio ratio;
        int chainring;
        std::size_t cell;
    };
    const std::size_t count = table.cells.size();
    std::vector<Placed> order;
    order.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const GearCell& cell = table.cells[i];
        order.push_back({RatioOf(cell, table), cell.chainring, i});
    }
    std::sort(order.begin(), order.end(),
              [](const Placed& a, const Placed& b) { return Smaller(a.ratio, b.ratio); });
    // Whether a gear of another chainring lies within 3 % of the k-th in
    // order, looking down from it, then up.
    const auto overlapsAnother = [&](std::size_t k) {
        const Ratio& ratio = order[k].ratio;
        const int ring = order[k].chainring;
        for (std::size_t j = k; j-- > 0 && Overlap(ratio, order[j].ratio);) {
            if (order[j].chainring != ring) {
                return true;
            }
        }
        for (std::size_t j = k + 1; j < count && Overlap(ratio, order[j].ratio); ++j) {
            if (order[j].chainring != ring) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t k = 0; k < count; ++k) {
        table.cells[order[k].cell].overlaps = overlapsAnother(k);
    }
}

int RangePercent(const GearTable& table, const std::vector<int>& cogs) {
    const int smallestRing = *std::min_element(table.chainrings.begin(), table.chainrings.end());
    const int largestRing = *std::max_element(table.chainrings.begin(), table.chainrings.end());
    if (!table.hub) {
        return calc::RangePercent({smallestRing, cogs.back()}, {largestRing, cogs.front()});
    }
    const calc::Fraction low = table.hub->gears.front();
    const calc::Fraction high = table.hub->gears.back();
    return static_cast<int>(calc::RoundedQuotient(
        std::int64_t{largestRing} * high.numerator * cogs.back() * low.denominator * 100,
        std::int64_t{cogs.front()} * high.denominator * smallestRing * low.numerator));
}

} // namespace

calc::Result<GearTable, SetupFault> ComputeGearTable(const Setup& setup) {
    if (auto fault = FindSetupFault(setup); !fault) {
        return calc::Failure{fault.error()};
    }
    GearTable table;
    table.wheel = *ResolveWheel(setup.wheel);
    table.chainrings = setup.chainrings;
    table.version2Parts = setup.HasVersion2Parts();
    if (setup.hub) {
        table.hub = *ResolveHub(*setup.hub);
    }
    const std::vector<calc::Fraction> hubGears =
        table.hub ? table.hub->gears : std::vector<calc::Fraction>{calc::Fraction{1, 1}};
    const std::vector<int> cogs = InIncreasingOrder(setup.cassette);
    const std::size_t rows = cogs.size() * hubGears.size();
    table.cogs.reserve(rows);
    table.cells.reserve(rows * table.chainrings.size());
    table.steps.reserve(rows);
    for (std::size_t k = 0; k < cogs.size(); ++k) {
        for (std::size_t g = 0; g < hubGears.size(); ++g) {
            table.cogs.push_back(cogs[k]);
            if (table.hub) {
                table.hubGears.push_back(static_cast<int>(g + 1));
            }
            for (int chainring : table.chainrings) {
                table.cells.emplace_back(CellInPlace{setup,
                                                     table,
                                                     {chainring, cogs[k], hubGears[g]},
                                                     table.hub ? static_cast<int>(g + 1) : 0});
            }
            if (g > 0) {
                table.steps.push_back(calc::HubStepPercentText(hubGears[g], hubGears[g - 1]));
            } else {
                table.steps.push_back(k == 0 ? std::string()
                                             : calc::StepPercentText(cogs[k], cogs[k - 1]));
            }
        }
    }
    if (setup.chainline) {
        MarkFromChainline(table, cogs, *setup.chainline);
    } else {
        MarkByRule(table, cogs);
    }
    MarkOverlaps(table);
    table.rangePercent = RangePercent(table, cogs);
    return table;
}

} // namespace gearing
