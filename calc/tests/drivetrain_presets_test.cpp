// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/drivetrain_presets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

std::string Joined(std::span<const int> teeth, const char* separator) {
    std::string text;
    for (int t : teeth) {
        if (!text.empty()) {
            text += separator;
        }
        text += std::to_string(t);
    }
    return text;
}

TEST(ChainsetPresets, NamesSayTheirRingsFromTheLargest) {
    for (const calc::ChainsetPreset& chainset : calc::ChainsetPresets) {
        EXPECT_EQ(chainset.name, Joined(chainset.chainrings, "/"));
        EXPECT_TRUE(std::is_sorted(chainset.chainrings.rbegin(), chainset.chainrings.rend()))
            << chainset.name;
        EXPECT_GE(chainset.chainrings.size(), 1U);
        EXPECT_LE(chainset.chainrings.size(), 3U);
        for (int teeth : chainset.chainrings) {
            EXPECT_TRUE(teeth >= 5 && teeth <= 70) << chainset.name;
        }
    }
}

template <typename Preset> bool Has(std::span<const Preset> presets, std::string_view name) {
    return std::any_of(presets.begin(), presets.end(),
                       [&](const Preset& preset) { return preset.name == name; });
}

TEST(DrivetrainPresets, OfferTheUsualSets) {
    for (const char* name : {"53/39", "52/36", "50/34", "48/35", "46/33", "46/30", "50/39/30",
                             "48/36/26", "44/32/22", "30", "36", "42"}) {
        EXPECT_TRUE(Has(calc::ChainsetPresets, name)) << name;
    }
    for (const char* name :
         {"11-25 (10 vitesses)", "11-25 (11 vitesses)", "11-28 (10 vitesses)",
          "11-28 (11 vitesses)", "11-30 (11 vitesses)", "11-32 (11 vitesses)",
          "11-34 (11 vitesses)", "10-33 (12 vitesses)", "10-36 (12 vitesses)",
          "11-42 (11 vitesses)", "10-42 (11 vitesses)", "10-50 (12 vitesses)",
          "10-51 (12 vitesses)", "10-52 (12 vitesses)", "14", "15", "16", "17", "18"}) {
        EXPECT_TRUE(Has(calc::CassettePresets, name)) << name;
    }
}

TEST(CassettePresets, CogsIncreaseAndMatchTheirName) {
    std::set<std::string_view> names;
    for (const calc::CassettePreset& cassette : calc::CassettePresets) {
        EXPECT_TRUE(names.insert(cassette.name).second) << cassette.name;
        ASSERT_FALSE(cassette.cogs.empty());
        EXPECT_LE(cassette.cogs.size(), 14U);
        EXPECT_TRUE(std::adjacent_find(cassette.cogs.begin(), cassette.cogs.end(),
                                       std::greater_equal<>()) == cassette.cogs.end())
            << cassette.name;
        EXPECT_GE(cassette.cogs.front(), 5);
        EXPECT_LE(cassette.cogs.back(), 60);
        const std::string span = cassette.cogs.size() == 1
                                     ? std::to_string(cassette.cogs.front())
                                     : std::to_string(cassette.cogs.front()) + "-" +
                                           std::to_string(cassette.cogs.back()) + " (" +
                                           std::to_string(cassette.cogs.size()) + " vitesses)";
        EXPECT_EQ(cassette.name, span);
    }
}

TEST(TyrePresets, BothMarkingsReadAsTheSizeAndEveryRimIsThere) {
    std::set<int> rims;
    for (const calc::TyrePreset& tyre : calc::TyrePresets) {
        const auto iso = calc::ParseTyreMarking(calc::IsoMarking(tyre.size));
        const auto usual = calc::ParseTyreMarking(tyre.usual);
        ASSERT_TRUE(iso);
        ASSERT_TRUE(usual) << tyre.usual;
        EXPECT_EQ(*iso, tyre.size);
        EXPECT_EQ(*usual, tyre.size) << tyre.usual;
        rims.insert(tyre.size.beadSeatMm);
    }
    for (int rim : {622, 584, 559, 571, 590, 507, 406, 305}) {
        EXPECT_TRUE(rims.count(rim)) << rim;
    }
}

} // namespace
