// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/comparison.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using gearing::ComparisonCsvText;
using gearing::GearTable;

// Plain gears on a measured wheel: ring ÷ cog × circumference millimetres.
GearTable Table(std::vector<int> chainrings, std::vector<int> cassette, int circumference) {
    gearing::Setup setup;
    setup.chainrings = std::move(chainrings);
    setup.cassette = std::move(cassette);
    setup.wheel = gearing::Wheel::FromCircumference(circumference);
    // Dereferenced without a check, so the arguments must make a setup that ComputeGearTable
    // accepts.
    return *gearing::ComputeGearTable(setup);
}

// The hub gear columns stand even when neither table has a hub: they are then empty fields, the
// doubled commas in the rows below.
constexpr const char* kHeader = "chainring,cog,hub_gear,development_m,nearest_chainring,"
                                "nearest_cog,nearest_hub_gear,nearest_development_m,"
                                "difference_pct\r\n";

// One second table and the only row it should give; the test adds the CRLF.
struct CompareCase {
    const char* name;
    GearTable second; // against 40 × 20 on 2000 mm: 4000 mm
    const char* row;
};

// The difference is the second's development over the first's, less one: 3200 ÷ 4000 gives -20.0.
// A zero difference carries no sign. The tables are computed while the array is initialised,
// before any test runs.
const CompareCase kCases[] = {
    // 3200 and 5000 lie as far from 4000 either way: the smaller wins.
    {"TieTakesTheSmaller", Table({50, 32}, {20}, 2000), "40,20,,4.00,32,20,,3.20,-20.0"},
    // 50 × 25 and 40 × 20 both make 4000: the first in the second's order.
    {"EqualTakesTheFirst", Table({40, 50}, {25, 20}, 2000), "40,20,,4.00,40,20,,4.00,0.0"},
    {"EqualTakesTheFirstRingOrder", Table({50, 40}, {25, 20}, 2000), "40,20,,4.00,50,25,,4.00,0.0"},
    // 4002 and 3998: 0.05 % either way, a half away from zero.
    {"HalfUp", Table({40}, {20}, 2001), "40,20,,4.00,40,20,,4.00,+0.1"},
    {"HalfDown", Table({40}, {20}, 1999), "40,20,,4.00,40,20,,4.00,-0.1"},
};

// GoogleTest registers the parameterised cases as Cases/Compare, so the plain TEST(Compare, …)
// further down is a suite of its own and needs no parameter.
class Compare : public testing::TestWithParam<CompareCase> {};

TEST_P(Compare, NearestGearAndDifference) {
    // Compares the whole text: the first table has a single gear, so a second row would fail too.
    EXPECT_EQ(ComparisonCsvText(Table({40}, {20}, 2000), GetParam().second),
              std::string(kHeader) + GetParam().row + "\r\n");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Compare, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The cassette is given as 25, 20, but the rows start with the 20: cogs go by increasing size, and
// the hub gears follow within a cog.
TEST(Compare, EveryGearOfTheFirstInItsOrderWithHubGears) {
    gearing::Setup hub;
    hub.chainrings = {40};
    hub.cassette = {25, 20};
    hub.wheel = gearing::Wheel::FromCircumference(2000);
    hub.hub = gearing::HubChoice{{}, {}, {"1/2", "3/4", "4/3"}, {}};
    const GearTable first = *gearing::ComputeGearTable(hub);
    // 2000, 3000, 16000/3, 1600, 2400 and 12800/3 mm against 4000 mm.
    EXPECT_EQ(ComparisonCsvText(first, Table({40}, {20}, 2000)),
              std::string(kHeader) + "40,20,1,2.00,40,20,,4.00,+100.0\r\n"
                                     "40,20,2,3.00,40,20,,4.00,+33.3\r\n"
                                     "40,20,3,5.33,40,20,,4.00,-25.0\r\n"
                                     "40,25,1,1.60,40,20,,4.00,+150.0\r\n"
                                     "40,25,2,2.40,40,20,,4.00,+66.7\r\n"
                                     "40,25,3,4.27,40,20,,4.00,-6.3\r\n"); // -6.25 exactly
    // The other way, each plain gear finds its hub gear.
    EXPECT_EQ(ComparisonCsvText(Table({40}, {20}, 2000), first),
              std::string(kHeader) + "40,20,,4.00,40,25,3,4.27,+6.7\r\n");
}

// `rangePoints` is the second table's range less the first's, in percentage points: 480 - 200 =
// 280.
struct ExtremesCase {
    const char* name;
    GearTable second; // against 40 × 20 and 40 × 10 on 2000 mm: 4000 and 8000 mm, 200 %
    int lowestRing, lowestCog, highestRing, highestCog;
    const char* lowestDifference;
    const char* highestDifference;
    int rangePoints;
};

const ExtremesCase kExtremes[] = {
    // 4002 and 8004 mm, 3998 and 7996 mm: 0.05 % either way, a half away from zero.
    {"HalvesUp", Table({40}, {20, 10}, 2001), 40, 20, 40, 10, "+0.1", "+0.1", 0},
    {"HalvesDown", Table({40}, {20, 10}, 1999), 40, 20, 40, 10, "-0.1", "-0.1", 0},
    // 25 × 24 makes 6250/3 mm, -47.916… %; 50 × 10 makes 10000 mm, +25 %; 50 / 10 ÷ 25 / 24 = 480
    // %.
    {"OtherRingsAndCogs", Table({50, 25}, {24, 10}, 2000), 25, 24, 50, 10, "-47.9", "+25.0", 280},
};

// The first table stays the same throughout, so a case varies only the second.
class Extremes : public testing::TestWithParam<ExtremesCase> {};

TEST_P(Extremes, LowestHighestAndRange) {
    const ExtremesCase& c = GetParam();
    const GearTable first = Table({40}, {20, 10}, 2000);
    const gearing::ExtremesComparison ends = gearing::CompareExtremes(first, c.second);
    // The ends are indices into the `cells` of their own table: a first index must not be used on
    // the second's cells.
    EXPECT_EQ(first.cells[ends.firstLowest].cog, 20);
    EXPECT_EQ(first.cells[ends.firstHighest].cog, 10);
    const gearing::GearCell& low = c.second.cells[ends.secondLowest];
    const gearing::GearCell& high = c.second.cells[ends.secondHighest];
    // The outer parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ((std::pair{low.chainring, low.cog}), (std::pair{c.lowestRing, c.lowestCog}));
    EXPECT_EQ((std::pair{high.chainring, high.cog}), (std::pair{c.highestRing, c.highestCog}));
    EXPECT_EQ(ends.lowestDifferencePercent, c.lowestDifference);
    EXPECT_EQ(ends.highestDifferencePercent, c.highestDifference);
    EXPECT_EQ(ends.rangeDifferencePoints, c.rangePoints);
}

INSTANTIATE_TEST_SUITE_P(Cases, Extremes, testing::ValuesIn(kExtremes),
                         [](const auto& info) { return info.param.name; });

// Here the lowest gear is not the first cell: the table opens with the 20 and hub gear 1 at 2000
// mm, while the 25 with the same hub gear makes 1600.
TEST(Extremes, HubGearsCountAtBothEnds) {
    gearing::Setup hub;
    hub.chainrings = {40};
    hub.cassette = {25, 20};
    hub.wheel = gearing::Wheel::FromCircumference(2000);
    hub.hub = gearing::HubChoice{{}, {}, {"1/2", "3/4", "4/3"}, {}};
    const GearTable first = *gearing::ComputeGearTable(hub);
    // 1600 mm (25, hub gear 1) and 16000/3 mm (20, hub gear 3) against 4000 and
    // 8000 mm; a range of 333 % against 200 %.
    const gearing::ExtremesComparison ends =
        gearing::CompareExtremes(first, Table({40}, {20, 10}, 2000));
    EXPECT_EQ((std::pair{first.cells[ends.firstLowest].cog, first.cells[ends.firstLowest].hubGear}),
              (std::pair{25, 1}));
    EXPECT_EQ(
        (std::pair{first.cells[ends.firstHighest].cog, first.cells[ends.firstHighest].hubGear}),
        (std::pair{20, 3}));
    // 4000 ÷ 1600 is 2.5, hence +150.0; 8000 ÷ (16000/3) is 1.5, hence +50.0.
    EXPECT_EQ(ends.lowestDifferencePercent, "+150.0");
    EXPECT_EQ(ends.highestDifferencePercent, "+50.0");
    // Negative because the second table has the narrower range: 200 against 333.
    EXPECT_EQ(ends.rangeDifferencePoints, -133);
}

} // namespace
