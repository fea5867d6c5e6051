// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/gear_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using gearing::ComputeGearTable;
using gearing::GearTable;

// Computes gear tables from small setups and compares them with values worked out by hand. The
// tests that need a table start from this sound setup, replace the fields they are about, and read
// cells through Cell(row, column), where a row is a cog and a column a chainring. ComputeGearTable
// gives either a table or a fault: tests with a sound setup dereference the result, and the last
// one reads the error instead. The expected text of a cell also depends on the wheel, crank and
// cadence given here, so a change to these values changes those results.
gearing::Setup RoadSetup() {
    gearing::Setup setup;
    setup.chainrings = {39, 53};       // smallest first, as a file may give them
    setup.cassette = {25, 11, 21, 12}; // any order
    setup.wheel = gearing::Wheel::FromTyre("25-622");
    setup.crankTenthsMm = 1725;
    setup.cadence = 90;
    setup.cadenceBand = {80, 100};
    return setup;
}

// Gives the marks the same shape as CrossCase::marks, one inner list per cog, so that a single
// comparison covers the whole table. The rows start empty and grow by push_back, which keeps the
// columns in the order of table.chainrings.
std::vector<std::vector<bool>> CrossChained(const GearTable& table) {
    std::vector<std::vector<bool>> marks(table.cogs.size());
    for (std::size_t row = 0; row < table.cogs.size(); ++row) {
        for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
            marks[row].push_back(table.Cell(row, column).crossChained);
        }
    }
    return marks;
}

TEST(GearTable, KeepsRingOrderAndSortsCogs) {
    const GearTable table = *ComputeGearTable(RoadSetup());
    EXPECT_EQ(table.chainrings, (std::vector<int>{39, 53}));
    EXPECT_EQ(table.cogs, (std::vector<int>{11, 12, 21, 25}));
    // 2 chainrings × 4 cogs. A wrong count ends the test here, before Cell reads by position.
    ASSERT_EQ(table.cells.size(), 8U);
    // Row 2 is 21 only after sorting: the setup gives 25, 11, 21, 12.
    EXPECT_EQ(table.Cell(2, 1).chainring, 53);
    EXPECT_EQ(table.Cell(2, 1).cog, 21);
    // 622 + 2 × 25 = 672 mm across, and π × 672 = 2111.15, kept as 2111 mm.
    EXPECT_EQ(table.wheel, (gearing::WheelSize{672, 2111}));
}

TEST(GearTable, CellCarriesEveryMeasure) {
    const GearTable table = *ComputeGearTable(RoadSetup());
    const gearing::GearCell& cell = table.Cell(0, 1); // 53 × 11
    // 53 ÷ 11 × 2.111 m = 10.171 m per crank turn. At 90 turns a minute that is 10.171 × 90 × 60 ÷
    // 1000 = 54.92 km/h; the band's ends, 80 and 100, give the two speeds below.
    EXPECT_EQ(cell.development, "10.17");
    EXPECT_EQ(cell.speed, "54.92");
    EXPECT_EQ(cell.speedMin, "48.82");
    EXPECT_EQ(cell.speedMax, "61.03");
    EXPECT_EQ(cell.ratio, "4.82");
    EXPECT_EQ(cell.gearInches, "127.5");
    EXPECT_EQ(cell.gainRatio, "9.38");
    // The tolerance is tight enough to show that the rounded 2111 mm is used: an unrounded
    // circumference would give 10.1719.
    EXPECT_NEAR(cell.developmentMetres, 10.1712, 1e-4);
}

// The list of steps has one entry per cog, each the growth from the next smaller cog, so the first
// entry is empty.
TEST(GearTable, StepsAndRange) {
    const GearTable table = *ComputeGearTable(RoadSetup());
    // 1/11, 9/12, 4/21 (19.05 %).
    EXPECT_EQ(table.steps, (std::vector<std::string>{"", "9.1", "75.0", "19.0"}));
    // 53/11 ÷ 39/25 = 308.86 %.
    EXPECT_EQ(table.rangePercent, 309);
}

// One row of the cross-chaining cases. The name becomes part of the test's name, so it must be
// unique and hold only characters that GoogleTest accepts there.
struct CrossCase {
    const char* name;
    std::vector<int> chainrings;
    std::vector<int> cassette;
    std::vector<std::vector<bool>> marks; // per cog row, per chainring column
};

// Rows are cogs from the smallest, columns the chainrings in the setup's order.
const CrossCase kCrossCases[] = {
    {"OneRingNone", {42}, {11, 13, 15}, {{false}, {false}, {false}}},
    {"TwoRingsSmallestGivenFirst",
     {39, 53},
     {11, 12, 17, 21, 25},
     {{true, false}, {true, false}, {false, false}, {false, true}, {false, true}}},
    {"ThreeRingsMiddleNever",
     {50, 39, 30},
     {11, 13, 15, 17, 19},
     {{false, false, true},
      {false, false, true},
      {false, false, false},
      {true, false, false},
      {true, false, false}}},
    // Below five cogs the rule would mark most gears: it marks none.
    {"FourCogsNone",
     {39, 53},
     {11, 12, 21, 25},
     {{false, false}, {false, false}, {false, false}, {false, false}}},
    {"OneCogOnTwoRingsNone", {50, 34}, {15}, {{false, false}}},
};

class CrossChaining : public testing::TestWithParam<CrossCase> {};

// The smallest chainring is marked with the two smallest cogs and the largest with the two
// largest. Size decides, not position: in {50, 39, 30} the smallest ring is the last column.
TEST_P(CrossChaining, MarksTheTwoCogsAtEachEnd) {
    gearing::Setup setup = RoadSetup();
    setup.chainrings = GetParam().chainrings;
    setup.cassette = GetParam().cassette;
    const auto table = ComputeGearTable(setup);
    ASSERT_TRUE(table);
    EXPECT_EQ(CrossChained(*table), GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossChaining, testing::ValuesIn(kCrossCases),
                         [](const auto& info) { return info.param.name; });

TEST(GearTable, OverlapsOnlyAcrossRings) {
    gearing::Setup setup = RoadSetup();
    setup.chainrings = {50, 34};
    setup.cassette = {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};
    const GearTable table = *ComputeGearTable(setup);
    // Finds the row of a cog by its teeth. The cog must be in the table: for a missing one, find
    // returns end and the row would lie one past the last.
    const auto row = [&](int cog) {
        return static_cast<std::size_t>(std::find(table.cogs.begin(), table.cogs.end(), cog) -
                                        table.cogs.begin());
    };
    // 50/19 = 2.632 and 34/13 = 2.615 are 0.6 % apart.
    EXPECT_TRUE(table.Cell(row(19), 0).overlaps);
    // An overlap is marked on both of its gears, not just on one ring.
    EXPECT_TRUE(table.Cell(row(13), 1).overlaps);
    // 50/11 = 4.55 is far above 34/11 = 3.09, the largest on the other ring.
    EXPECT_FALSE(table.Cell(row(11), 0).overlaps);
    // 34/11 = 3.09 and 50/17 = 2.94 are 5 % apart, 50/15 = 3.33 more.
    EXPECT_FALSE(table.Cell(row(11), 1).overlaps);

    // On one ring, neighbours as close as 1.4 % are no overlap.
    setup.chainrings = {42};
    setup.cassette = {50, 51};
    const GearTable single = *ComputeGearTable(setup);
    for (const gearing::GearCell& cell : single.cells) {
        EXPECT_FALSE(cell.overlaps);
    }
}

TEST(GearTable, UnsoundSetupGivesItsFault) {
    gearing::Setup setup = RoadSetup();
    setup.cadence = 0;
    const auto table = ComputeGearTable(setup);
    // The error may be read only when there is no table, so this check has to stop the test.
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().field, gearing::Field::Cadence);
    EXPECT_EQ(table.error().value, 0);
}

} // namespace
