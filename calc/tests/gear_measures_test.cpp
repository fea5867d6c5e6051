// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_quotient.h"
#include "calc/gear_measures.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Compares the texts of the gear measures, two rounded integer results and the overlap rule with
// values worked out by hand, many of them exact halves, which must go away from zero. The texts
// are produced while their table is initialised, so the parameterised test has two finished
// strings to compare. Overlap rows hold the gears themselves instead, because the test calls the
// rule twice with the arguments exchanged.
struct TextCase {
    const char* name;
    std::string text;
    const char* expected;
};

// The halves are exact: a double quotient printed with "%.2f" or "%.1f"
// gives the lower neighbour in every "Half" row.
const TextCase kTextCases[] = {
    {"RatioRoundsDown", calc::RatioText(34, 11), "3.09"},
    {"RatioRoundsUp", calc::RatioText(52, 11), "4.73"},
    {"RatioWhole", calc::RatioText(34, 17), "2.00"},
    {"RatioBinaryHalf", calc::RatioText(5, 8), "0.63"},
    {"RatioDecimalHalf", calc::RatioText(53, 40), "1.33"},
    {"RatioLargest", calc::RatioText(70, 5), "14.00"},
    {"RatioSmallestKeepsLeadingZero", calc::RatioText(5, 60), "0.08"},
    {"GearInchesRoad", calc::GearInchesText(50, 672, 11), "120.3"},
    {"GearInchesHalf", calc::GearInchesText(50, 635, 40), "31.3"},
    {"GearInchesHalfSmallWheel", calc::GearInchesText(5, 127, 20), "1.3"},
    {"GearInchesLargest", calc::GearInchesText(70, 1000, 5), "551.2"},
    {"GainRatioRoad", calc::GainRatioText(50, 672, 1725, 11), "8.85"},
    {"GainRatioHalf", calc::GainRatioText(50, 700, 1750, 32), "3.13"},
    {"GainRatioHalfTenthCrank", calc::GainRatioText(34, 668, 1700, 16), "4.18"},
    {"StepHalf", calc::StepPercentText(17, 16), "6.3"},
    {"StepHalfAboveTen", calc::StepPercentText(19, 16), "18.8"},
    {"StepWholeTenth", calc::StepPercentText(41, 40), "2.5"},
    {"StepRoundsDown", calc::StepPercentText(12, 11), "9.1"},
    {"StepLarge", calc::StepPercentText(52, 42), "23.8"},
    {"QuotientNegativeHalfAwayFromZero", calc::DecimalQuotientText(-5, 8, 2), "-0.63"},
    {"QuotientNegativeDenominator", calc::DecimalQuotientText(1, -3, 1), "-0.3"},
    {"QuotientTinyNegativeHasNoSign", calc::DecimalQuotientText(-1, 1000, 2), "0.00"},
    {"QuotientNoDecimals", calc::DecimalQuotientText(5, 2, 0), "3"},
};

class MeasureText : public testing::TestWithParam<TextCase> {};

TEST_P(MeasureText, MatchesTable) {
    // Some rows worked out: 50 × 635 ÷ (40 × 25.4) = 31.25 gear inches, shown as 31.3. The crank
    // length is in tenths of a millimetre, so the gain ratio 34 × 334 ÷ (16 × 170) = 4.175 shows
    // 4.18. -1 ÷ 1000 rounds to zero, and the sign must then go too: 0.00.
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

// GoogleTest builds the test names from these strings, so each must be unique within its table and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, MeasureText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return info.param.name; });

// The lowest gear comes first and the highest second, each as chainring and cog.
TEST(RangePercent, IsHighestOverLowestRoundedHalfAway) {
    // 50/11 ÷ 34/28 = 374.33…
    EXPECT_EQ(calc::RangePercent({34, 28}, {50, 11}), 374);
    // 18 ÷ 16 = 112.5 %: truncation and ties to even would both give 112.
    EXPECT_EQ(calc::RangePercent({40, 18}, {40, 16}), 113);
    // The equal chainrings cancel, which leaves 51 ÷ 10, exactly 510 %.
    EXPECT_EQ(calc::RangePercent({32, 51}, {32, 10}), 510);
    // Equal gears give 100, not 0: the result is a quotient, not an increase.
    EXPECT_EQ(calc::RangePercent({40, 16}, {40, 16}), 100);
}

TEST(RoundedQuotient, HalvesGoAwayFromZero) {
    EXPECT_EQ(calc::RoundedQuotient(5, 2), 3);
    EXPECT_EQ(calc::RoundedQuotient(-5, 2), -3);
    // -3.5 becomes -4: the sign of the quotient decides the direction, whichever operand carries
    // it.
    EXPECT_EQ(calc::RoundedQuotient(7, -2), -4);
    // Off the halves the nearest integer wins: 1.33 goes down to 1, and 1.67 below goes up to 2.
    EXPECT_EQ(calc::RoundedQuotient(4, 3), 1);
    EXPECT_EQ(calc::RoundedQuotient(5, 3), 2);
}

struct OverlapCase {
    const char* name;
    calc::Gear a;
    calc::Gear b;
    bool overlaps;
};

const OverlapCase kOverlapCases[] = {
    {"CloseRatios", {34, 13}, {50, 19}, true},
    {"ApartRatios", {50, 17}, {34, 12}, false},
    {"SameRatio", {50, 25}, {34, 17}, true},
    // Exactly 3 % apart is not below 3 %.
    {"ExactlyThreePercent", {103, 100}, {1, 1}, false},
    {"JustBelowThreePercent", {1029, 1000}, {1, 1}, true},
    // 0.0302 apart: below 3 % of the larger ratio 1.0302, not of the smaller 1.
    {"MeasuredOnTheSmaller", {10302, 10000}, {1, 1}, false},
};

class Overlap : public testing::TestWithParam<OverlapCase> {};

// The rule must find the smaller ratio itself. A version that measured against its first argument
// would pass some rows in one order and fail in the other, as with 10302/10000 against 1/1.
TEST_P(Overlap, EitherOrder) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(calc::GearsOverlap(c.a, c.b), c.overlaps);
    EXPECT_EQ(calc::GearsOverlap(c.b, c.a), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(Cases, Overlap, testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
