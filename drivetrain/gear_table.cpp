/*
 * Builds the whole gear table from a setup: one cell per pairing of cog and chainring, then the
 * marks and the range that need the finished table. The setup is checked first, and a fault yields
 * a table holding only its message. Cells are stored cog by cog, with the cogs in increasing order
 * and the chainrings in the setup's order; the marking steps and the range rely on that layout.
 */
#include "drivetrain/gear_table.h"

#include "calc/development.h"
#include "calc/gear_measures.h"

#include <algorithm>
#include <string>

namespace drivetrain {
namespace {

// The calculator's result texts without their unit suffix (" m", " km/h").
QString WithoutUnit(const std::string& text) {
    // Without a space, find returns npos and the whole text is kept.
    return QString::fromStdString(text.substr(0, text.find(' ')));
}

QString Speed(int cadence, int chainring, int circumference, int cog) {
    return WithoutUnit(
        calc::SpeedText(static_cast<std::int16_t>(cadence), static_cast<std::int16_t>(chainring),
                        static_cast<std::int16_t>(circumference), static_cast<std::int16_t>(cog)));
}

GearCell MakeCell(const Setup& setup, const WheelSize& wheel, int chainring, int cog) {
    GearCell cell;
    cell.chainring = chainring;
    cell.cog = cog;
    cell.development = WithoutUnit(calc::DevelopmentText(
        static_cast<std::int16_t>(chainring), static_cast<std::int16_t>(wheel.circumferenceMm),
        static_cast<std::int16_t>(cog)));
    cell.speed = Speed(setup.cadence, chainring, wheel.circumferenceMm, cog);
    cell.speedMin = Speed(setup.cadenceBand.min, chainring, wheel.circumferenceMm, cog);
    cell.speedMax = Speed(setup.cadenceBand.max, chainring, wheel.circumferenceMm, cog);
    cell.ratio = QString::fromStdString(calc::RatioText(chainring, cog));
    cell.gearInches =
        QString::fromStdString(calc::GearInchesText(chainring, wheel.diameterMm, cog));
    cell.gainRatio = QString::fromStdString(
        calc::GainRatioText(chainring, wheel.diameterMm, setup.crankTenthsMm, cog));
    // The unrounded number behind the text, in metres: 50 teeth, 2100 mm and a 25-tooth cog give
    // 50 * 2100 / 25000 = 4.2.
    cell.developmentMetres =
        static_cast<double>(chainring) * wheel.circumferenceMm / (static_cast<double>(cog) * 1000);
    return cell;
}

// On two or three chainrings, the gears whose chain runs most askew: the
// largest ring, outermost, on the two largest cogs, innermost, and the
// smallest ring on the two smallest cogs.
void MarkCrossChained(GearTable& table) {
    const qsizetype columns = table.chainrings.size();
    const qsizetype rows = table.cogs.size();
    if (columns < 2) {
        return;
    }
    const auto smallest = std::min_element(table.chainrings.begin(), table.chainrings.end()) -
                          table.chainrings.begin();
    const auto largest = std::max_element(table.chainrings.begin(), table.chainrings.end()) -
                         table.chainrings.begin();
    // Bounding by rows keeps a single-cog cassette within the cells. With rings 50 and 34 and 11
    // cogs, the first pass marks cells 20 and 1, the second 18 and 3.
    for (qsizetype row = 0; row < std::min<qsizetype>(2, rows); ++row) {
        table.cells[(rows - 1 - row) * columns + largest].crossChained = true;
        table.cells[row * columns + smallest].crossChained = true;
    }
}

void MarkOverlaps(GearTable& table) {
    for (GearCell& cell : table.cells) {
        // Stops at the first match, as one overlapping gear is enough. Gears on the same chainring
        // are passed over, so a single-ring setup has no overlaps.
        for (qsizetype other = 0; other < table.cells.size() && !cell.overlaps; ++other) {
            const GearCell& candidate = table.cells[other];
            cell.overlaps = candidate.chainring != cell.chainring &&
                            calc::GearsOverlap({cell.chainring, cell.cog},
                                               {candidate.chainring, candidate.cog});
        }
    }
}

} // namespace

GearTable ComputeGearTable(const Setup& setup) {
    GearTable table;
    // Must stay ahead of the rest, which dereferences the wheel size and takes the first and last
    // cogs without checking.
    if (const auto fault = FindSetupFault(setup)) {
        table.error = fault->message;
        return table;
    }
    table.wheel = *ResolveWheel(setup.wheel).size;
    table.chainrings = setup.chainrings;
    table.cogs = InIncreasingOrder(setup.cassette);
    table.cells.reserve(table.chainrings.size() * table.cogs.size());
    for (qsizetype row = 0; row < table.cogs.size(); ++row) {
        // Chainrings vary fastest, which puts a gear at row * columns + column, the index
        // MarkCrossChained uses.
        for (int chainring : table.chainrings) {
            table.cells.append(MakeCell(setup, table.wheel, chainring, table.cogs[row]));
        }
        // The first cog has no smaller neighbour to compare with, but still gets an empty entry so
        // that steps and cogs share their indexes.
        table.steps.append(row == 0 ? QString()
                                    : QString::fromStdString(calc::StepPercentText(
                                          table.cogs[row], table.cogs[row - 1])));
    }
    MarkCrossChained(table);
    MarkOverlaps(table);

    const int smallestRing = *std::min_element(table.chainrings.begin(), table.chainrings.end());
    const int largestRing = *std::max_element(table.chainrings.begin(), table.chainrings.end());
    // From the lowest gear, smallest ring on largest cog, to the highest, largest ring on smallest
    // cog. The rings are searched because they are not sorted here.
    table.rangePercent =
        calc::RangePercent({smallestRing, table.cogs.back()}, {largestRing, table.cogs.front()});
    return table;
}

} // namespace drivetrain
