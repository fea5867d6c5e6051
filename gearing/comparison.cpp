// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/comparison.h"

#include "calc/nearest_gear.h"

#include <utility>

namespace gearing {
namespace {

// Pairs the gears of one table with those of another by exact development and writes the pairs as
// CSV. GearsInCsvOrder fixes the sequence in which cells are visited; both the matching and the
// search for the extremes start from it. CompareGears hands the exact fractions to
// NearestDevelopments and turns the positions it gets back into cell indices, through which
// ComparisonCsvText then reads the cells. CompareExtremes works apart from that, setting lowest
// against lowest and highest against highest. The tables are only read, and an index returned is
// meaningful only for the table it was taken from.
std::string HubGearText(const GearCell& cell) {
    return cell.hubGear == 0 ? std::string() : std::to_string(cell.hubGear);
}

// The lowest and the highest gear of a table.
std::pair<std::size_t, std::size_t> Extremes(const GearTable& table) {
    // The table must have at least one gear: front() on an empty order is undefined.
    const std::vector<std::size_t> order = GearsInCsvOrder(table);
    std::size_t lowest = order.front();
    std::size_t highest = order.front();
    for (const std::size_t gear : order) {
        const calc::Fraction& development = table.cells[gear].exactDevelopment;
        if (calc::Below(development, table.cells[lowest].exactDevelopment)) {
            lowest = gear;
        }
        if (calc::Below(table.cells[highest].exactDevelopment, development)) {
            highest = gear;
        }
    }
    return {lowest, highest};
}

} // namespace

std::vector<std::size_t> GearsInCsvOrder(const GearTable& table) {
    std::vector<std::size_t> order;
    order.reserve(table.cells.size());
    const std::size_t columns = table.chainrings.size();
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t row = 0; row < table.Rows(); ++row) {
            // Cells lie row after row, one per chainring, so walking down a column jumps by the
            // number of chainrings: with 2 chainrings and 3 rows the order is 0, 2, 4, 1, 3, 5.
            order.push_back(row * columns + column);
        }
    }
    return order;
}

std::vector<GearMatch> CompareGears(const GearTable& first, const GearTable& second) {
    const std::vector<std::size_t> gears = GearsInCsvOrder(first);
    const std::vector<std::size_t> candidates = GearsInCsvOrder(second);
    std::vector<calc::Fraction> targets;
    targets.reserve(gears.size());
    for (std::size_t gear : gears) {
        targets.push_back(first.cells[gear].exactDevelopment);
    }
    std::vector<calc::Fraction> developments;
    developments.reserve(candidates.size());
    for (std::size_t candidate : candidates) {
        developments.push_back(second.cells[candidate].exactDevelopment);
    }
    const std::vector<std::size_t> nearest = calc::NearestDevelopments(targets, developments);
    std::vector<GearMatch> matches;
    matches.reserve(gears.size());
    for (std::size_t i = 0; i < gears.size(); ++i) {
        // nearest[i] is a position in developments, which runs parallel to candidates, and not yet
        // a cell index. With 2 chainrings and 3 rows in the second table, position 1 means cell 2.
        const std::size_t match = candidates[nearest[i]];
        matches.push_back(
            {gears[i], match,
             calc::DifferencePercentText(targets[i], second.cells[match].exactDevelopment)});
    }
    return matches;
}

ExtremesComparison CompareExtremes(const GearTable& first, const GearTable& second) {
    const auto [firstLowest, firstHighest] = Extremes(first);
    const auto [secondLowest, secondHighest] = Extremes(second);
    // The first table is the base of the percentage, so the order of the arguments matters: from 2
    // m to 3 m is +50.0, from 3 m to 2 m is -33.3.
    const auto difference = [&](std::size_t a, std::size_t b) {
        return calc::DifferencePercentText(first.cells[a].exactDevelopment,
                                           second.cells[b].exactDevelopment);
    };
    return {firstLowest,
            secondLowest,
            firstHighest,
            secondHighest,
            difference(firstLowest, secondLowest),
            difference(firstHighest, secondHighest),
            second.rangePercent - first.rangePercent};
}

std::string ComparisonCsvText(const GearTable& first, const GearTable& second) {
    std::string csv = "chainring,cog,hub_gear,development_m,nearest_chainring,nearest_cog,"
                      "nearest_hub_gear,nearest_development_m,difference_pct\r\n";
    // Every field is a number or empty, so none needs quoting.
    for (const GearMatch& match : CompareGears(first, second)) {
        const GearCell& a = first.cells[match.gear];
        const GearCell& b = second.cells[match.nearest];
        csv += std::to_string(a.chainring) + ',' + std::to_string(a.cog) + ',' + HubGearText(a) +
               ',' + a.development + ',' + std::to_string(b.chainring) + ',' +
               std::to_string(b.cog) + ',' + HubGearText(b) + ',' + b.development + ',' +
               match.differencePercent + "\r\n";
    }
    return csv;
}

} // namespace gearing
