// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub_presets.h"
#include "calc/hub_ratio.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using calc::Fraction;
using calc::RatioTextFault;

// Checks how a hub's ratios are read from text, the rules for a whole list of gears, the limit on
// the input ratio and the presets. The parser and the list check return either a result or an
// error with its fault, so each test asserts which one it got before reading it. The preset test
// joins the two: the texts of a preset go through the parser, and the fractions that come out go
// through the list check.
struct GoodRatio {
    const char* text;
    Fraction value;
};

const GoodRatio kGoodRatios[] = {
    {"0.279", {279, 1000}}, {"1", {1, 1}},          {"3/4", {3, 4}}, {"2/4", {1, 2}},
    {"1.3640", {341, 250}}, {"0.1", {1, 10}},       {"5", {5, 1}},   {"5.0000", {5, 1}},
    {"1/10", {1, 10}},      {"10000/2000", {5, 1}}, {"4/3", {4, 3}}, {"00.5", {1, 2}},
};

TEST(ParseRatioText, ReadsDecimalsAndQuotientsInLowestTerms) {
    for (const GoodRatio& ratio : kGoodRatios) {
        const auto parsed = calc::ParseRatioText(ratio.text);
        // ASSERT, not EXPECT: the next line dereferences the result, which must hold a value.
        ASSERT_TRUE(parsed) << ratio.text;
        EXPECT_EQ(*parsed, ratio.value) << ratio.text;
    }
}

struct BadRatio {
    const char* text;
    RatioTextFault fault;
};

// A quotient's terms and its value are judged separately: 10001/10000 has an acceptable value but
// too large a term, while 1/10000 has good terms and too small a value. 0.0999 and 5.0001 are the
// nearest texts with four decimals outside the limits.
const BadRatio kBadRatios[] = {
    {"", RatioTextFault::Malformed},
    {".5", RatioTextFault::Malformed},
    {"1.", RatioTextFault::Malformed},
    {"-1", RatioTextFault::Malformed},
    {" 1", RatioTextFault::Malformed},
    {"1,5", RatioTextFault::Malformed},
    {"1e0", RatioTextFault::Malformed},
    {"/4", RatioTextFault::Malformed},
    {"4/", RatioTextFault::Malformed},
    {"1/2/3", RatioTextFault::Malformed},
    {"1.5/2", RatioTextFault::Malformed},
    {"1.23456", RatioTextFault::TooManyDecimals},
    {"3/0", RatioTextFault::TermOutOfRange},
    {"0/3", RatioTextFault::TermOutOfRange},
    {"10001/10000", RatioTextFault::TermOutOfRange},
    {"0.0999", RatioTextFault::OutOfRange},
    {"5.0001", RatioTextFault::OutOfRange},
    {"1/10000", RatioTextFault::OutOfRange},
    {"10000/1", RatioTextFault::OutOfRange},
    {"0", RatioTextFault::OutOfRange},
    // Far beyond 64 bits: refused for its value, not wrapped around.
    {"99999999999999999999999", RatioTextFault::OutOfRange},
};

TEST(ParseRatioText, NamesWhyATextIsRefused) {
    for (const BadRatio& ratio : kBadRatios) {
        const auto parsed = calc::ParseRatioText(ratio.text);
        ASSERT_FALSE(parsed) << ratio.text;
        EXPECT_EQ(parsed.error().fault, ratio.fault) << ratio.text;
    }
}

TEST(CheckHubGears, WantsTwoToEighteenIncreasingGears) {
    EXPECT_TRUE(calc::CheckHubGears(std::vector<Fraction>{{3, 4}, {1, 1}}));
    std::vector<Fraction> eighteen;
    // Gives 1/10, 2/10 up to 18/10, the longest list allowed. Terms that are not lowest, such as
    // 2/10, must pass too.
    for (std::int64_t tenths = 1; eighteen.size() < 18; ++tenths) {
        eighteen.push_back({tenths, 10});
    }
    EXPECT_TRUE(calc::CheckHubGears(eighteen));

    const auto one = calc::CheckHubGears(std::vector<Fraction>{{1, 1}});
    ASSERT_FALSE(one);
    EXPECT_EQ(one.error().fault, calc::HubGearsFault::Count);
    // Nineteen equal gears break both rules; the fault expected is the count, so the count has to
    // be checked before the order.
    const auto nineteen = calc::CheckHubGears(std::vector<Fraction>(19, Fraction{1, 1}));
    ASSERT_FALSE(nineteen);
    EXPECT_EQ(nineteen.error().fault, calc::HubGearsFault::Count);

    // 3/4 and 0.75 are the same gear; 1.3 falls below 4/3.
    const auto equal = calc::CheckHubGears(std::vector<Fraction>{{3, 4}, {3, 4}});
    ASSERT_FALSE(equal);
    EXPECT_EQ(equal.error().fault, calc::HubGearsFault::NotIncreasing);
    // The index counts from 0 and names the gear that fails to exceed the one before it, here the
    // second.
    EXPECT_EQ(equal.error().index, 1u);
    const auto back = calc::CheckHubGears(std::vector<Fraction>{{1, 1}, {4, 3}, {13, 10}});
    ASSERT_FALSE(back);
    // 4/3 still rises from 1/1, so the fault lies with the third gear, 13/10.
    EXPECT_EQ(back.error().index, 2u);
}

// Compared as products the cases are plain: 38 × 10 = 19 × 20 meets the limit and is not below it,
// 40 × 10 = 400 exceeds 19 × 21 = 399, and 39 × 10 = 390 falls short of it.
TEST(BelowMinimumInputRatio, IsExactAtTheLimit) {
    const Fraction minimum{19, 10};
    EXPECT_FALSE(calc::BelowMinimumInputRatio(40, 21, minimum)); // 1.9047…
    EXPECT_FALSE(calc::BelowMinimumInputRatio(38, 20, minimum)); // 1.9 exactly
    EXPECT_TRUE(calc::BelowMinimumInputRatio(39, 21, minimum));  // 1.857…
}

TEST(HubPresets, AreSoundHubsWithDistinctIds) {
    std::set<std::string> ids;
    for (const calc::HubPreset& preset : calc::HubPresets()) {
        // insert reports false in second when the id was already there.
        EXPECT_TRUE(ids.insert(std::string(preset.id)).second) << preset.id;
        // The addresses are compared, so the lookup must return the listed preset itself, not a
        // copy.
        EXPECT_EQ(calc::FindHubPreset(preset.id), &preset);
        std::vector<Fraction> gears;
        for (std::string_view text : preset.ratios) {
            const auto ratio = calc::ParseRatioText(text);
            // A text that does not parse ends the test here, before the dereference below.
            ASSERT_TRUE(ratio) << preset.id << " " << text;
            gears.push_back(*ratio);
        }
        EXPECT_TRUE(calc::CheckHubGears(gears)) << preset.id;
        // A preset may leave this text empty. The parser refuses an empty text as malformed, so it
        // is asked only when there is something to read.
        if (!preset.minimumInputRatio.empty()) {
            EXPECT_TRUE(calc::ParseRatioText(preset.minimumInputRatio)) << preset.id;
        }
    }
    // An unknown id gives a null pointer, which callers have to check for.
    EXPECT_EQ(calc::FindHubPreset("no-such-hub"), nullptr);
}

} // namespace
