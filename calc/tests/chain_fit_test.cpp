// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/chain_fit.h"

#include <gtest/gtest.h>

namespace {

// Each expected value is the chainring spread plus the cog spread: (50 − 34) + (32 − 11) = 16 + 21
// = 37. Equal ends give 0.
TEST(DerailleurCapacity, AddsBothSpreads) {
    EXPECT_EQ(calc::DerailleurCapacity(34, 50, 11, 32), 37);
    EXPECT_EQ(calc::DerailleurCapacity(22, 44, 11, 34), 45);
    EXPECT_EQ(calc::DerailleurCapacity(42, 42, 16, 16), 0);
}

struct ChainCase {
    int chainstayTenthsMm;
    int ring;
    int cog;
    int inches;
};

// The rows at 4064 and 4065 guard the step at a whole inch: an intermediate result even a hair
// above 51 would turn the exact case into 52.
const ChainCase kChainCases[] = {
    // 2 × 410 ÷ 25.4 + 78 ÷ 4 + 1 = 52.78 inches.
    {4100, 50, 28, 53},
    // 406.4 mm is 16 inches: 32 + 72 ÷ 4 + 1 = 51 exactly, not rounded past.
    {4064, 40, 32, 51},
    {4064, 41, 32, 52}, // 51.25
    {4065, 40, 32, 52}, // a tenth of a millimetre over
    {3000, 5, 5, 28},   // 23.62 + 2.5 + 1
    {6000, 70, 60, 81}, // 47.24 + 32.5 + 1
};

TEST(ChainLength, RoundsUpToAWholeInchOfTwoLinks) {
    for (const ChainCase& c : kChainCases) {
        const calc::ChainLength length = calc::ChainLengthFor(c.chainstayTenthsMm, c.ring, c.cog);
        EXPECT_EQ(length.inches, c.inches) << c.chainstayTenthsMm << " " << c.ring << "×" << c.cog;
        EXPECT_EQ(length.links, 2 * c.inches);
    }
}

struct SkidCase {
    int ring;
    int cog;
    int oneFoot;
    int eitherFoot;
};

// With g the gcd of ring and cog, one foot makes cog ÷ g patches, and either foot doubles that
// only when ring ÷ g is odd: 46×18 has g = 2, so 9 patches, and 23 is odd, so 18.
const SkidCase kSkidCases[] = {
    {48, 16, 1, 2},   // gcd 16: 3 ÷ 1, odd
    {48, 17, 17, 17}, // coprime, 48 even
    {47, 17, 17, 34}, // coprime, 47 odd
    {46, 18, 9, 18},  // gcd 2: 23 odd
    {44, 16, 4, 8},   // gcd 4: 11 odd
    {44, 11, 1, 1},   // gcd 11: 4 even
};

TEST(SkidPatches, CountOneFootAndEitherFoot) {
    for (const SkidCase& c : kSkidCases) {
        const calc::SkidPatches patches = calc::SkidPatchesFor(c.ring, c.cog);
        EXPECT_EQ(patches.oneFoot, c.oneFoot) << c.ring << "×" << c.cog;
        EXPECT_EQ(patches.eitherFoot, c.eitherFoot) << c.ring << "×" << c.cog;
    }
}

} // namespace
