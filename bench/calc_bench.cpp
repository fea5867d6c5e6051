// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact result texts beside the way a newcomer would write them: a
// division in double and printf's "%.2f". The naive texts differ at some
// exact halves; this only weighs the cost of getting them right.

#include "calc/development.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct Inputs {
    std::int16_t cadence;
    std::int16_t chainring;
    std::int16_t circumference;
    std::int16_t cog;
};

constexpr Inputs kStart{60, 52, 2199, 11};

// A fixed spread over the spinners' ranges, the same on every run.
const std::vector<Inputs>& Spread() {
    static const std::vector<Inputs> spread = [] {
        std::mt19937 random(2199);
        const auto in = [&](int low, int high) {
            return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
        };
        std::vector<Inputs> inputs(4096);
        for (auto& input : inputs) {
            input = {in(10, 200), in(5, 70), in(314, 3142), in(5, 50)};
        }
        return inputs;
    }();
    return spread;
}

std::string NaiveText(double value, const char* unit) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", value);
    return number + std::string(unit);
}

std::string NaiveDevelopmentText(int chainring, int circumference, int cog) {
    return NaiveText(static_cast<double>(chainring) * circumference / (cog * 1000.0), " m");
}

std::string NaiveSpeedText(int cadence, int chainring, int circumference, int cog) {
    return NaiveText(
        static_cast<double>(cadence) * 6 * chainring * circumference / (cog * 100000.0), " km/h");
}

struct Exact {
    static void Texts(const Inputs& in) {
        benchmark::DoNotOptimize(calc::DevelopmentText(in.chainring, in.circumference, in.cog));
        benchmark::DoNotOptimize(
            calc::SpeedText(in.cadence, in.chainring, in.circumference, in.cog));
    }
};

struct Naive {
    static void Texts(const Inputs& in) {
        benchmark::DoNotOptimize(NaiveDevelopmentText(in.chainring, in.circumference, in.cog));
        benchmark::DoNotOptimize(
            NaiveSpeedText(in.cadence, in.chainring, in.circumference, in.cog));
    }
};

template <typename Path> void StartValues(benchmark::State& state) {
    for (auto _ : state) {
        Inputs in = kStart;
        benchmark::DoNotOptimize(in); // keep the compiler from folding the inputs
        Path::Texts(in);
    }
}

template <typename Path> void SpreadOfInputs(benchmark::State& state) {
    const auto& spread = Spread();
    std::size_t next = 0;
    for (auto _ : state) {
        Path::Texts(spread[next]);
        next = (next + 1) % spread.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(StartValues, Exact);
BENCHMARK_TEMPLATE(StartValues, Naive);
BENCHMARK_TEMPLATE(SpreadOfInputs, Exact);
BENCHMARK_TEMPLATE(SpreadOfInputs, Naive);

} // namespace

BENCHMARK_MAIN();
