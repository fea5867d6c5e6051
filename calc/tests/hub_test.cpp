// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using calc::Fraction;
using calc::HubFaultKind;
using namespace std::string_view_literals;

// Checks the two ways a hub gear comes into being, by preset name and from typed texts; each gives
// either a hub or a fault. Presets must yield exact fractions, with a minimum input ratio only
// where one is set. Typed texts run through a table of bad hubs, each paired with the fault it
// must give, and then through one good hub.
TEST(HubFromPreset, GivesTheMakersGearsAndLimit) {
    const auto hub = calc::HubFromPreset("rohloff-14");
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->gears.size(), 14u);
    EXPECT_EQ(hub->gears.front(), (Fraction{279, 1000}));
    EXPECT_EQ(hub->gears[10], (Fraction{1, 1}));
    EXPECT_EQ(hub->minimumInputRatio, (Fraction{19, 10}));

    const auto sturmey = calc::HubFromPreset("sturmey-3");
    ASSERT_TRUE(sturmey);
    EXPECT_EQ(sturmey->gears, (std::vector<Fraction>{{3, 4}, {1, 1}, {4, 3}}));
    EXPECT_FALSE(sturmey->minimumInputRatio);

    const auto unknown = calc::HubFromPreset("rohloff-15");
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().kind, HubFaultKind::UnknownPreset);
}

// ratios and minimum are the texts as typed; an empty minimum raises no fault of its own in these
// cases.
struct BadHub {
    const char* name;
    std::vector<std::string_view> ratios;
    std::string_view minimum;
    calc::HubFault fault;
};

// The number after the kind is the position of the offending ratio, counted from 0: in 0.75, 1,
// 0.9 the order first breaks at 2. Count and minimum faults leave it at 0. The nineteen gears are
// also all equal, yet the fault expected is the count, so the count has to be judged before the
// order.
const BadHub kBadHubs[] = {
    {"QuotientOverZero",
     {"1"sv, "3/0"sv},
     ""sv,
     {HubFaultKind::Ratio, 1, calc::RatioTextFault::TermOutOfRange, {}}},
    {"TooManyDecimals",
     {"0.27901"sv, "1"sv},
     ""sv,
     {HubFaultKind::Ratio, 0, calc::RatioTextFault::TooManyDecimals, {}}},
    {"OutOfOrder",
     {"0.75"sv, "1"sv, "0.9"sv},
     ""sv,
     {HubFaultKind::Gears, 2, {}, calc::HubGearsFault::NotIncreasing}},
    {"OneGear", {"1"sv}, ""sv, {HubFaultKind::Gears, 0, {}, calc::HubGearsFault::Count}},
    {"NineteenGears",
     std::vector<std::string_view>(19, "1"sv),
     ""sv,
     {HubFaultKind::Gears, 0, {}, calc::HubGearsFault::Count}},
    {"BadMinimum",
     {"3/4"sv, "1"sv},
     "1,9"sv,
     {HubFaultKind::MinimumRatio, 0, calc::RatioTextFault::Malformed, {}}},
};

TEST(HubFromTexts, NamesTheFirstFault) {
    for (const BadHub& bad : kBadHubs) {
        const auto hub = calc::HubFromTexts("", bad.ratios, bad.minimum);
        ASSERT_FALSE(hub) << bad.name;
        EXPECT_EQ(hub.error(), bad.fault) << bad.name;
    }
}

TEST(HubFromTexts, ReadsATypedHub) {
    // Decimals must come back as exact fractions: 0.8 is 8/10 = 4/5 and 1.25 is 125/100 = 5/4.
    const std::vector<std::string_view> ratios{"2/4"sv, "0.8"sv, "1"sv, "1.25"sv};
    const auto hub = calc::HubFromTexts("Mon moyeu", ratios, "2.5");
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->name, "Mon moyeu");
    EXPECT_EQ(hub->gears, (std::vector<Fraction>{{1, 2}, {4, 5}, {1, 1}, {5, 4}}));
    EXPECT_EQ(hub->minimumInputRatio, (Fraction{5, 2}));
}

} // namespace
