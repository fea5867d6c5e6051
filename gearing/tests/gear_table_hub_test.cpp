// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/gear_table.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using gearing::ComputeGearTable;
using gearing::GearTable;

// 40 teeth on 20 or 25, a 2000 mm wheel and hub gears 1/2, 3/4 and 4/3: every
// development a round number of millimetres or of thirds.
gearing::Setup HubSetup() {
    gearing::Setup setup;
    setup.chainrings = {40};
    setup.cassette = {25, 20};
    setup.wheel = gearing::Wheel::FromCircumference(2000);
    setup.hub = gearing::HubChoice{{}, "Trois", {"1/2", "3/4", "4/3"}, {}};
    setup.targetSpeedTenthsKmh = 126;
    return setup;
}

TEST(HubTable, OneRowPerCogAndHubGearWithEveryMeasure) {
    const GearTable table = *ComputeGearTable(HubSetup());
    EXPECT_EQ(table.cogs, (std::vector<int>{20, 20, 20, 25, 25, 25}));
    EXPECT_EQ(table.hubGears, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    struct Row {
        int hubGear;
        const char* development; // 40 × p × 2000 ÷ (cog × q) mm
        const char* ratio;
        const char* cadence; // 12.6 km/h = 210 m/min over the development
        const char* step;
    };
    const Row expected[] = {
        {1, "2.00", "1.00", "105", ""},     // 2000 mm
        {2, "3.00", "1.50", "70", "50.0"},  // 3/4 ÷ 1/2
        {3, "5.33", "2.67", "39", "77.8"},  // 16/9: 39.375 tr/min
        {1, "1.60", "0.80", "131", "25.0"}, // the cog's step, 25 ÷ 20
        {2, "2.40", "1.20", "88", "50.0"},  // 87.5 exactly, a half away
        {3, "4.27", "2.13", "49", "77.8"},
    };
    ASSERT_EQ(table.Rows(), std::size(expected));
    for (std::size_t row = 0; row < table.Rows(); ++row) {
        const gearing::GearCell& cell = table.Cell(row, 0);
        EXPECT_EQ(cell.hubGear, expected[row].hubGear) << row;
        EXPECT_EQ(cell.development, expected[row].development) << row;
        EXPECT_EQ(cell.ratio, expected[row].ratio) << row;
        EXPECT_EQ(cell.cadenceAtTarget, expected[row].cadence) << row;
        EXPECT_EQ(table.steps[row], expected[row].step) << row;
        EXPECT_TRUE(cell.chainAngle.empty());
    }
    EXPECT_EQ(table.Cell(0, 0).exactDevelopment, (calc::Fraction{2000, 1}));
    EXPECT_EQ(table.Cell(2, 0).exactDevelopment, (calc::Fraction{16000, 3}));
    // 40/20 × 4/3 over 40/25 × 1/2: 333.3 %.
    EXPECT_EQ(table.rangePercent, 333);
}

TEST(HubTable, WarnsBelowTheSmallestInputRatio) {
    gearing::Setup setup = HubSetup();
    setup.chainrings = {38, 40};
    setup.hub->minimumInputRatio = "1.9";
    const GearTable table = *ComputeGearTable(setup);
    // 38 ÷ 20 is 1.9 exactly, allowed; 40 ÷ 25 = 1.6 and 38 ÷ 25 are not.
    for (std::size_t row = 0; row < table.Rows(); ++row) {
        EXPECT_EQ(table.Cell(row, 1).belowHubMinimum, table.cogs[row] == 25) << row;
        EXPECT_EQ(table.Cell(row, 0).belowHubMinimum, table.cogs[row] == 25) << row;
    }
    setup.hub->minimumInputRatio.clear();
    const GearTable unlimited = *ComputeGearTable(setup);
    for (const gearing::GearCell& cell : unlimited.cells) {
        EXPECT_FALSE(cell.belowHubMinimum);
    }
}

TEST(HubTable, HubStepRoundsItsHalfAway) {
    gearing::Setup setup = HubSetup();
    setup.hub->ratios = {"1", "1.0005", "1.0009"};
    const GearTable table = *ComputeGearTable(setup);
    // 0.05 % exactly, then 0.0399… %.
    EXPECT_EQ(table.steps[1], "0.1");
    EXPECT_EQ(table.steps[2], "0.0");
}

TEST(HubTable, WithoutTargetSpeedNoCadence) {
    gearing::Setup setup = HubSetup();
    setup.targetSpeedTenthsKmh.reset();
    const GearTable table = *ComputeGearTable(setup);
    for (const gearing::GearCell& cell : table.cells) {
        EXPECT_TRUE(cell.cadenceAtTarget.empty());
    }
}

std::vector<std::vector<bool>> Marks(const GearTable& table) {
    std::vector<std::vector<bool>> marks(table.Rows());
    for (std::size_t row = 0; row < table.Rows(); ++row) {
        for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
            marks[row].push_back(table.Cell(row, column).crossChained);
        }
    }
    return marks;
}

TEST(HubTable, EveryHubGearTakesItsRingAndCogsMark) {
    gearing::Setup setup = HubSetup();
    setup.chainrings = {50, 34};
    setup.cassette = {11, 13, 15, 17, 19};
    setup.hub = gearing::HubChoice::FromPreset("sram-3x");
    const GearTable table = *ComputeGearTable(setup);
    std::vector<std::vector<bool>> expected;
    for (const std::vector<bool>& cog : {std::vector<bool>{false, true},
                                         {false, true},
                                         {false, false},
                                         {true, false},
                                         {true, false}}) {
        expected.insert(expected.end(), 3, cog);
    }
    EXPECT_EQ(Marks(table), expected);
}

// The frame of the file format's example: chainlines 43.5, chainstay 410,
// rings 5 apart, cogs 3.9 apart, at most 2.6°.
gearing::Setup FrameSetup() {
    gearing::Setup setup;
    setup.chainrings = {50, 34};
    setup.cassette = {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};
    setup.chainline = gearing::Chainline{435, 435, 4100, 50, 39, 26};
    return setup;
}

TEST(ChainlineTable, MarksWhatTheAngleExceedsWhateverTheRings) {
    const GearTable table = *ComputeGearTable(FrameSetup());
    // Rows are cogs from the 11; the 50 is ring 1 of 2 at 46, the 34 at 41;
    // the 11 sits at 63, the 28 at 24 and the 25 at 27.9.
    struct Cell {
        std::size_t row;
        std::size_t column;
        const char* angle;
        bool crossed;
    };
    for (const Cell& c : {Cell{0, 1, "3.1", true},  // 22 mm over 410: 3.07°
                          Cell{10, 0, "3.1", true}, // the same on the other side
                          Cell{0, 0, "2.4", false}, // 17 mm: 2.37°
                          Cell{9, 0, "2.5", false}, // 18.1 mm: 2.53°
                          Cell{6, 0, "0.9", false}}) {
        EXPECT_EQ(table.Cell(c.row, c.column).chainAngle, c.angle) << c.row << "," << c.column;
        EXPECT_EQ(table.Cell(c.row, c.column).crossChained, c.crossed) << c.row << "," << c.column;
    }
    int crossed = 0;
    for (const gearing::GearCell& cell : table.cells) {
        crossed += cell.crossChained ? 1 : 0;
    }
    EXPECT_EQ(crossed, 2);

    // One ring on the front chainline: the 11, 19.5 mm out, is 2.72°.
    gearing::Setup single = FrameSetup();
    single.chainrings = {42};
    const GearTable one = *ComputeGearTable(single);
    EXPECT_TRUE(one.Cell(0, 0).crossChained);
    EXPECT_FALSE(one.Cell(1, 0).crossChained);
    EXPECT_EQ(one.Cell(0, 0).chainAngle, "2.7");
}

TEST(ChainlineTable, FrameDataDecideEvenOnFewCogs) {
    // Without frame data a four-cog cassette has no marks; with them, the
    // angle decides: 50 on the 32, 46 against 43.5 − 1.5 × 3.9 = 37.65.
    gearing::Setup setup = FrameSetup();
    setup.cassette = {11, 14, 18, 32};
    setup.chainline->maxAngle = 10; // 1.0°
    const GearTable table = *ComputeGearTable(setup);
    EXPECT_TRUE(table.Cell(3, 0).crossChained); // 8.35 mm: 1.17°
    EXPECT_FALSE(table.Cell(2, 0).crossChained);
    setup.chainline.reset();
    const GearTable ruled = *ComputeGearTable(setup);
    for (const gearing::GearCell& cell : ruled.cells) {
        EXPECT_FALSE(cell.crossChained);
    }
}

// Each gear told against every other, as the rule reads: a gear of another
// chainring less than 3 % away, exactly. Hundreds of hub gears, a single
// ring, and a double without a hub.
TEST(HubTable, OverlapsAreGearsWithinThreePercentOfAnotherRingsGear) {
    const std::vector<std::vector<int>> ringSets = {{26, 36, 48}, {38}, {34, 50}};
    for (const std::vector<int>& rings : ringSets) {
        gearing::Setup setup;
        setup.chainrings = rings;
        setup.cassette = {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28, 31, 34};
        if (rings.size() != 2) {
            setup.hub = gearing::HubChoice::FromPreset("rohloff-14");
        }
        const GearTable table = *ComputeGearTable(setup);
        const auto ratio = [&](const gearing::GearCell& cell) {
            const calc::Fraction hub =
                cell.hubGear == 0 ? calc::Fraction{1, 1}
                                  : table.hub->gears[static_cast<std::size_t>(cell.hubGear - 1)];
            return std::pair<std::int64_t, std::int64_t>(cell.chainring * hub.numerator,
                                                         cell.cog * hub.denominator);
        };
        int overlapping = 0;
        for (const gearing::GearCell& cell : table.cells) {
            const auto [p, q] = ratio(cell);
            bool expected = false;
            for (const gearing::GearCell& other : table.cells) {
                const auto [r, s] = ratio(other);
                const std::int64_t a = p * s;
                const std::int64_t b = r * q;
                expected = expected || (other.chainring != cell.chainring &&
                                        100 * std::max(a, b) < 103 * std::min(a, b));
            }
            EXPECT_EQ(cell.overlaps, expected)
                << cell.chainring << " x " << cell.cog << " hub gear " << cell.hubGear;
            overlapping += cell.overlaps ? 1 : 0;
        }
        // Not a vacuous pass: with two rings or more, some gears overlap.
        EXPECT_EQ(overlapping > 0, rings.size() > 1);
    }
}

} // namespace
