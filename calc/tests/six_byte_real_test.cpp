#include "calc/exceptions.h"
#include "calc/six_byte_real.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

using calc::SixByteReal;
using Bytes = SixByteReal::Bytes;

// significand * 2^exponent, exactly.
long double Value(std::uint64_t significand, int exponent) {
    return std::ldexp(static_cast<long double>(significand), exponent);
}

constexpr std::uint64_t kLeading = std::uint64_t{1} << 63;
constexpr std::uint64_t kRoundingBit = std::uint64_t{1} << 23; // the 41st significant bit

std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const auto byte : bytes) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
        text += ' ';
    }
    text.pop_back();
    return text;
}

struct ImageCase {
    const char* name;
    long double value;
    const char* bytes;
};

const ImageCase kImageCases[] = {
    {"One", 1.0L, "81 00 00 00 00 00"},
    {"Exact2125", 2.125L, "82 00 00 00 00 08"},
    {"Negative2125SetsSignBit", -2.125L, "82 00 00 00 00 88"},
    {"StartDevelopment", 114348.0L / 11000.0L, "84 CA 7E 09 53 26"},
    {"SmallestMagnitude", Value(1, -128), "01 00 00 00 00 00"},
    {"LargestMagnitude", Value((std::uint64_t{1} << 40) - 1, 127 - 40), "FF FF FF FF FF 7F"},
    {"Zero", 0.0L, "00 00 00 00 00 00"},
    {"NegativeZero", -0.0L, "00 00 00 00 00 00"},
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

struct RoundingCase {
    const char* name;
    long double value;
    long double stored;
};

// Values in [1, 2) are significand * 2^-63; the 40 kept bits end at bit 24.
const RoundingCase kRoundingCases[] = {
    {"BitsBelowTheRoundingBitPlayNoPart", Value(kLeading | (kRoundingBit - 1), -63), 1.0L},
    {"ExactHalfGoesAwayFromZeroNotToEven", Value(kLeading | kRoundingBit, -63),
     1.0L + Value(1, -39)},
    {"AboveHalfRoundsUp", Value(kLeading | (2 * kRoundingBit - 1), -63), 1.0L + Value(1, -39)},
    {"FortyBitsKeptExactly", Value(kLeading | 2 * kRoundingBit, -63), 1.0L + Value(1, -39)},
    {"NegativeHalfGoesAwayFromZero", -Value(kLeading | kRoundingBit, -63), -1.0L - Value(1, -39)},
    {"NegativeBelowHalfTruncates", -Value(kLeading | (kRoundingBit - 1), -63), -1.0L},
    {"CarryIntoExponent", Value(~std::uint64_t{0}, -63), 2.0L},
    {"CarryIntoExponentFromHalf", Value(~std::uint64_t{0} << 23, -63), 2.0L},
    {"SmallestMagnitudeKept", Value(1, -128), Value(1, -128)},
    {"RoundsUpToSmallestMagnitude", Value(~std::uint64_t{0} << 23, -128 - 64), Value(1, -128)},
    {"BelowSmallestMagnitudeStoresZero", Value(~std::uint64_t{0} << 24, -128 - 64), 0.0L},
    {"HalfTheSmallestMagnitudeStoresZero", Value(1, -129), 0.0L},
    {"DenormalStoresZero", std::numeric_limits<long double>::denorm_min(), 0.0L},
    {"NegativeBelowSmallestStoresZero", -Value(1, -129), 0.0L},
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
    std::mt19937_64 random(20240601);
    for (int exponent = -128; exponent <= 126; ++exponent) {
        for (int i = 0; i < 40; ++i) {
            const std::uint64_t significand = (random() >> 24) | (std::uint64_t{1} << 39);
            const long double value = Value(significand, exponent - 39) * (i % 2 ? -1 : 1);
            const SixByteReal stored = SixByteReal::FromExtended(value);
            ASSERT_EQ(stored.ToExtended(), value)
                << "significand " << significand << " exponent " << exponent;
            ASSERT_EQ(SixByteReal::FromBytes(stored.ToBytes()), stored);
        }
    }
}

TEST(SixByteReal, ZeroExponentReadsAsZeroWhateverTheOtherBits) {
    EXPECT_EQ(SixByteReal::FromBytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).ToExtended(), 0.0L);
    EXPECT_EQ(SixByteReal().ToExtended(), 0.0L);
}

TEST(SixByteReal, MagnitudeOfTwoTo127OrMoreOverflows) {
    const long double tooLarge[] = {
        Value(1, 127),
        -Value(1, 127),
        Value(~std::uint64_t{0} << 23, 127 - 64), // rounds up to 2^127
        -Value(~std::uint64_t{0} << 23, 127 - 64),
        Value(1, 200),
        LDBL_MAX,
    };
    for (const long double value : tooLarge) {
        try {
            SixByteReal::FromExtended(value);
            ADD_FAILURE() << "no overflow for " << static_cast<double>(value);
        } catch (const calc::EOverflow& error) {
            // The error box shows the message of the library's base class.
            const calc::Exception& base = error;
            EXPECT_STRNE(base.what(), "");
        }
    }
}

TEST(SixByteReal, NotANumberAndInfinitiesAreInvalid) {
    constexpr auto kInfinity = std::numeric_limits<long double>::infinity();
    for (const long double value :
         {std::numeric_limits<long double>::quiet_NaN(), kInfinity, -kInfinity}) {
        EXPECT_THROW(SixByteReal::FromExtended(value), calc::EInvalidOp);
    }
}

} // namespace
