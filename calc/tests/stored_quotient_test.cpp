// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub_presets.h"
#include "calc/hub_ratio.h"
#include "calc/stored_quotient.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// StoredQuotientText takes an integer shortcut wherever it can prove the text
// is the one the extended value and the six-byte real give; these tests hold
// it to the step-by-step emulation, most of all at and around exact halves,
// where the two roundings differ.

namespace {

// A fixed sequence, so that a mismatch can be replayed.
class Sequence {
public:
    std::uint64_t Next() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return state_ >> 11; // 53 bits
    }
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
    // A number of at most `bits` bits, 1 to 64, drawn from two draws.
    std::uint64_t Bits(int bits) { return ((Next() << 11) ^ Next()) >> (64 - bits); }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1Du;
};

std::string Describe(std::int64_t dividend, std::int64_t divisor) {
    return std::to_string(dividend) + " / " + std::to_string(divisor);
}

// How many of `cases` differ from the emulation; the first few are reported.
template <typename Cases> int Mismatches(const Cases& cases) {
    int mismatches = 0;
    for (const auto& [dividend, divisor] : cases) {
        const std::string shown = calc::StoredQuotientText(dividend, divisor);
        const std::string emulated = calc::EmulatedQuotientText(dividend, divisor);
        if (shown != emulated && ++mismatches <= 5) {
            ADD_FAILURE() << Describe(dividend, divisor) << ": " << shown << ", emulated "
                          << emulated;
        }
    }
    return mismatches;
}

using Cases = std::vector<std::pair<std::int64_t, std::int64_t>>;

TEST(StoredQuotient, MatchesEmulationOnSignsZeroAndExtremes) {
    constexpr std::int64_t kMax = INT64_MAX;
    const Cases cases = {{0, 7},
                         {-1, 8},
                         {-17000, 8000},
                         {1, 1},
                         {1, 3},
                         {5, 1000},
                         {1, 200},
                         {3, 200},
                         {kMax, 1},
                         {kMax / 100, 3},
                         {kMax / 100 + 1, 3},
                         {kMax, kMax},
                         {1, kMax},
                         {kMax / 100, int64_t{1} << 61},
                         {7, (int64_t{1} << 61) + 1}};
    EXPECT_EQ(Mismatches(cases), 0);
}

// Exact halves are 200 × n = (2k + 1) × d: with d = 200 × m, n = (2k + 1) × m.
// Their neighbours n ± j lie within j ÷ 2m hundredths of the half, nearer than
// the stored value's error once m is large: the shortcut must leave all of
// them to the emulation, and keep those just far enough away.
TEST(StoredQuotient, MatchesEmulationAtAndAroundExactHalves) {
    Sequence sequence;
    Cases cases;
    // n stays below 2^60, 200 × m below 2^53.
    for (int shift = 0; shift <= 44; ++shift) {
        for (int draw = 0; draw < 40; ++draw) {
            const auto m = static_cast<std::int64_t>((std::uint64_t{1} << shift) +
                                                     sequence.Below(std::uint64_t{1} << shift));
            const auto k = static_cast<std::int64_t>(sequence.Below(std::uint64_t{1} << 14));
            for (std::int64_t j = -3; j <= 3; ++j) {
                const std::int64_t n = (2 * k + 1) * m + j;
                if (n > 0) {
                    cases.emplace_back(n, 200 * m);
                }
            }
        }
    }
    EXPECT_EQ(Mismatches(cases), 0);
}

// Quotients of every size, from terms of every width.
TEST(StoredQuotient, MatchesEmulationOnTermsOfEveryWidth) {
    Sequence sequence;
    Cases cases;
    for (int dividendBits = 1; dividendBits <= 57; ++dividendBits) {
        for (int divisorBits = 1; divisorBits <= 53; divisorBits += 2) {
            for (int draw = 0; draw < 20; ++draw) {
                const auto n = static_cast<std::int64_t>(sequence.Bits(dividendBits)) | 1;
                const auto d = static_cast<std::int64_t>(sequence.Bits(divisorBits)) | 1;
                cases.emplace_back(n, d);
            }
        }
    }
    EXPECT_EQ(Mismatches(cases), 0);
}

// The developments and speeds of every hub preset's gears, as the gear table
// asks for them: rings, sprockets, wheels and cadences over their ranges.
TEST(StoredQuotient, MatchesEmulationOnHubGears) {
    Cases cases;
    for (const calc::HubPreset& preset : calc::HubPresets()) {
        for (std::string_view text : preset.ratios) {
            const calc::Fraction hub = *calc::ParseRatioText(text);
            for (int ring = 20; ring <= 60; ring += 4) {
                for (int cog = 9; cog <= 36; cog += 3) {
                    for (int circumference = 1000; circumference <= 3100; circumference += 263) {
                        const std::int64_t driving = ring * hub.numerator * circumference;
                        const std::int64_t driven = cog * hub.denominator;
                        cases.emplace_back(driving, driven * 1000);
                        for (int cadence = 10; cadence <= 200; cadence += 19) {
                            cases.emplace_back(cadence * 6 * driving, driven * 100000);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(Mismatches(cases), 0);
}

} // namespace
