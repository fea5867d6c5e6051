// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/shift_schedule.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using gearing::Shift;
using gearing::ShiftSchedule;

gearing::GearTable TableOf(const gearing::Setup& setup) {
    auto table = gearing::ComputeGearTable(setup);
    EXPECT_TRUE(table.has_value());
    return table ? *table : gearing::GearTable();
}

gearing::Setup Cassette(std::vector<int> rings, std::vector<int> cogs) {
    gearing::Setup setup;
    setup.chainrings = std::move(rings);
    setup.cassette = std::move(cogs);
    return setup;
}

// A shift between two cogs of one ring lands at cadence × smaller cog ÷
// larger cog, whatever the ring and the wheel.
TEST(ShiftSchedule, LandsAtTheCadenceTimesTheRatioOfDevelopments) {
    struct Case {
        int from;    // the larger cog
        int to;      // the next smaller one
        int cadence; // shifted at
        int after;   // cadence × to ÷ from, a half away from zero
    };
    const Case cases[] = {
        {12, 11, 100, 92}, // 91.67
        {16, 15, 88, 83},  // 82.5 exactly: away from zero, not to the even 82
        {16, 15, 104, 98}, // 97.5 exactly
        {28, 25, 100, 89}, // 89.29
        {20, 15, 60, 45},  // exactly 45
        {13, 11, 10, 8},   // 8.46, the band's lowest
    };
    for (const Case& c : cases) {
        const gearing::GearTable table = TableOf(Cassette({53}, {c.to, c.from}));
        const std::vector<Shift> schedule = ShiftSchedule(table, c.cadence);
        ASSERT_EQ(schedule.size(), 2u);
        // The shorter gear first: the larger cog's row, 1, shifts to row 0.
        EXPECT_EQ(schedule[0].row, 1u);
        EXPECT_EQ(schedule[0].nextRow, std::optional<std::size_t>(0)) << c.from;
        EXPECT_EQ(schedule[0].cadenceAfter, c.after) << c.from << " → " << c.to;
        EXPECT_EQ(schedule[1].row, 0u);
        EXPECT_FALSE(schedule[1].nextRow.has_value());
        EXPECT_EQ(schedule[1].cadenceAfter, 0);
    }
}

TEST(ShiftSchedule, KeepsEachChainringInItsOrderWithItsOwnGears) {
    const gearing::GearTable table = TableOf(Cassette({34, 50}, {11, 14, 17}));
    const std::vector<Shift> schedule = ShiftSchedule(table, 100);
    struct Row {
        std::size_t row, column;
        std::optional<std::size_t> next;
        int after;
    };
    // Rows are cogs 11, 14, 17: each ring goes 17 → 14 → 11, never to the other ring.
    const Row expected[] = {
        {2, 0, 1, 82}, {1, 0, 0, 79}, {0, 0, std::nullopt, 0}, // 82.35, 78.57
        {2, 1, 1, 82}, {1, 1, 0, 79}, {0, 1, std::nullopt, 0},
    };
    ASSERT_EQ(schedule.size(), std::size(expected));
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(schedule[i].row, expected[i].row) << i;
        EXPECT_EQ(schedule[i].column, expected[i].column) << i;
        EXPECT_EQ(schedule[i].nextRow, expected[i].next) << i;
        EXPECT_EQ(schedule[i].cadenceAfter, expected[i].after) << i;
    }
}

// Behind a cassette, a hub's gears interleave with the cogs: the next gear up
// is the next development, which here changes cog or hub gear in turn.
TEST(ShiftSchedule, GoesThroughHubGearsByDevelopment) {
    gearing::Setup setup = Cassette({40}, {20, 25});
    setup.wheel = gearing::Wheel::FromCircumference(2000);
    setup.hub = gearing::HubChoice{{}, {}, {"1/2", "3/4", "4/3"}, {}};
    const gearing::GearTable table = TableOf(setup);
    // Rows: cog 20 with hub gears 1, 2, 3, then cog 25 with 1, 2, 3;
    // developments 2000, 3000, 16000/3, 1600, 2400, 12800/3 mm.
    ASSERT_EQ(table.Rows(), 6u);
    const std::vector<Shift> schedule = ShiftSchedule(table, 100);
    struct Row {
        std::size_t row;
        std::optional<std::size_t> next;
        int after;
    };
    const Row expected[] = {
        {3, 0, 80},           // 1600 → 2000
        {0, 4, 83},           // 2000 → 2400: 83.33
        {4, 1, 80},           // 2400 → 3000
        {1, 5, 70},           // 3000 → 12800/3: 70.31
        {5, 2, 80},           // 12800/3 → 16000/3
        {2, std::nullopt, 0}, // the longest
    };
    ASSERT_EQ(schedule.size(), std::size(expected));
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(schedule[i].row, expected[i].row) << i;
        EXPECT_EQ(schedule[i].nextRow, expected[i].next) << i;
        EXPECT_EQ(schedule[i].cadenceAfter, expected[i].after) << i;
    }
}

// Two gears of one development are one step: neither shifts to the other,
// both to the next longer gear, and they keep their row order.
TEST(ShiftSchedule, GearsOfEqualDevelopmentShareTheirNextGear) {
    gearing::Setup setup = Cassette({40}, {15, 20});
    setup.wheel = gearing::Wheel::FromCircumference(2000);
    // 40/20 × 3/2 = 40/15 × 9/8 = 3: cog 20 hub gear 2 and cog 15 hub gear 1.
    setup.hub = gearing::HubChoice{{}, {}, {"9/8", "3/2"}, {}};
    const gearing::GearTable table = TableOf(setup);
    // Rows: 15 × 9/8 = 6000, 15 × 3/2 = 8000, 20 × 9/8 = 4500, 20 × 3/2 = 6000 mm.
    const std::vector<Shift> schedule = ShiftSchedule(table, 100);
    ASSERT_EQ(schedule.size(), 4u);
    EXPECT_EQ(schedule[0].row, 2u);
    EXPECT_EQ(schedule[0].nextRow, std::optional<std::size_t>(0)); // the first of the two
    EXPECT_EQ(schedule[0].cadenceAfter, 75);                       // 4500 ÷ 6000
    for (const std::size_t i : {1u, 2u}) {
        EXPECT_EQ(schedule[i].nextRow, std::optional<std::size_t>(1)) << i;
        EXPECT_EQ(schedule[i].cadenceAfter, 75) << i; // 6000 ÷ 8000
    }
    EXPECT_EQ(schedule[1].row, 0u);
    EXPECT_EQ(schedule[2].row, 3u);
    EXPECT_FALSE(schedule[3].nextRow.has_value());
}

} // namespace
