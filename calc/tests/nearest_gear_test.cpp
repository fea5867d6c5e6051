// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub_measures.h"
#include "calc/nearest_gear.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using calc::Fraction;

struct NearestCase {
    const char* name;
    Fraction target;
    std::vector<Fraction> candidates;
    std::size_t nearest;
};

const NearestCase kNearestCases[] = {
    {"Alone", {5, 1}, {{9, 1}}, 0},
    // Nearer in metres, farther in proportion: 10 ÷ 7 = 1.43 against 13.5 ÷ 10.
    {"ProportionNotDifference", {10, 1}, {{7, 1}, {27, 2}}, 1},
    // Both a factor of 2 away: the smaller development, wherever it stands.
    {"TieTakesTheSmaller", {4, 1}, {{8, 1}, {2, 1}}, 1},
    {"TieTakesTheSmallerFirst", {4, 1}, {{2, 1}, {8, 1}}, 0},
    // 3/4 and 6/8 are one development: the first in row order.
    {"EqualDevelopmentsTakeTheFirst", {1, 1}, {{1, 2}, {3, 4}, {6, 8}, {2, 1}}, 1},
    // 4 ÷ 3.9999 = 1.0000250006… exceeds 4.0001 ÷ 4 = 1.000025: the rounded
    // figures and the differences (both 0.0001) cannot tell them apart.
    {"DecidedBeyondRoundedFigures", {4, 1}, {{39999, 10000}, {40001, 10000}}, 1},
    {"Exact", {7875, 2}, {{3000, 1}, {7875, 2}, {4000, 1}}, 1},
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, FollowsTheLogarithm) {
    EXPECT_EQ(calc::NearestDevelopment(GetParam().target, GetParam().candidates),
              GetParam().nearest);
}

TEST_P(Nearest, IsTheSameInOneSortedPass) {
    EXPECT_EQ(
        calc::NearestDevelopments(std::vector<Fraction>{GetParam().target}, GetParam().candidates),
        std::vector<std::size_t>{GetParam().nearest});
}

INSTANTIATE_TEST_SUITE_P(Cases, Nearest, testing::ValuesIn(kNearestCases),
                         [](const auto& info) { return info.param.name; });

// Random setups with many equal developments and exact ties (powers of two
// and repeated gears): the sorted pass picks what the one-by-one search picks.
TEST(Nearest, SortedPassAgreesWithTheSearchOnRandomSetups) {
    std::mt19937 random(16);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<Fraction> a(static_cast<std::size_t>(pick(1, 40)));
        std::vector<Fraction> b(static_cast<std::size_t>(pick(1, 40)));
        for (auto* gears : {&a, &b}) {
            for (Fraction& gear : *gears) {
                gear = pick(0, 2) == 0 ? Fraction{std::int64_t{1} << pick(0, 6), 1}
                                       : calc::ExactDevelopment({pick(20, 24), pick(11, 14)}, 2000);
            }
        }
        const std::vector<std::size_t> sorted = calc::NearestDevelopments(a, b);
        ASSERT_EQ(sorted.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(sorted[i], calc::NearestDevelopment(a[i], b)) << "round " << round;
        }
    }
}

// The widest terms the setups allow, 70 teeth through a 9999/2000 hub on a
// 3142 mm wheel against 5 teeth and a cog of 60 through 1001/10000: no
// product overflows.
TEST(Nearest, HoldsAtTheEndsOfTheRanges) {
    const Fraction top = calc::ExactDevelopment({70, 5, {9999, 2000}}, 3142);
    const Fraction bottom = calc::ExactDevelopment({5, 60, {1001, 10000}}, 314);
    const Fraction nextToTop = calc::ExactDevelopment({69, 5, {9999, 2000}}, 3142);
    EXPECT_EQ(calc::NearestDevelopment(top, std::vector<Fraction>{bottom, nextToTop}), 1u);
    EXPECT_EQ(calc::NearestDevelopment(bottom, std::vector<Fraction>{top, nextToTop}), 1u);
    EXPECT_EQ(calc::DifferencePercentText(bottom, top), "+8396013.7");
}

TEST(DifferencePercent, IsSignedAndRoundedHalfAway) {
    const Fraction a{4000, 1};
    EXPECT_EQ(calc::DifferencePercentText(a, {4130, 1}), "+3.3");  // +3.25
    EXPECT_EQ(calc::DifferencePercentText(a, {3870, 1}), "-3.3");  // -3.25
    EXPECT_EQ(calc::DifferencePercentText(a, {4002, 1}), "+0.1");  // +0.05
    EXPECT_EQ(calc::DifferencePercentText(a, {3998, 1}), "-0.1");  // -0.05
    EXPECT_EQ(calc::DifferencePercentText(a, {40016, 10}), "0.0"); // +0.04
    EXPECT_EQ(calc::DifferencePercentText(a, {39984, 10}), "0.0"); // -0.04
    EXPECT_EQ(calc::DifferencePercentText(a, a), "0.0");
    EXPECT_EQ(calc::DifferencePercentText(a, {8000, 1}), "+100.0");
    // 6191.1… mm against 6505.2… mm: 50 × 17 against 46 × 15 on 2105 mm.
    EXPECT_EQ(calc::DifferencePercentText(calc::ExactDevelopment({50, 17}, 2105),
                                          calc::ExactDevelopment({46, 15}, 2105)),
              "+4.3");
}

} // namespace
