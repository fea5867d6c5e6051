// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/exceptions.h"
#include "calc/extended.h"
#include "calc/six_byte_real.h"
#include "extended_values.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using calc::Extended;
using calc::SixByteReal;
using calc_test::Negated;
using calc_test::Value;
using Bytes = SixByteReal::Bytes;

// Checks a real number stored in six bytes: an exponent byte, then 40 significant bits whose
// leading one is implied, its place being used for the sign. FromExtended rounds a 64-bit
// significand to 40 bits and ToExtended reads the result back, while ToBytes and FromBytes carry
// the raw image. One table compares images and another compares values after rounding. The
// remaining tests cover random round trips, the forms of zero, and values that must throw.
constexpr std::uint64_t kLeading = calc_test::kLeadingBit;
// Keeping 40 of 64 bits drops the low 24. This is the highest one dropped, worth half of the last
// bit kept, so it alone decides the rounding.
constexpr std::uint64_t kRoundingBit = std::uint64_t{1} << 23; // the 41st significant bit

// Writes each byte as its high and then its low four bits, so that a failed comparison shows
// readable images.
std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const auto byte : bytes) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
        text += ' ';
    }
    // Removes the blank after the last byte. The array is never empty, so there is always one to
    // remove.
    text.pop_back();
    return text;
}

struct ImageCase {
    const char* name;
    Extended value;
    const char* bytes;
};

// The first byte is the binary exponent plus 129, and the last byte holds the sign and the top of
// the fraction. For 17/8 = 2.125 = 1.0625 × 2^1 the first byte is 1 + 129 = 130, or 82 in
// hexadecimal; the fraction 1/16 sets bit 3 of the last byte, giving 08, and a minus sign adds 80
// to make 88. A first byte of 0 is kept for zero, which leaves 2^-128 as the smallest magnitude.
const ImageCase kImageCases[] = {
    {"One", Value(1, 0), "81 00 00 00 00 00"},
    {"Exact2125", Value(17, -3), "82 00 00 00 00 08"},
    {"Negative2125SetsSignBit", Negated(Value(17, -3)), "82 00 00 00 00 88"},
    {"StartDevelopment", Extended::Quotient(114348, 11000), "84 CA 7E 09 53 26"},
    {"SmallestMagnitude", Value(1, -128), "01 00 00 00 00 00"},
    {"LargestMagnitude", Value((std::uint64_t{1} << 40) - 1, 127 - 40), "FF FF FF FF FF 7F"},
    {"Zero", Extended(), "00 00 00 00 00 00"},
    {"NegativeZero", Extended(true, 0, 0), "00 00 00 00 00 00"},
    {"BelowSmallestMagnitudeIsAllZero", Value(3, -130), "00 00 00 00 00 00"},
    {"CarryFromAllOnesRaisesExponent", Value(~std::uint64_t{0}, -63), "82 00 00 00 00 00"},
};

class SixByteImage : public testing::TestWithParam<ImageCase> {};

TEST_P(SixByteImage, StoresBytes) {
    const ImageCase& c = GetParam();
    EXPECT_EQ(Hex(SixByteReal::FromExtended(c.value).ToBytes()), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Layout, SixByteImage, testing::ValuesIn(kImageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// stored is the value expected after the trip through 40 bits. For example 1 + 2^-40 lies halfway
// between 1 and 1 + 2^-39 and must come back as 1 + 2^-39. The lower limit applies after rounding:
// 41 one bits just under 2^-128 round up to it and are kept, while 40 one bits need no rounding
// and become zero.
struct RoundingCase {
    const char* name;
    Extended value;
    Extended stored;
};

// Values in [1, 2) are significand * 2^-63; the 40 kept bits end at bit 24.
const RoundingCase kRoundingCases[] = {
    {"BitsBelowTheRoundingBitPlayNoPart", Value(kLeading | (kRoundingBit - 1), -63), Value(1, 0)},
    {"ExactHalfGoesAwayFromZeroNotToEven", Value(kLeading | kRoundingBit, -63),
     Value((kLeading >> 24) + 1, -39)},
    {"AboveHalfRoundsUp", Value(kLeading | (2 * kRoundingBit - 1), -63),
     Value((kLeading >> 24) + 1, -39)},
    {"FortyBitsKeptExactly", Value(kLeading | 2 * kRoundingBit, -63),
     Value((kLeading >> 24) + 1, -39)},
    {"NegativeHalfGoesAwayFromZero", Negated(Value(kLeading | kRoundingBit, -63)),
     Negated(Value((kLeading >> 24) + 1, -39))},
    {"NegativeBelowHalfTruncates", Negated(Value(kLeading | (kRoundingBit - 1), -63)),
     Negated(Value(1, 0))},
    {"CarryIntoExponent", Value(~std::uint64_t{0}, -63), Value(1, 1)},
    {"CarryIntoExponentFromHalf", Value(~std::uint64_t{0} << 23, -63), Value(1, 1)},
    {"SmallestMagnitudeKept", Value(1, -128), Value(1, -128)},
    {"RoundsUpToSmallestMagnitude", Value(~std::uint64_t{0} << 23, -128 - 64), Value(1, -128)},
    {"BelowSmallestMagnitudeStoresZero", Value(~std::uint64_t{0} << 24, -128 - 64), Extended()},
    {"HalfTheSmallestMagnitudeStoresZero", Value(1, -129), Extended()},
    {"DenormalStoresZero", calc_test::kSmallestDenormal, Extended()},
    {"NegativeBelowSmallestStoresZero", Negated(Value(1, -129)), Extended()},
    {"LargestMagnitudeKept", Value(~std::uint64_t{0} << 24, 127 - 64),
     Value(~std::uint64_t{0} << 24, 127 - 64)},
};

class SixByteRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(SixByteRounding, ReadsBackRoundedValue) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(SixByteReal::FromExtended(c.value).ToExtended(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(FortyBits, SixByteRounding, testing::ValuesIn(kRoundingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SixByteReal, EveryFortyBitValueReadsBackExactly) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20240601);
    // These are the exponents the format can hold: with 129 added they run from 1 to 255.
    for (int exponent = -128; exponent <= 126; ++exponent) {
        for (int i = 0; i < 40; ++i) {
            // The shift leaves 40 random bits, and setting bit 39 makes the top one a leading one.
            // Nothing is then left to round, so the value must come back exactly.
            const std::uint64_t significand = (random() >> 24) | (std::uint64_t{1} << 39);
            // Subtracting 39 puts the leading bit at 2^exponent. Odd rounds test negative values.
            const Extended value = i % 2 != 0 ? Negated(Value(significand, exponent - 39))
                                              : Value(significand, exponent - 39);
            const SixByteReal stored = SixByteReal::FromExtended(value);
            ASSERT_EQ(stored.ToExtended(), value)
                << "significand " << significand << " exponent " << exponent;
            ASSERT_EQ(SixByteReal::FromBytes(stored.ToBytes()), stored);
        }
    }
}

TEST(SixByteReal, ZeroExponentReadsAsZeroWhateverTheOtherBits) {
    // The sign and fraction bits are all set here, and the zero in the first byte must still win.
    EXPECT_EQ(SixByteReal::FromBytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).ToExtended(),
              Extended());
    EXPECT_EQ(SixByteReal().ToExtended(), Extended());
}

TEST(SixByteReal, MagnitudeOfTwoTo127OrMoreOverflows) {
    const Extended tooLarge[] = {
        Value(1, 127),
        Negated(Value(1, 127)),
        Value(~std::uint64_t{0} << 23, 127 - 64), // rounds up to 2^127
        Negated(Value(~std::uint64_t{0} << 23, 127 - 64)),
        Value(1, 200),
        calc_test::kLargest,
    };
    for (const Extended& value : tooLarge) {
        try {
            // The result is dropped because only the exception matters; reaching the next line is
            // the failure.
            SixByteReal::FromExtended(value);
            ADD_FAILURE() << "no overflow for " << testing::PrintToString(value);
        } catch (const calc::EOverflow& error) {
            // The error box shows the message of the library's base class.
            const calc::Exception& base = error;
            EXPECT_STRNE(base.what(), "");
        }
    }
}

// An infinity must be refused as an invalid operation, not reported as an overflow like the large
// finite values above.
TEST(SixByteReal, NotANumberInfinitiesAndUnnormalsAreInvalid) {
    for (const Extended& value : {calc_test::kQuietNaN, calc_test::kInfinity,
                                  Negated(calc_test::kInfinity), calc_test::kUnnormal}) {
        EXPECT_THROW(SixByteReal::FromExtended(value), calc::EInvalidOp)
            << testing::PrintToString(value);
    }
}

} // namespace
