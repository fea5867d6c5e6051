// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gear table of a large hub setup, three rings by fourteen cogs through a
// fourteen-speed hub (588 gears) with a target speed and a chainline, beside
// the same setup without its hub (42 gears); its CSV; and the comparison of
// two such setups: what one edit and one comparison cost in the gearing
// layer, before any drawing.

#include "gearing/comparison.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"

#include <benchmark/benchmark.h>

namespace {

gearing::Setup LargeSetup(int ringShift, bool withHub) {
    gearing::Setup setup;
    setup.chainrings = {26 + ringShift, 36 + ringShift, 48 + ringShift};
    setup.cassette = {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28, 31, 34};
    setup.wheel = gearing::Wheel::FromCircumference(2155);
    if (withHub) {
        setup.hub = gearing::HubChoice::FromPreset("rohloff-14");
    }
    setup.targetSpeedTenthsKmh = 255;
    setup.chainline = gearing::Chainline{435, 435, 4300, 65, 39, 26};
    return setup;
}

void BM_GearTable(benchmark::State& state) {
    const gearing::Setup setup = LargeSetup(0, state.range(0) != 0);
    for (auto _ : state) {
        auto table = gearing::ComputeGearTable(setup);
        benchmark::DoNotOptimize(table);
    }
    state.SetLabel(state.range(0) != 0 ? "588 gears" : "42 gears");
}
BENCHMARK(BM_GearTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CsvOf588Gears(benchmark::State& state) {
    const gearing::GearTable table = *gearing::ComputeGearTable(LargeSetup(0, true));
    for (auto _ : state) {
        std::string csv = gearing::CsvText(table);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_CsvOf588Gears)->Unit(benchmark::kMicrosecond);

// Both tables computed, then every gear of the first matched, as --compare does.
void BM_CompareTwo588GearSetups(benchmark::State& state) {
    const gearing::Setup first = LargeSetup(0, true);
    const gearing::Setup second = LargeSetup(2, true);
    for (auto _ : state) {
        const auto a = gearing::ComputeGearTable(first);
        const auto b = gearing::ComputeGearTable(second);
        std::string csv = gearing::ComparisonCsvText(*a, *b);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_CompareTwo588GearSetups)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
