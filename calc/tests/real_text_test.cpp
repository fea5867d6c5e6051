// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/development.h"
#include "calc/exceptions.h"
#include "calc/extended.h"
#include "calc/integer_text.h"
#include "calc/real_text.h"
#include "exact_decimal.h"
#include "extended_values.h"

#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <locale>
#include <random>
#include <string>

namespace {

using calc::Extended;
using calc::RealToText;
using calc_test::Negated;
using calc_test::RoundedText;
using calc_test::Value;

struct TextCase {
    const char* name;
    Extended value;
    int minWidth;
    int decimals;
    const char* text;
};

// Values that are no binary fraction come from the library's own quotient:
// only their side of the decimal half matters here.
const TextCase kTextCases[] = {
    {"EighthRoundsAwayFromZero", Value(1, -3), 3, 2, "0.13"},
    {"NegativeEighthRoundsAwayFromZero", Negated(Value(1, -3)), 3, 2, "-0.13"},
    {"HalfToIntegerGoesUpNotToEven", Value(5, -1), 0, 0, "3"},
    {"NegativeHalfToInteger", Negated(Value(5, -1)), 0, 0, "-3"},
    {"OneStepBelowEighthRoundsDown", calc_test::NextBelow(Value(1, -3)), 3, 2, "0.12"},
    {"OneStepAboveEighthRoundsUp", calc_test::NextAbove(Value(1, -3)), 3, 2, "0.13"},
    // The double nearest 1.005 lies below it: the exact binary value decides.
    {"DoubleNear1005LiesBelowHalf", Value(0x10147AE147AE14, -52), 3, 2, "1.00"},
    {"DoubleNear2675LiesBelowHalf", Value(0x15666666666666, -51), 3, 2, "2.67"},
    {"CarryAddsIntegerDigit", Extended::Quotient(999951, 10000), 3, 2, "100.00"},
    {"ZeroHasOneIntegerDigit", Extended(), 3, 2, "0.00"},
    {"NegativeZeroHasNoSign", Extended(true, 0, 0), 3, 2, "0.00"},
    {"SmallResultKeepsLeadingZero", Extended::Quotient(3, 100), 3, 2, "0.03"},
    {"NoDecimalsNoPoint", Extended::Quotient(424, 10), 0, 0, "42"},
    {"NoGroupingOfLargeIntegers", Extended::FromInteger(1234567), 3, 2, "1234567.00"},
    {"WidthPadsWithBlanksOnTheLeft", Value(3, -1), 7, 2, "   1.50"},
    {"WidthEqualToLengthAddsNothing", Value(3, -1), 4, 2, "1.50"},
    {"LongerTextIsNeverCut", Extended::Quotient(12345678, 1000), 3, 2, "12345.68"},
    {"NegativeWidthIsNoWidth", Value(3, -1), -4, 1, "1.5"},
    {"LargeIntegerPastSixtyFourBits", Value(1, 70), 3, 2, "1180591620717411303424.00"},
    {"HalfInTheThirtiethDecimal", Value(1, -31), 3, 30, "0.000000000465661287307739257813"},
    {"TinyNegativeKeepsItsSign", Negated(calc_test::kSmallestDenormal), 3, 2, "-0.00"},
};

class RealText : public testing::TestWithParam<TextCase> {};

TEST_P(RealText, MatchesTable) {
    const TextCase& c = GetParam();
    EXPECT_EQ(RealToText(c.value, c.minWidth, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, RealText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random values and decimals, across both ways the text is made: within
// 64-bit reach and past it (huge and tiny values, more than 19 decimals).
TEST(RealToText, MatchesExactDecimalExpansion) {
    std::mt19937_64 random(1893);
    for (int i = 0; i < 20000; ++i) {
        // Short significands too, as stored results have, to reach the 64-bit way.
        const std::uint64_t significand =
            (random() | calc_test::kLeadingBit) &
            (i % 4 == 0 ? ~std::uint64_t{0} << 24 : ~std::uint64_t{0});
        const int exponent = static_cast<int>(random() % 281) - 140;
        const int decimals = static_cast<int>(random() % 31);
        const Extended value(i % 2 != 0, static_cast<std::uint16_t>(exponent + Extended::kBias),
                             significand);
        ASSERT_EQ(RealToText(value, 0, decimals), RoundedText(value, decimals))
            << "significand " << significand << " exponent " << exponent;
    }
}

TEST(RealToText, MatchesExactDecimalExpansionNearPathLimits) {
    const Extended limits[] = {
        calc_test::kLargest,
        calc_test::kSmallestNormal,
        calc_test::kSmallestDenormal,
        Value(1, 63),
        Value(1, 64),
        Value(1, -62),
        Value(1, -63),
        Value(1, -64),
        Value(1, -65),
        Value(0xFFFF'FFFF'FFFF'FFFF / 100, 0), // the largest that takes 2 decimals in 64 bits
    };
    for (const Extended& limit : limits) {
        for (const Extended& value :
             {calc_test::NextBelow(limit), limit, calc_test::NextAbove(limit), Negated(limit)}) {
            for (const int decimals : {0, 2, 19, 20, 30}) {
                EXPECT_EQ(RealToText(value, 0, decimals), RoundedText(value, decimals))
                    << testing::PrintToString(value) << " with " << decimals << " decimals";
            }
        }
    }
}

// A binary value lies halfway between two multiples of 10^-d exactly when it
// is an odd multiple of 2^-(d+1).
TEST(RealToText, ExactHalvesGoAwayFromZeroAtEveryPrecision) {
    std::mt19937_64 random(77);
    for (int decimals = 0; decimals <= 30; ++decimals) {
        for (int i = 0; i < 50; ++i) {
            const std::uint64_t odd = (random() >> 20) | 1;
            const Extended half =
                i % 2 != 0 ? Negated(Value(odd, -(decimals + 1))) : Value(odd, -(decimals + 1));
            ASSERT_EQ(RealToText(half, 0, decimals), RoundedText(half, decimals))
                << odd << " / 2^" << decimals + 1;
        }
    }
}

TEST(RealToText, NotANumberInfinitiesAndUnnormalsAreInvalid) {
    for (const Extended& value : {calc_test::kQuietNaN, calc_test::kInfinity,
                                  Negated(calc_test::kInfinity), calc_test::kUnnormal}) {
        EXPECT_THROW(RealToText(value, 3, 2), calc::EInvalidOp) << testing::PrintToString(value);
    }
}

// Decimal comma and grouped thousands, as a French locale writes numbers.
class FrenchPunctuation : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

// For one test, a French global C++ locale and, where the machine has one, the
// French locale of the C library; puts the previous ones back.
class FrenchLocales {
public:
    FrenchLocales()
        : previousC_(std::setlocale(LC_ALL, nullptr)),
          previous_(
              std::locale::global(std::locale(std::locale::classic(), new FrenchPunctuation))) {}
    ~FrenchLocales() {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    FrenchLocales(const FrenchLocales&) = delete;
    FrenchLocales& operator=(const FrenchLocales&) = delete;

    // Only setlocale here: glibc's newlocale, behind std::locale("fr_FR.UTF-8"),
    // leaks its search path when LOCPATH is set.
    bool SetCLocale() { return std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr; }

private:
    std::string previousC_;
    std::locale previous_;
};

void ExpectTextsIgnoreLocale() {
    EXPECT_EQ(RealToText(Value(2469, -1), 3, 2), "1234.50");
    EXPECT_EQ(calc::DevelopmentText(52, 2199, 11), "10.40 m");
    EXPECT_EQ(calc::SpeedText(60, 52, 2199, 11), "37.42 km/h");
    EXPECT_EQ(calc::IntegerToText(-2199), "-2199");
}

TEST(LocaleIndependence, FullStopUnderGlobalCxxLocaleWithDecimalComma) {
    const FrenchLocales french;
    ExpectTextsIgnoreLocale();
}

// The tests' CMake set-up compiles fr_FR.UTF-8 into the build tree (LOCPATH).
TEST(LocaleIndependence, FullStopUnderFrenchCLocale) {
    FrenchLocales french;
    if (!french.SetCLocale()) {
        GTEST_SKIP() << "no fr_FR.UTF-8 locale on this machine";
    }
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    ExpectTextsIgnoreLocale();
}

} // namespace
