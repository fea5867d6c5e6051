// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/drivetrain_presets.h"

#include <array>

namespace calc {
namespace {

// clang-format off
constexpr std::array k53x39{53, 39};
// CTAD takes the element type and the length from the list, so each array has exactly as many
// elements as chainrings and none is padded with zeros.
constexpr std::array k52x36{52, 36};
constexpr std::array k50x34{50, 34};
constexpr std::array k48x35{48, 35};
constexpr std::array k46x33{46, 33};
constexpr std::array k46x30{46, 30};
constexpr std::array k50x39x30{50, 39, 30};
constexpr std::array k48x36x26{48, 36, 26};
constexpr std::array k44x32x22{44, 32, 22};
// Single chainrings are arrays of one, so that a preset is a span whatever its number of rings.
constexpr std::array k30{30}, k32{32}, k34{34}, k36{36}, k38{38}, k40{40}, k42{42};

// The spans own nothing: they point into the arrays above, which must keep static storage. The
// size is written out, 6 doubles + 3 triples + 7 singles = 16; with a larger size than entries,
// the rest would be presets with empty spans.
constexpr std::array<ChainsetPreset, 16> kChainsets{{
    {k53x39}, {k52x36}, {k50x34}, {k48x35}, {k46x33}, {k46x30},
    {k50x39x30}, {k48x36x26}, {k44x32x22},
    {k30}, {k32}, {k34}, {k36}, {k38}, {k40}, {k42},
}};

constexpr std::array k11to25x10{11, 12, 13, 14, 15, 17, 19, 21, 23, 25};
// The suffix counts the cogs, since 11-25 comes in two forms: this one adds the 16 to the ten
// above.
constexpr std::array k11to25x11{11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25};
constexpr std::array k11to28x10{11, 12, 13, 14, 15, 17, 19, 21, 24, 28};
// Not the ten-cog 11-28 plus one: 23 and 25 replace its 24.
constexpr std::array k11to28x11{11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};
constexpr std::array k11to30{11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30};
constexpr std::array k11to32{11, 12, 13, 14, 16, 18, 20, 22, 25, 28, 32};
constexpr std::array k11to34{11, 13, 15, 17, 19, 21, 23, 25, 27, 30, 34};
constexpr std::array k10to33{10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 33};
constexpr std::array k10to36{10, 11, 12, 13, 15, 17, 19, 21, 24, 28, 32, 36};
constexpr std::array k11to42{11, 13, 15, 17, 19, 21, 24, 28, 32, 36, 42};
constexpr std::array k10to42{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42};
constexpr std::array k10to50{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 50};
// Shares its first eight cogs with 10-50, then climbs by 33, 39, 45 instead of 32, 36, 42.
constexpr std::array k10to51{10, 12, 14, 16, 18, 21, 24, 28, 33, 39, 45, 51};
constexpr std::array k10to52{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 52};
constexpr std::array k14{14}, k15{15}, k16{16}, k17{17}, k18{18};

// 14 cassettes and 5 single sprockets make 19; the size must follow any addition.
constexpr std::array<CassettePreset, 19> kCassettes{{
    {k11to25x10}, {k11to25x11}, {k11to28x10}, {k11to28x11}, {k11to30}, {k11to32}, {k11to34},
    {k10to33}, {k10to36}, {k11to42}, {k10to42}, {k10to50}, {k10to51}, {k10to52},
    {k14}, {k15}, {k16}, {k17}, {k18},
}};

// Width first, then bead seat diameter, which the usual name alone can blur: 650 goes with 584
// (B), 571 (C) or 590 (A), and 28 with 622 or 635. Entries sharing a diameter stand together, by
// increasing width.
constexpr std::array<TyrePreset, 40> kTyres{{
    {{23, 622}, "700x23C"}, {{25, 622}, "700x25C"}, {{28, 622}, "700x28C"},
    {{32, 622}, "700x32C"}, {{35, 622}, "700x35C"}, {{40, 622}, "700x40C"},
    {{41, 622}, "28x1.6"}, {{44, 622}, "28x1.75"}, {{51, 622}, "29x2.0"},
    {{56, 622}, "29x2.2"}, {{57, 622}, "29x2.25"}, {{60, 622}, "29x2.35"},
    {{38, 584}, "650x38B"}, {{42, 584}, "650x42B"}, {{47, 584}, "650x47B"},
    {{57, 584}, "27.5x2.25"}, {{60, 584}, "27.5x2.35"}, {{66, 584}, "27.5x2.6"},
    {{32, 559}, "26x1.25"}, {{38, 559}, "26x1.5"}, {{44, 559}, "26x1.75"},
    {{50, 559}, "26x1.95"}, {{54, 559}, "26x2.125"}, {{57, 559}, "26x2.25"},
    {{23, 571}, "650x23C"}, {{25, 571}, "650x25C"},
    {{35, 590}, "650x35A"},
    {{38, 507}, "24x1.5"}, {{44, 507}, "24x1.75"}, {{50, 507}, "24x1.95"},
    {{54, 507}, "24x2.125"},
    {{38, 406}, "20x1.5"}, {{44, 406}, "20x1.75"}, {{50, 406}, "20x1.95"},
    {{54, 406}, "20x2.125"},
    {{44, 305}, "16x1.75"}, {{50, 305}, "16x1.95"}, {{54, 305}, "16x2.125"},
    {{32, 630}, "27 x 1 1/4"}, {{38, 635}, "28 x 1 1/2"},
}};
// clang-format on

} // namespace

// These spans are constant-initialised from static arrays, so static initialisers elsewhere can
// already read them.
const std::span<const ChainsetPreset> ChainsetPresets{kChainsets};
const std::span<const CassettePreset> CassettePresets{kCassettes};
const std::span<const TyrePreset> TyrePresets{kTyres};

} // namespace calc
