#include "gearing/comparison.h"

#include <gtest/gtest.h>
#include <string>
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
    return *gearing::ComputeGearTable(setup);
}

constexpr const char* kHeader = "chainring,cog,hub_gear,development_m,nearest_chainring,"
                                "nearest_cog,nearest_hub_gear,nearest_development_m,"
                                "difference_pct\r\n";

struct CompareCase {
    const char* name;
    GearTable second; // against 40 × 20 on 2000 mm: 4000 mm
    const char* row;
};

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

class Compare : public testing::TestWithParam<CompareCase> {};

TEST_P(Compare, NearestGearAndDifference) {
    EXPECT_EQ(ComparisonCsvText(Table({40}, {20}, 2000), GetParam().second),
              std::string(kHeader) + GetParam().row + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, Compare, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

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

} // namespace
