// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/drivetrain_presets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using Teeth = std::vector<int>;

// Copies into a vector because std::span has no comparison operators, which the sets here need for
// ordering.
Teeth Of(std::span<const int> teeth) {
    return {teeth.begin(), teeth.end()};
}

TEST(ChainsetPresets, RingsGoFromTheLargestAndEachSetIsThereOnce) {
    std::set<Teeth> seen;
    for (const calc::ChainsetPreset& chainset : calc::ChainsetPresets) {
        const Teeth rings = Of(chainset.chainrings);
        EXPECT_TRUE(seen.insert(rings).second) << testing::PrintToString(rings);
        // adjacent_find stops at the first neighbours where the left is less than or equal to the
        // right, so reaching the end means strictly falling sizes: 50, 39, 39 would stop at the
        // equal pair.
        EXPECT_TRUE(std::adjacent_find(rings.begin(), rings.end(), std::less_equal<>()) ==
                    rings.end())
            << testing::PrintToString(rings);
        EXPECT_GE(rings.size(), 1U);
        EXPECT_LE(rings.size(), 3U);
        for (int teeth : rings) {
            EXPECT_TRUE(teeth >= 5 && teeth <= 70) << testing::PrintToString(rings);
        }
    }
    // These sets must be present, but others may be added without touching the list, unlike the
    // cassette spans below.
    for (const Teeth& usual : {Teeth{53, 39}, Teeth{52, 36}, Teeth{50, 34}, Teeth{48, 35},
                               Teeth{46, 33}, Teeth{46, 30}, Teeth{50, 39, 30}, Teeth{48, 36, 26},
                               Teeth{44, 32, 22}, Teeth{30}, Teeth{36}, Teeth{42}}) {
        EXPECT_TRUE(seen.count(usual)) << testing::PrintToString(usual);
    }
}

// What a front end names a cassette by.
struct Span {
    int smallest;
    int largest;
    std::size_t speeds;
    // Compares the members in the order they are declared, which gives std::set its ordering and
    // makes two spans equal only when all three numbers match.
    auto operator<=>(const Span&) const = default;
};

TEST(CassettePresets, CogsIncreaseAndTheUsualSpansAreThereOnce) {
    std::set<Span> spans;
    for (const calc::CassettePreset& cassette : calc::CassettePresets) {
        const Teeth cogs = Of(cassette.cogs);
        // An assertion that ends the test, because front() and back() below are undefined on an
        // empty vector.
        ASSERT_FALSE(cogs.empty());
        EXPECT_LE(cogs.size(), 14U);
        // The mirror of the chainring check: no cog may be followed by an equal or smaller one. A
        // single cog has no neighbours and passes.
        EXPECT_TRUE(std::adjacent_find(cogs.begin(), cogs.end(), std::greater_equal<>()) ==
                    cogs.end())
            << testing::PrintToString(cogs);
        EXPECT_GE(cogs.front(), 5);
        EXPECT_LE(cogs.back(), 60);
        // Two presets of one span would read the same in the lists.
        EXPECT_TRUE(spans.insert({cogs.front(), cogs.back(), cogs.size()}).second)
            << testing::PrintToString(cogs);
    }
    const Span usual[] = {
        {11, 25, 10}, {11, 25, 11}, {11, 28, 10}, {11, 28, 11}, {11, 30, 11},
        {11, 32, 11}, {11, 34, 11}, {10, 33, 12}, {10, 36, 12}, {11, 42, 11},
        {10, 42, 11}, {10, 50, 12}, {10, 51, 12}, {10, 52, 12}, {14, 14, 1},
        {15, 15, 1},  {16, 16, 1},  {17, 17, 1},  {18, 18, 1},
    };
    for (const Span& span : usual) {
        EXPECT_TRUE(spans.count(span))
            << span.smallest << "-" << span.largest << " " << span.speeds;
    }
    // Together with the lookups above, equal counts mean that the presets hold exactly these
    // spans, so a new cassette also needs an entry in the list.
    EXPECT_EQ(spans.size(), std::size(usual));
}

TEST(TyrePresets, BothMarkingsReadAsTheSizeAndEveryRimIsThere) {
    std::set<int> rims;
    for (const calc::TyrePreset& tyre : calc::TyrePresets) {
        // The ISO marking is made from the size and read back, a round trip; the usual marking is
        // the preset's own text and must lead to the same size.
        const auto iso = calc::ParseTyreMarking(calc::IsoMarking(tyre.size));
        const auto usual = calc::ParseTyreMarking(tyre.usual);
        ASSERT_TRUE(iso);
        ASSERT_TRUE(usual) << tyre.usual;
        EXPECT_EQ(*iso, tyre.size);
        EXPECT_EQ(*usual, tyre.size) << tyre.usual;
        rims.insert(tyre.size.beadSeatMm);
    }
    // Each rim needs at least one tyre; further rims do not fail the test.
    for (int rim : {622, 584, 559, 571, 590, 507, 406, 305}) {
        EXPECT_TRUE(rims.count(rim)) << rim;
    }
}

} // namespace
