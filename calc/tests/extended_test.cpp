// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended.h"
#include "calc/unsigned128.h"
#include "extended_values.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using calc::Extended;

// Checks quotients of 64-bit integers stored as Extended values, the conversion of single integers
// and the full 128-bit product. Random quotients are compared with ReferenceQuotient, a slow
// bit-by-bit division that shares nothing with Extended::Quotient but the type that holds the
// answer. The reference needs two non-zero operands, so quotients with a zero on either side are
// stated in a table, next to the extreme integers that the random draw cannot reach.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The quotient by schoolbook division, one bit a step: the integer part,
// then fraction bits until 64 significant bits and the one to round on are
// known; the remainder tells whether anything lies below.
Extended ReferenceQuotient(std::int64_t dividend, std::int64_t divisor) {
    // The magnitude is negated in unsigned arithmetic, because -kMin does not fit in int64_t: 0 -
    // 2^63 wraps to 2^63, the right value.
    const std::uint64_t n =
        dividend < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(dividend) : dividend;
    const std::uint64_t d =
        divisor < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(divisor) : divisor;
    std::uint64_t significand = n / d;
    std::uint64_t rest = n % d; // below d, at most 2^63: doubling it cannot overflow
    int bits = std::bit_width(significand);
    int exponent = 0; // of the last bit taken
    bool roundBit = false;
    // The loop is left by the break: once 64 bits are held, one more step takes the round bit and
    // keeps it out of the significand.
    while (bits < 65) {
        rest *= 2;
        const bool bit = rest >= d;
        rest -= bit ? d : 0;
        --exponent;
        if (bits == 64) {
            roundBit = bit;
            break;
        }
        significand = significand << 1 | bit;
        // Leading zeros do not count as significant bits, but each still lowers the exponent. For
        // 1/3 the first step gives 0 and the second gives 1, so the leading bit has weight 2^-2.
        bits += significand != 0 ? 1 : 0;
    }
    if (bits < 64) { // an exact integer of fewer bits
        significand <<= 64 - bits;
        exponent -= 64 - bits;
    } else {
        ++exponent; // the round bit was taken past the 64
    }
    // Nearest, ties to even: a set round bit rounds up if something lies below it or the last bit
    // is odd. The increment comes last so that it runs only when rounding up; all ones then wrap
    // to 0, which stands for 2^64 and is stored as the leading bit with the next exponent.
    if (roundBit && (rest != 0 || (significand & 1) != 0) && ++significand == 0) {
        significand = calc_test::kLeadingBit;
        ++exponent;
    }
    // The exponent so far belongs to the last bit, and the leading bit lies 63 places higher. For
    // 1/3 that is -65 + 63 = -2, stored as 0x3FFD.
    return Extended((dividend < 0) != (divisor < 0),
                    static_cast<std::uint16_t>(exponent + 63 + Extended::kBias), significand);
}

TEST(ExtendedQuotient, MatchesSchoolbookDivision) {
    // The fixed seed repeats the same operands on every run, so a reported pair can be studied
    // again.
    std::mt19937_64 random(355113);
    const auto operand = [&] {
        // Every width, so that short and long divisions both occur.
        const std::uint64_t magnitude = random() >> (random() % 64);
        // Dropping one bit keeps the magnitude below 2^63, so the cast and the negation cannot
        // overflow.
        const auto value = static_cast<std::int64_t>(magnitude >> 1);
        return random() % 2 != 0 ? -value : value;
    };
    for (int i = 0; i < 200000; ++i) {
        const std::int64_t dividend = operand();
        const std::int64_t divisor = operand();
        // With a zero dividend the reference would wait for ever for its first significant bit,
        // and with a zero divisor it would divide by zero.
        if (dividend == 0 || divisor == 0) {
            continue;
        }
        ASSERT_EQ(Extended::Quotient(dividend, divisor), ReferenceQuotient(dividend, divisor))
            << dividend << " / " << divisor;
    }
}

struct QuotientCase {
    const char* name;
    std::int64_t dividend;
    std::int64_t divisor;
    Extended quotient;
};

// After 64 bits the pattern of 1/3 goes on with 10 and rounds up, that of 1/7 with 00 and rounds
// down. kMax has 63 bits, hence its shift by one and the exponent 62.
const QuotientCase kQuotientCases[] = {
    {"OneThirdRoundsUp", 1, 3, Extended(false, 0x3FFD, 0xAAAA'AAAA'AAAA'AAAB)},
    {"OneSeventhRoundsDown", 1, 7, Extended(false, 0x3FFC, 0x9249'2492'4924'9249)},
    {"NegativeTwoThirds", -2, 3, Extended(true, 0x3FFE, 0xAAAA'AAAA'AAAA'AAAB)},
    {"ExactInteger", 114345, 11, calc_test::Value(10395, 0)},
    {"SmallestByLargest", 1, kMin, Extended(true, 0x3FFF - 63, calc_test::kLeadingBit)},
    {"LargestBySmallest", kMin, 1, Extended(true, 0x3FFF + 63, calc_test::kLeadingBit)},
    {"LargestByItself", kMin, kMin, calc_test::Value(1, 0)},
    {"AllBitsByOne", kMax, 1, Extended(false, 0x3FFF + 62, ~std::uint64_t{0} << 1)},
    {"ZeroBySomething", 0, 7, Extended()},
    {"ZeroByNegativeIsNegativeZero", 0, -7, Extended(true, 0, 0)},
    {"ByZeroIsInfinity", 5, 0, calc_test::kInfinity},
    {"NegativeByZeroIsNegativeInfinity", -5, 0, calc_test::Negated(calc_test::kInfinity)},
    {"ZeroByZeroIsTheDefaultNaN", 0, 0, calc_test::Negated(calc_test::kQuietNaN)},
};

class ExtendedQuotientCase : public testing::TestWithParam<QuotientCase> {};

TEST_P(ExtendedQuotientCase, IsTheNearestValue) {
    const QuotientCase& c = GetParam();
    // The NaN row needs an == that finds two identical NaNs equal, unlike that of the built-in
    // floating types.
    EXPECT_EQ(Extended::Quotient(c.dividend, c.divisor), c.quotient);
}

INSTANTIATE_TEST_SUITE_P(Table, ExtendedQuotientCase, testing::ValuesIn(kQuotientCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 64-bit significand holds the magnitude of any int64_t, 2^63 included, so nothing is rounded
// here.
TEST(ExtendedFromInteger, IsExactAtBothEnds) {
    EXPECT_EQ(Extended::FromInteger(0), Extended());
    EXPECT_EQ(Extended::FromInteger(-1), calc_test::Negated(calc_test::Value(1, 0)));
    EXPECT_EQ(Extended::FromInteger(kMax), Extended(false, 0x3FFF + 62, ~std::uint64_t{0} << 1));
    EXPECT_EQ(Extended::FromInteger(kMin), Extended(true, 0x3FFF + 63, calc_test::kLeadingBit));
}

TEST(WideProduct, KeepsEveryBit) {
    using calc::detail::Unsigned128;
    using calc::detail::WideProduct;
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    EXPECT_EQ(WideProduct(kAll, kAll), (Unsigned128{kAll - 1, 1})); // (2^64 - 1)^2
    EXPECT_EQ(WideProduct(std::uint64_t{1} << 63, 2), (Unsigned128{1, 0}));
    EXPECT_EQ(WideProduct(0xFFFF'FFFF, 0xFFFF'FFFF), (Unsigned128{0, 0xFFFF'FFFE'0000'0001}));
    // (2^32 + 1)^2 = 2^64 + 2^33 + 1: the two cross products of the 32-bit halves make up the
    // 2^33, and the high word comes first.
    EXPECT_EQ(WideProduct(0x1'0000'0001, 0x1'0000'0001), (Unsigned128{1, 0x2'0000'0001}));
}

} // namespace
