// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/development.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// Every combination of the spinners' ranges, checked against the rule that
// defines each result text, worked out in integers alone: round the exact
// quotient to the nearest number with 40 significant bits, then round that to
// hundredths, an exact half away from zero in both steps.

namespace {

struct Reference {
    std::uint64_t hundredths; // the value the text shows, in hundredths
    bool half;                // the exact quotient lies halfway between two hundredths
    bool shownRoundedDown;    // ... and the text shows the lower one
};

// Within the spinners' ranges the dividend lies below 2^29 and the divisor
// below 2^23, so every step fits in 64 bits.
Reference ReferenceRule(std::uint64_t dividend, std::uint64_t divisor) {
    // Scale the quotient by 2^k into [2^39, 2^40). Every quotient here is
    // below 2^10, so k stays above 28; the scaled dividend stays below
    // divisor * 2^40 < 2^63.
    int k = 39 + std::bit_width(divisor) - std::bit_width(dividend);
    if ((dividend << k) < (divisor << 39)) {
        ++k;
    }
    // Nearest integer to dividend * 2^k / divisor, a half upward: the 40 bits,
    // possibly carried to 2^40.
    const std::uint64_t twice = (dividend << (k + 1)) / divisor;
    const std::uint64_t significand = (twice + 1) >> 1;
    // significand / 2^k to hundredths, a half upward.
    const std::uint64_t hundredths = (significand * 100 + (std::uint64_t{1} << (k - 1))) >> k;

    Reference result{hundredths, false, false};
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

constexpr std::size_t kMismatchesShown = 20;

struct Tally {
    std::uint64_t combinations = 0;
    std::uint64_t halves = 0;
    std::uint64_t shownRoundedDown = 0;
    std::uint64_t mismatches = 0;
    std::vector<std::string> shown; // the first mismatches, described

    // `inputs` describes the combination, called only for a mismatch shown.
    template <typename Inputs>
    void Check(const std::string& text, std::uint64_t dividend, std::uint64_t divisor,
               std::string_view unit, Inputs inputs) {
        const Reference reference = ReferenceRule(dividend, divisor);
        char buffer[32];
        const std::string_view expectedText = ExpectedText(reference.hundredths, unit, buffer);
        ++combinations;
        halves += reference.half;
        shownRoundedDown += reference.shownRoundedDown;
        if (text == expectedText) {
            return;
        }
        ++mismatches;
        if (shown.size() < kMismatchesShown) {
            shown.push_back(inputs() + ": " + text + " instead of " + std::string(expectedText));
        }
    }

    void Add(const Tally& other) {
        combinations += other.combinations;
        halves += other.halves;
        shownRoundedDown += other.shownRoundedDown;
        mismatches += other.mismatches;
        for (const auto& mismatch : other.shown) {
            if (shown.size() < kMismatchesShown) {
                shown.push_back(mismatch);
            }
        }
    }
};

// Runs check(cog, chainring, tally) for every pair of the two ranges, the
// pairs shared out among all cores, and merges the tallies.
template <typename Check> Tally ForEveryCogAndChainring(Check check) {
    constexpr int kCogs = 50 - 5 + 1;
    constexpr int kChainrings = 70 - 5 + 1;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<Tally> tallies(threads);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Counted on the worker's own stack: tallies side by side in one
            // vector share cache lines, and the cores would fight over them.
            Tally tally;
            for (int pair = next++; pair < kCogs * kChainrings; pair = next++) {
                check(static_cast<std::int16_t>(5 + pair / kChainrings),
                      static_cast<std::int16_t>(5 + pair % kChainrings), tally);
            }
            tallies[t] = std::move(tally);
        });
    }
    Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.Add(tallies[t]);
    }
    for (const auto& mismatch : total.shown) {
        ADD_FAILURE() << mismatch;
    }
    return total;
}

std::string Inputs(int cog, int chainring, int circumference) {
    return "cog " + std::to_string(cog) + ", chainring " + std::to_string(chainring) +
           ", circumference " + std::to_string(circumference);
}

TEST(Exhaustive, DevelopmentOfEveryCombination) {
    const Tally tally =
        ForEveryCogAndChainring([](std::int16_t cog, std::int16_t chainring, Tally& tally) {
            for (std::int16_t circumference = 314; circumference <= 3142; ++circumference) {
                const std::string text = calc::DevelopmentText(chainring, circumference, cog);
                const auto dividend = static_cast<std::uint64_t>(chainring * circumference);
                const auto divisor = static_cast<std::uint64_t>(cog * 1000);
                tally.Check(text, dividend, divisor, " m",
                            [&] { return Inputs(cog, chainring, circumference); });
            }
        });
    EXPECT_EQ(tally.mismatches, 0u);
    EXPECT_EQ(tally.combinations, 8'588'844u);
    EXPECT_EQ(tally.halves, 130'377u);
    EXPECT_EQ(tally.shownRoundedDown, 62'912u);
}

TEST(Exhaustive, SpeedOfEveryCombination) {
    const Tally tally =
        ForEveryCogAndChainring([](std::int16_t cog, std::int16_t chainring, Tally& tally) {
            for (std::int16_t circumference = 314; circumference <= 3142; ++circumference) {
                for (std::int16_t cadence = 10; cadence <= 200; ++cadence) {
                    const std::string text =
                        calc::SpeedText(cadence, chainring, circumference, cog);
                    const auto dividend =
                        static_cast<std::uint64_t>(cadence * 6 * chainring * circumference);
                    const auto divisor = static_cast<std::uint64_t>(cog * 100000);
                    tally.Check(text, dividend, divisor, " km/h", [&] {
                        return Inputs(cog, chainring, circumference) + ", cadence " +
                               std::to_string(cadence);
                    });
                }
            }
        });
    EXPECT_EQ(tally.mismatches, 0u);
    EXPECT_EQ(tally.combinations, 1'640'469'204u);
    EXPECT_EQ(tally.halves, 4'363'195u);
    EXPECT_EQ(tally.shownRoundedDown, 2'081'159u);
}

} // namespace
