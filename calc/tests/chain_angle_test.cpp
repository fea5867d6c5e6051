// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/chain_angle.h"
#include "calc/tangent_bounds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Slopes from the accepted ranges whose angle lies nearest a boundary, found by
// a search over every slope and checked in 40-digit arithmetic: twenty times
// the angle in degrees, minus the boundary, is given beside each.
struct SlopeCase {
    std::uint32_t rise;
    std::uint32_t run;
    int tenths;
};

const SlopeCase kRoundingBoundaries[] = {
    {304, 9950, 18},                      // 35 + 6.0e-7: 1.75000003°
    {353, 10368, 20},                     // 39 + 9.3e-7
    {344, 11942, 16},                     // 33 − 1.2e-6: 1.64999994°
    {521, 9778, 30},                      // 61 − 1.2e-6
    {931, 10132, 52},                     // 105 − 1.4e-6
    {1593, 7156, 126},                    // 251 + 2.2e-6
    {0, 6000, 0},      {1780, 6000, 165}, // the steepest slope: 16.5238…°
};

TEST(SlopeAngle, RoundsHalfAwayAtTheNearestBoundaries) {
    for (const SlopeCase& c : kRoundingBoundaries) {
        EXPECT_EQ(calc::SlopeAngleTenths(c.rise, c.run), c.tenths) << c.rise << "/" << c.run;
    }
}

struct LimitCase {
    std::uint32_t rise;
    std::uint32_t run;
    int limitTenths;
    bool above;
};

const LimitCase kLimitBoundaries[] = {
    {1247, 10156, 70, false},                          // 140 − 5.9e-8: 6.999999997°
    {1247, 10156, 69, true},  {478, 10948, 25, false}, // 50 − 3.1e-7
    {625, 6048, 59, false},                            // 118 − 3.4e-7
    {847, 6104, 79, true},                             // 158 + 1.2e-6
    {847, 6104, 80, false},   {304, 9950, 17, true},   // 1.75000003° against 1.7 and 1.8
    {304, 9950, 18, false},   {0, 6000, 5, false},
};

TEST(SlopeAngle, ExceedsALimitOnlyWhenUnroundedAbove) {
    for (const LimitCase& c : kLimitBoundaries) {
        EXPECT_EQ(calc::SlopeAboveAngle(c.rise, c.run, c.limitTenths), c.above)
            << c.rise << "/" << c.run << " against " << c.limitTenths;
    }
}

struct FrameCase {
    calc::Chainline frame;
    calc::ChainPosition position;
    const char* angle;
    bool tooAskew;
};

// Angles worked out in 40-digit arithmetic.
const FrameCase kFrameCases[] = {
    // Big ring of two on the largest of eleven cogs: 22 mm over 410, 3.0715°.
    {{435, 435, 4100, 50, 39, 26}, {1, 2, 0, 11}, "3.1", true},
    {{435, 435, 4100, 50, 39, 26}, {1, 2, 10, 11}, "2.4", false},
    {{435, 435, 4100, 50, 39, 26}, {0, 2, 0, 11}, "2.4", false},
    {{435, 435, 4100, 50, 39, 26}, {0, 2, 5, 11}, "0.3", false},
    // A triple, nine cogs, front chainline 4 mm outboard: 3.8277° and 2.7399°.
    {{475, 435, 4200, 65, 44, 20}, {2, 3, 0, 9}, "3.8", true},
    {{475, 435, 4200, 65, 44, 20}, {0, 3, 8, 9}, "2.7", true},
    {{300, 700, 3000, 100, 60, 100}, {0, 3, 13, 14}, "16.5", true},
    {{500, 500, 4000, 50, 40, 5}, {0, 1, 0, 1}, "0.0", false},
};

TEST(ChainAngle, PlacesRingsAndCogsAroundTheChainlines) {
    for (const FrameCase& c : kFrameCases) {
        const auto& p = c.position;
        EXPECT_EQ(calc::ChainAngleText(c.frame, p), c.angle)
            << p.ring << "/" << p.rings << " × " << p.cog << "/" << p.cogs;
        EXPECT_EQ(calc::ChainTooAskew(c.frame, p), c.tooAskew)
            << p.ring << "/" << p.rings << " × " << p.cog << "/" << p.cogs;
    }
}

// Every slope an accepted chainline can make: twice the offset, 0..1780
// tenths of a millimetre, over twice the chainstay, 6000..12000. For each,
// the enclosures decide every boundary near its angle (a boundary farther off
// is at least a twentieth of a degree away, far beyond their width), and the
// rounding agrees with long double wherever that is not within 10^-9 of a
// boundary.
TEST(SlopeAngle, IsDecidedForEverySlopeOfTheAcceptedRanges) {
    long undecided = 0;
    long disagreements = 0;
    long checkedAgainstFloatingPoint = 0;
    for (std::uint32_t run = 6000; run <= 12000; run += 2) {
        for (std::uint32_t rise = 0; rise <= 1780; ++rise) {
            const int tenths = calc::SlopeAngleTenths(rise, run);
            for (int m = 2 * tenths - 2; m <= 2 * tenths + 2; ++m) {
                if (m >= 1 && calc::SideOfTangent(rise, run, m) == calc::TangentSide::Undecided) {
                    ++undecided;
                }
            }
            const long double twentieths =
                std::atan2(static_cast<long double>(rise), static_cast<long double>(run)) * 3600 /
                std::numbers::pi_v<long double>;
            const long double nearestOdd = 2 * std::floor(twentieths / 2) + 1;
            if (std::fabs(twentieths - nearestOdd) > 1e-9L &&
                std::fabs(twentieths - (nearestOdd - 2)) > 1e-9L) {
                ++checkedAgainstFloatingPoint;
                if (tenths != static_cast<int>(std::floor(twentieths / 2 + 0.5L))) {
                    ++disagreements;
                }
            }
        }
    }
    EXPECT_EQ(undecided, 0);
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(checkedAgainstFloatingPoint, 5'000'000);
}

} // namespace
