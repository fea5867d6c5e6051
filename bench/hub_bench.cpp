// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact measures of a large hub setup, three rings by fourteen cogs
// through a fourteen-speed hub (588 gears), and the comparison of two such
// setups gear by gear: what one edit and one comparison cost in the core,
// before any drawing.

#include "calc/cadence_tools.h"
#include "calc/chain_angle.h"
#include "calc/hub_measures.h"
#include "calc/hub_presets.h"
#include "calc/hub_ratio.h"
#include "calc/nearest_gear.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Times the exact gear arithmetic on setups built before the timed loops. LargeSetup makes a setup
// and Developments flattens it into one list of fractions. The two comparison benchmarks work on
// the same pair of lists, so they differ only in how the nearest gears are found. The lengths of
// the texts are added up and the sum is handed to the benchmark library, which keeps the compiler
// from dropping the work.
struct Setup {
    std::vector<int> rings;
    std::vector<int> cogs; // increasing
    std::vector<calc::Fraction> hub;
    int circumference;
};

// The shift adds the same number of teeth to every ring: 2 gives 28, 38 and 50, so that the second
// setup is not a copy of the first.
Setup LargeSetup(int ringShift) {
    Setup setup{{26 + ringShift, 36 + ringShift, 48 + ringShift},
                {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28, 31, 34},
                {},
                2155};
    // The preset and each of its ratio texts are dereferenced directly, so the name must be a
    // known one and every text must parse.
    for (std::string_view text : calc::FindHubPreset("rohloff-14")->ratios) {
        setup.hub.push_back(*calc::ParseRatioText(text));
    }
    return setup;
}

// The order is ring, then cog, then hub gear. With 14 cogs and 14 hub gears, ring 1, cog 2, gear 3
// lands at (1 × 14 + 2) × 14 + 3 = 227, and the list holds 3 × 14 × 14 = 588 entries.
std::vector<calc::Fraction> Developments(const Setup& setup) {
    std::vector<calc::Fraction> developments;
    for (int ring : setup.rings) {
        for (int cog : setup.cogs) {
            for (const calc::Fraction& gear : setup.hub) {
                developments.push_back(
                    calc::ExactDevelopment({ring, cog, gear}, setup.circumference));
            }
        }
    }
    return developments;
}

// Every text of every row, as the table and the CSV show them.
void BM_AllMeasuresOf588Gears(benchmark::State& state) {
    const Setup setup = LargeSetup(0);
    const calc::Chainline frame{435, 435, 4300, 65, 39, 26};
    for (auto _ : state) {
        std::size_t characters = 0;
        for (std::size_t r = 0; r < setup.rings.size(); ++r) {
            for (std::size_t c = 0; c < setup.cogs.size(); ++c) {
                // Cogs are stored smallest first, but a chain position counts them from the
                // largest: c = 0 (11 teeth) becomes 13 and c = 13 (34 teeth) becomes 0. The 3, 13
                // and 14 follow the lists in LargeSetup and must change with them.
                const calc::ChainPosition at{static_cast<int>(r), 3, static_cast<int>(13 - c), 14};
                characters += calc::ChainAngleText(frame, at).size();
                characters += calc::ChainTooAskew(frame, at) ? 1 : 0;
                // The chain angle depends on the ring and the cog alone, so it is worked out 42
                // times above, and only what follows runs for each hub gear.
                for (std::size_t g = 0; g < setup.hub.size(); ++g) {
                    const calc::HubGear gear{setup.rings[r], setup.cogs[c], setup.hub[g]};
                    characters += calc::HubDevelopmentText(gear, setup.circumference).size();
                    for (int cadence : {90, 80, 100}) {
                        characters += calc::HubSpeedText(gear, setup.circumference, cadence).size();
                    }
                    characters += calc::HubRatioText(gear).size();
                    characters += calc::HubGearInchesText(gear, 686).size();
                    characters += calc::HubGainRatioText(gear, 686, 1725).size();
                    // A step needs a previous hub gear, so the first one has none: 13 steps for
                    // each pair of ring and cog.
                    if (g > 0) {
                        characters +=
                            calc::HubStepPercentText(setup.hub[g], setup.hub[g - 1]).size();
                    }
                    // The target speed is in tenths, so 250 is 25 km/h. The cadence is a number,
                    // not a text, and is added as it is to keep it in use.
                    characters += static_cast<std::size_t>(calc::CadenceAtSpeed(
                        250, calc::ExactDevelopment(gear, setup.circumference)));
                }
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_AllMeasuresOf588Gears)->Unit(benchmark::kMicrosecond);

// For each of A's 588 gears, the nearest of B's 588 and the difference.
void BM_Compare588With588(benchmark::State& state) {
    const std::vector<calc::Fraction> a = Developments(LargeSetup(0));
    const std::vector<calc::Fraction> b = Developments(LargeSetup(2));
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const calc::Fraction& gear : a) {
            // One separate search of b for each gear of a, 588 in all.
            const std::size_t nearest = calc::NearestDevelopment(gear, b);
            characters += calc::DifferencePercentText(gear, b[nearest]).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_Compare588With588)->Unit(benchmark::kMicrosecond);

// The same in one sorted pass.
void BM_Compare588With588Sorted(benchmark::State& state) {
    const std::vector<calc::Fraction> a = Developments(LargeSetup(0));
    const std::vector<calc::Fraction> b = Developments(LargeSetup(2));
    for (auto _ : state) {
        std::size_t characters = 0;
        // One call answers for the whole list: nearest[i] is the index in b of the match for a[i],
        // so the results stay in the order of a.
        const std::vector<std::size_t> nearest = calc::NearestDevelopments(a, b);
        for (std::size_t i = 0; i < a.size(); ++i) {
            characters += calc::DifferencePercentText(a[i], b[nearest[i]]).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_Compare588With588Sorted)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
