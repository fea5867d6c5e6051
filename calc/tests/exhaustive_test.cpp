#include "calc/development.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

// Every combination of the spinners' ranges, checked against the rule that
// defines each result text, worked out in integers alone: round the exact
// quotient to the nearest number with 40 significant bits, then round that to
// hundredths, an exact half away from zero in both steps.

namespace {

__extension__ using UInt128 = unsigned __int128;

struct Reference {
    std::uint64_t hundredths; // the value the text shows, in hundredths
    bool half;                // the exact quotient lies halfway between two hundredths
    bool shownRoundedDown;    // ... and the text shows the lower one
};

Reference ReferenceRule(std::uint64_t dividend, std::uint64_t divisor) {
    // Scale the quotient by 2^k into [2^39, 2^40). Every quotient here is
    // below 2^10, so k stays above 28.
    int k = 39 + std::bit_width(divisor) - std::bit_width(dividend);
    if ((UInt128{dividend} << k) < (UInt128{divisor} << 39)) {
        ++k;
    }
    // Nearest integer to dividend * 2^k / divisor, a half upward: the 40 bits,
    // possibly carried to 2^40.
    const UInt128 twice = (UInt128{dividend} << (k + 1)) / divisor;
    const UInt128 significand = (twice + 1) >> 1;
    // significand / 2^k to hundredths, a half upward.
    const UInt128 hundredths = (significand * 100 + (UInt128{1} << (k - 1))) >> k;

    Reference result{static_cast<std::uint64_t>(hundredths), false, false};
    const std::uint64_t twoHundredTimes = 200 * dividend;
    if (twoHundredTimes % divisor == 0 && (twoHundredTimes / divisor) % 2 == 1) {
        result.half = true;
        result.shownRoundedDown = result.hundredths == 100 * dividend / divisor;
    }
    return result;
}

// «12.34» and the unit, into a buffer: the expected text costs no allocation.
std::string_view ExpectedText(std::uint64_t hundredths, std::string_view unit, char (&buffer)[32]) {
    char* end = buffer + sizeof buffer - unit.size();
    unit.copy(end, unit.size());
    char* begin = end;
    *--begin = static_cast<char>('0' + hundredths % 10);
    *--begin = static_cast<char>('0' + hundredths / 10 % 10);
    *--begin = '.';
    std::uint64_t units = hundredths / 100;
    do {
        *--begin = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    return {begin, static_cast<std::size_t>(buffer + sizeof buffer - begin)};
}

struct Tally {
    std::uint64_t combinations = 0;
    std::uint64_t halves = 0;
    std::uint64_t shownRoundedDown = 0;
    std::uint64_t mismatches = 0;
    std::string expected; // of the last mismatch

    bool Matches(const std::string& text, std::uint64_t dividend, std::uint64_t divisor,
                 std::string_view unit) {
        const Reference reference = ReferenceRule(dividend, divisor);
        char buffer[32];
        const std::string_view expectedText = ExpectedText(reference.hundredths, unit, buffer);
        ++combinations;
        halves += reference.half;
        shownRoundedDown += reference.shownRoundedDown;
        if (text == expectedText) {
            return true;
        }
        ++mismatches;
        expected = expectedText;
        return false;
    }
};

constexpr std::uint64_t kMismatchesShown = 20;

TEST(Exhaustive, DevelopmentOfEveryCombination) {
    Tally tally;
    for (std::int16_t cog = 5; cog <= 50; ++cog) {
        for (std::int16_t chainring = 5; chainring <= 70; ++chainring) {
            for (std::int16_t circumference = 314; circumference <= 3142; ++circumference) {
                const std::string text = calc::DevelopmentText(chainring, circumference, cog);
                const auto dividend = static_cast<std::uint64_t>(chainring * circumference);
                const auto divisor = static_cast<std::uint64_t>(cog * 1000);
                if (!tally.Matches(text, dividend, divisor, " m") &&
                    tally.mismatches <= kMismatchesShown) {
                    ADD_FAILURE() << "cog " << cog << ", chainring " << chainring
                                  << ", circumference " << circumference << ": " << text
                                  << " instead of " << tally.expected;
                }
            }
        }
    }
    EXPECT_EQ(tally.mismatches, 0u);
    EXPECT_EQ(tally.combinations, 8'588'844u);
    EXPECT_EQ(tally.halves, 130'377u);
    EXPECT_EQ(tally.shownRoundedDown, 62'912u);
}

TEST(Exhaustive, SpeedOfEveryCombination) {
    Tally tally;
    for (std::int16_t cog = 5; cog <= 50; ++cog) {
        for (std::int16_t chainring = 5; chainring <= 70; ++chainring) {
            for (std::int16_t circumference = 314; circumference <= 3142; ++circumference) {
                for (std::int16_t cadence = 10; cadence <= 200; ++cadence) {
                    const std::string text =
                        calc::SpeedText(cadence, chainring, circumference, cog);
                    const auto dividend =
                        static_cast<std::uint64_t>(cadence * 6 * chainring * circumference);
                    const auto divisor = static_cast<std::uint64_t>(cog * 100000);
                    if (!tally.Matches(text, dividend, divisor, " km/h") &&
                        tally.mismatches <= kMismatchesShown) {
                        ADD_FAILURE()
                            << "cog " << cog << ", chainring " << chainring << ", circumference "
                            << circumference << ", cadence " << cadence << ": " << text
                            << " instead of " << tally.expected;
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.mismatches, 0u);
    EXPECT_EQ(tally.combinations, 1'640'469'204u);
    EXPECT_EQ(tally.halves, 4'363'195u);
    EXPECT_EQ(tally.shownRoundedDown, 2'081'159u);
}

} // namespace
