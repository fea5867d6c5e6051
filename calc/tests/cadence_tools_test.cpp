// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cadence_tools.h"
#include "calc/hub_measures.h"

#include <gtest/gtest.h>

namespace {

using calc::Fraction;

TEST(CadenceAtSpeed, IsTheWholeCadenceRoundedHalfAway) {
    // 30 km/h over 5 m is 100 rpm; over 4 m, 125.
    EXPECT_EQ(calc::CadenceAtSpeed(300, {5000, 1}), 100);
    EXPECT_EQ(calc::CadenceAtSpeed(300, {4000, 1}), 125);
    // 30 km/h over 1000000 ÷ 201 mm is 100.5 rpm exactly, over 1000000 ÷ 199, 99.5.
    EXPECT_EQ(calc::CadenceAtSpeed(300, {1000000, 201}), 101);
    EXPECT_EQ(calc::CadenceAtSpeed(300, {1000000, 199}), 100);
    // From the exact development, not its text: 50 × 17 on 2105 mm is 6.19 m
    // as text, and 35 km/h needs 94.22 rpm on it (94.24 on 6.19).
    EXPECT_EQ(calc::CadenceAtSpeed(350, calc::ExactDevelopment({50, 17}, 2105)), 94);
    // The ends of the range: 1 km/h on the largest development, 99.9 on the smallest.
    EXPECT_EQ(calc::CadenceAtSpeed(10, calc::ExactDevelopment({70, 5, {5, 1}}, 3142)), 0);
    EXPECT_EQ(calc::CadenceAtSpeed(999, calc::ExactDevelopment({5, 60, {1, 10}}, 314)), 636306);
}

TEST(CadenceAfterShift, ScalesByTheTwoDevelopments) {
    EXPECT_EQ(calc::CadenceAfterShift(100, {4000, 1}, {4500, 1}), 89); // 88.89
    EXPECT_EQ(calc::CadenceAfterShift(100, {885, 1}, {1000, 1}), 89);  // 88.5
    EXPECT_EQ(calc::CadenceAfterShift(100, {875, 1}, {1000, 1}), 88);  // 87.5 → 88
    EXPECT_EQ(calc::CadenceAfterShift(95, {34, 1}, {38, 1}), 85);      // exactly
    // One Rohloff step from gear 1 to 2 at 100 rpm: 100 × 0.279 ÷ 0.316 = 88.29.
    EXPECT_EQ(calc::CadenceAfterShift(100, calc::ExactDevelopment({40, 16, {279, 1000}}, 2155),
                                      calc::ExactDevelopment({40, 16, {316, 1000}}, 2155)),
              88);
}

} // namespace
