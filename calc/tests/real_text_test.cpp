#include "calc/development.h"
#include "calc/exceptions.h"
#include "calc/integer_text.h"
#include "calc/real_text.h"
#include "exact_decimal.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <random>
#include <string>

namespace {

using calc::RealToText;
using calc_test::RoundedText;

struct TextCase {
    const char* name;
    long double value;
    int minWidth;
    int decimals;
    const char* text;
};

const TextCase kTextCases[] = {
    {"EighthRoundsAwayFromZero", 0.125L, 3, 2, "0.13"},
    {"NegativeEighthRoundsAwayFromZero", -0.125L, 3, 2, "-0.13"},
    {"HalfToIntegerGoesUpNotToEven", 2.5L, 0, 0, "3"},
    {"NegativeHalfToInteger", -2.5L, 0, 0, "-3"},
    {"OneStepBelowEighthRoundsDown", std::nextafter(0.125L, 0.0L), 3, 2, "0.12"},
    {"OneStepAboveEighthRoundsUp", std::nextafter(0.125L, 1.0L), 3, 2, "0.13"},
    // The double nearest 1.005 lies below it: the exact binary value decides.
    {"DoubleNear1005LiesBelowHalf", static_cast<long double>(1.005), 3, 2, "1.00"},
    {"DoubleNear2675LiesBelowHalf", static_cast<long double>(2.675), 3, 2, "2.67"},
    {"CarryAddsIntegerDigit", 99.9951L, 3, 2, "100.00"},
    {"ZeroHasOneIntegerDigit", 0.0L, 3, 2, "0.00"},
    {"NegativeZeroHasNoSign", -0.0L, 3, 2, "0.00"},
    {"SmallResultKeepsLeadingZero", 0.03L, 3, 2, "0.03"},
    {"NoDecimalsNoPoint", 42.4L, 0, 0, "42"},
    {"NoGroupingOfLargeIntegers", 1234567.0L, 3, 2, "1234567.00"},
    {"WidthPadsWithBlanksOnTheLeft", 1.5L, 7, 2, "   1.50"},
    {"WidthEqualToLengthAddsNothing", 1.5L, 4, 2, "1.50"},
    {"LongerTextIsNeverCut", 12345.678L, 3, 2, "12345.68"},
    {"NegativeWidthIsNoWidth", 1.5L, -4, 1, "1.5"},
    {"LargeIntegerPastSixtyFourBits", std::ldexp(1.0L, 70), 3, 2, "1180591620717411303424.00"},
    {"HalfInTheThirtiethDecimal", std::ldexp(1.0L, -31), 3, 30, "0.000000000465661287307739257813"},
};

class RealText : public testing::TestWithParam<TextCase> {};

TEST_P(RealText, MatchesTable) {
    const TextCase& c = GetParam();
    EXPECT_EQ(RealToText(c.value, c.minWidth, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, RealText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random values and decimals, across both ways the text is made: within
// 128-bit reach and past it (huge and tiny values, more than 19 decimals).
TEST(RealToText, MatchesExactDecimalExpansion) {
    std::mt19937_64 random(1893);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const int exponent = static_cast<int>(random() % 281) - 140;
        const int decimals = static_cast<int>(random() % 31);
        const long double value =
            std::ldexp(static_cast<long double>(significand), exponent - 63) * (i % 2 ? -1 : 1);
        ASSERT_EQ(RealToText(value, 0, decimals), RoundedText(value, decimals))
            << "significand " << significand << " exponent " << exponent;
    }
}

TEST(RealToText, MatchesExactDecimalExpansionNearPathLimits) {
    const long double limits[] = {
        LDBL_MAX,
        LDBL_MIN,
        std::numeric_limits<long double>::denorm_min(),
        std::ldexp(1.0L, 63),
        std::ldexp(1.0L, 64),
        std::ldexp(1.0L, -62),
        std::ldexp(1.0L, -63),
        std::ldexp(1.0L, -64),
    };
    for (const long double limit : limits) {
        for (const long double value :
             {std::nextafter(limit, 0.0L), limit, std::nextafter(limit, LDBL_MAX), -limit}) {
            for (const int decimals : {0, 2, 19, 20, 30}) {
                EXPECT_EQ(RealToText(value, 0, decimals), RoundedText(value, decimals))
                    << static_cast<double>(value) << " with " << decimals << " decimals";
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
            const long double half =
                std::ldexp(static_cast<long double>(odd), -(decimals + 1)) * (i % 2 ? -1 : 1);
            ASSERT_EQ(RealToText(half, 0, decimals), RoundedText(half, decimals))
                << odd << " / 2^" << decimals + 1;
        }
    }
}

TEST(RealToText, NotANumberAndInfinitiesAreInvalid) {
    constexpr auto kInfinity = std::numeric_limits<long double>::infinity();
    for (const long double value :
         {std::numeric_limits<long double>::quiet_NaN(), kInfinity, -kInfinity}) {
        EXPECT_THROW(RealToText(value, 3, 2), calc::EInvalidOp);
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
    EXPECT_EQ(RealToText(1234.5L, 3, 2), "1234.50");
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
