// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/presets.h"

#include <array>

namespace calc {
namespace {

// clang-format off
constexpr std::array<PresetRow, 20> kCogRows{{
    {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16},
    {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23},
    {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28}, {"29", 29},
}};

// The row order matters: selections and the default row below are indices into these tables, so a
// row inserted before the default moves it.
constexpr std::array<PresetRow, 8> kChainringRows{{
    {"22", 22}, {"32", 32}, {"36", 36}, {"42", 42}, {"46", 46}, {"52", 52}, {"53", 53}, {"54", 54},
}};

// Diameters; the inch mark is two apostrophes.
constexpr std::array<PresetRow, 4> kWheelRows{{
    {"Route standard", 700},
    {"VTT 20''", 510},
    {"VTT 24''", 612},
    {"VTT 26''", 663},
}};

constexpr std::array<PresetRow, 8> kCadenceRows{{
    {"30", 30}, {"40", 40}, {"50", 50}, {"60", 60}, {"70", 70}, {"80", 80}, {"90", 90}, {"100", 100},
}};
// clang-format on

} // namespace

// The second member is the index of the default row, counted from 0: here 11 teeth, then 52 teeth,
// 700 mm and 60 revolutions per minute.
const PresetTable CogPresets{kCogRows, 1};
const PresetTable ChainringPresets{kChainringRows, 5};
const PresetTable WheelPresets{kWheelRows, 0};
const PresetTable CadencePresets{kCadenceRows, 3};

std::optional<int> PresetValue(const PresetTable& table, int selection) {
    // The sign is tested before the cast to an unsigned index, so -1, no selection, gives nothing,
    // as does an index past the last row.
    if (selection < 0 || static_cast<std::size_t>(selection) >= table.rows.size()) {
        return std::nullopt;
    }
    return table.rows[static_cast<std::size_t>(selection)].value;
}

} // namespace calc
