// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/development.h"
#include "calc/gear_measures.h"
#include "calc/hub_measures.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using calc::Fraction;
using calc::HubGear;

// Checks the measures of gears that run through a hub, given as chainring, cog and the hub's ratio
// as a fraction. One part compares texts with values worked out by hand; another sweeps many gears
// and expects the same text as the functions without a hub give for an equivalent chainring and
// cog. The hub texts carry no unit, so the unit is cut from the development and speed texts before
// comparing. The last test looks at the development as an exact fraction, before any rounding.
std::string WithoutUnit(const std::string& text) {
    // If there were no space, find would return npos and substr would keep the whole text.
    return text.substr(0, text.find(' '));
}

// The unnamed namespace keeps this type apart from the TextCase of the gear measures tests when
// both are linked into one program.
struct TextCase {
    const char* name;
    std::string text;
    const char* expected;
};

// Each «Half» lies exactly halfway; a half down, a truncation or a binary
// double printed with "%.2f" would show the lower neighbour.
const TextCase kTextCases[] = {
    // 42 × 1000 ÷ (16 × 1000) = 2.625, reached through 1/2 and 3/4 hubs.
    {"DevelopmentHalfThroughHalfHub", calc::HubDevelopmentText({42, 16, {1, 2}}, 2000), "2.63"},
    {"DevelopmentHalfThroughThreeQuarterHub", calc::HubDevelopmentText({28, 16, {3, 4}}, 2000),
     "2.63"},
    // 50 × 0.279 × 2105 ÷ 17 = 1727.31… mm.
    {"DevelopmentLowestRohloffGear", calc::HubDevelopmentText({50, 17, {279, 1000}}, 2105), "1.73"},
    {"DevelopmentHighHub", calc::HubDevelopmentText({70, 5, {5, 1}}, 3142), "219.94"},
    // 90 × 60 × 52 × 0.25 × 2000 ÷ (13 × 10^6) = 10.8 km/h.
    {"SpeedQuarterHub", calc::HubSpeedText({52, 13, {1, 4}}, 2000, 90), "10.80"},
    // 80 × 60 × 20 × 2 × 1000 ÷ (16 × 10^6) = 12.
    // 81 × 6 × 50 × 2 × 1000 ÷ (16 × 3 × 10^5) = 10.125.
    {"SpeedHalfThroughTwoThirdsHub", calc::HubSpeedText({50, 16, {2, 3}}, 1000, 81), "10.13"},
    {"SpeedDoubleHub", calc::HubSpeedText({20, 16, {2, 1}}, 1000, 80), "12.00"},
    {"RatioBinaryHalf", calc::HubRatioText({40, 16, {1, 4}}), "0.63"},
    {"RatioDecimalHalf", calc::HubRatioText({53, 40, {1, 1}}), "1.33"},
    {"RatioThirdsHub", calc::HubRatioText({36, 18, {4, 3}}), "2.67"},
    // 25 × 2 × 635 ÷ (40 × 25.4) = 31.25.
    {"GearInchesHalf", calc::HubGearInchesText({25, 40, {2, 1}}, 635), "31.3"},
    {"GearInchesRohloffTop", calc::HubGearInchesText({42, 16, {1467, 1000}}, 700), "106.1"},
    // 5 × 700 × 50 ÷ (1750 × 16 × 2) = 3.125.
    {"GainRatioHalf", calc::HubGainRatioText({50, 16, {1, 2}}, 700, 1750), "3.13"},
    {"StepHalf", calc::HubStepPercentText({17, 16}, {1, 1}), "6.3"},
    {"StepThirds", calc::HubStepPercentText({4, 3}, {1, 1}), "33.3"},
    {"StepRohloffFirst", calc::HubStepPercentText({316, 1000}, {279, 1000}), "13.3"},
    {"StepFromThreeQuarters", calc::HubStepPercentText({1, 1}, {3, 4}), "33.3"},
    // 1 ÷ 0.733 − 1 = 0.364256…
    {"StepNexusFirst", calc::HubStepPercentText({1, 1}, {733, 1000}), "36.4"},
};

class HubMeasureText : public testing::TestWithParam<TextCase> {};

TEST_P(HubMeasureText, MatchesTable) {
    // Some rows worked out: 28 × 3 × 2000 ÷ (16 × 4) = 2625 mm, a half that shows 2.63 m; 40 ÷ (16
    // × 4) = 0.625 shows 0.63. A step takes the higher gear first: 316 ÷ 279 − 1 = 13.26 %, shown
    // as 13.3.
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HubMeasureText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return info.param.name; });

// Without a hub (1/1), every measure is today's text; through a hub p/q it is
// today's text of the gear chainring × p against cog × q, the same exact
// quotient, so the rounding of every half, binary or not, carries over.
TEST(HubMeasures, AgreeWithTodaysTextsOnTheSameQuotient) {
    // The ratios lie below, at and above 1, and the thirds and fifths include some that no binary
    // fraction holds exactly.
    const Fraction hubs[] = {{1, 1}, {1, 2}, {3, 4}, {4, 3}, {2, 1}, {3, 5}, {5, 3}};
    for (const Fraction& hub : hubs) {
        // 22 chainrings, 12 cogs and 7 hubs make 1848 gears, each tried with 6 circumferences and,
        // for the speed, 3 cadences.
        for (int ring = 5; ring <= 70; ring += 3) {
            for (int cog = 5; cog <= 60; cog += 5) {
                const HubGear gear{ring, cog, hub};
                // The hub's terms move into the teeth: 50 on 20 through 3/4 becomes 150 on 80,
                // both 1.875. The products reach at most 68 × 5 = 340, well within int16_t; larger
                // hub terms in the list above could break that.
                const auto ring2 = static_cast<std::int16_t>(ring * hub.numerator);
                const auto cog2 = static_cast<std::int16_t>(cog * hub.denominator);
                // 314 and 3142 are the ends of the range that the exhaustive tests cover, as are
                // the cadences 10 and 200 below.
                for (int circumference : {314, 1596, 2096, 2105, 2155, 3142}) {
                    const auto c = static_cast<std::int16_t>(circumference);
                    // ASSERT ends the test at the first difference, since one wrong rule could
                    // otherwise report thousands of failures.
                    ASSERT_EQ(calc::HubDevelopmentText(gear, circumference),
                              WithoutUnit(calc::DevelopmentText(ring2, c, cog2)))
                        << ring << "×" << cog << " hub " << hub.numerator << "/" << hub.denominator
                        << " C " << circumference;
                    for (int cadence : {10, 87, 200}) {
                        ASSERT_EQ(calc::HubSpeedText(gear, circumference, cadence),
                                  WithoutUnit(calc::SpeedText(static_cast<std::int16_t>(cadence),
                                                              ring2, c, cog2)));
                    }
                }
                // These three measures do not depend on the circumference, so once per gear is
                // enough.
                ASSERT_EQ(calc::HubRatioText(gear), calc::RatioText(ring2, cog2));
                ASSERT_EQ(calc::HubGearInchesText(gear, 672),
                          calc::GearInchesText(ring2, 672, cog2));
                ASSERT_EQ(calc::HubGainRatioText(gear, 672, 1725),
                          calc::GainRatioText(ring2, 672, 1725, cog2));
            }
        }
    }
}

// The result is in millimetres, not in the metres that the texts show.
TEST(ExactDevelopment, IsInLowestTerms) {
    // 50 × 3 × 2100 ÷ (20 × 4) mm = 315000 ÷ 80 = 7875 ÷ 2.
    EXPECT_EQ(calc::ExactDevelopment({50, 20, {3, 4}}, 2100), (Fraction{7875, 2}));
    // A whole number keeps the denominator 1.
    EXPECT_EQ(calc::ExactDevelopment({34, 17, {1, 1}}, 2000), (Fraction{4000, 1}));
}

} // namespace
