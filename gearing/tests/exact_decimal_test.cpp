// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/exact_decimal.h"

#include <gtest/gtest.h>

namespace {

using gearing::ExactDecimal;

// The argument of IsWhole and Scaled is a number of decimals: 172.5 is not whole, but with one
// decimal it is, as 1725.
TEST(ExactDecimal, ReadsJsonNumbersWithoutRounding) {
    const auto tenths = ExactDecimal::Parse("172.5");
    ASSERT_TRUE(tenths);
    EXPECT_FALSE(tenths->IsWhole());
    EXPECT_TRUE(tenths->IsWhole(1));
    EXPECT_EQ(tenths->Scaled(1), 1725);
    // 0.1 + 0.2 = 0.30000000000000004 in binary; here 3 tenths exactly.
    EXPECT_EQ(ExactDecimal::Parse("0.30000000000000000")->Scaled(1), 3);
    // A remainder in the eleventh decimal still counts; a tolerance would let it through.
    EXPECT_FALSE(ExactDecimal::Parse("172.50000000001")->IsWhole(1));
    EXPECT_EQ(ExactDecimal::Parse("-17250e-2")->Scaled(1), -1725);
    EXPECT_EQ(ExactDecimal::Parse("-0.0")->Scaled(), 0);
    // Zero stays zero whatever the exponent, so a huge one must not make the number overflow.
    EXPECT_EQ(ExactDecimal::Parse("0e999999999999999999")->Scaled(), 0);
    // None of these is a number in JSON's grammar, though some parsers take «.5», «+1» or «0x10».
    for (const char* bad : {"", "-", "1.", ".5", "1e", "1e+", "+1", "1x", "0x10"}) {
        EXPECT_FALSE(ExactDecimal::Parse(bad)) << bad;
    }
}

// The sign is ignored, and a number equal to the limit is not above it.
TEST(ExactDecimal, MagnitudeAgainstALimit) {
    const auto limit = std::uint64_t{2147483647};
    EXPECT_FALSE(ExactDecimal::Parse("2147483647")->MagnitudeAbove(0, limit));
    EXPECT_FALSE(ExactDecimal::Parse("-2147483647")->MagnitudeAbove(0, limit));
    EXPECT_TRUE(ExactDecimal::Parse("2147483648")->MagnitudeAbove(0, limit));
    // Half a unit over is already above: the fraction is not cut off first.
    EXPECT_TRUE(ExactDecimal::Parse("2147483647.5")->MagnitudeAbove(0, limit));
    // This is 2^63, one more than a signed 64-bit integer holds.
    EXPECT_TRUE(ExactDecimal::Parse("9223372036854775808")->MagnitudeAbove(0, limit));
    EXPECT_TRUE(ExactDecimal::Parse("1e300")->MagnitudeAbove(0, limit));
    EXPECT_TRUE(ExactDecimal::Parse("1e999999999999")->MagnitudeAbove(0, limit));
    EXPECT_FALSE(ExactDecimal::Parse("1e-300")->MagnitudeAbove(0, limit));
    EXPECT_FALSE(ExactDecimal::Parse("1000000")->MagnitudeAbove(0, 1000000));
    EXPECT_TRUE(ExactDecimal::Parse("1000000.1")->MagnitudeAbove(0, 1000000));
}

} // namespace
