// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace calc {

struct PresetRow {
    std::string_view text;
    int value;
};

// An ordered list of presets; a row's index is the preset selection of the
// group that shows it, -1 standing for none.
struct PresetTable {
    std::span<const PresetRow> rows;
    int defaultRow;
};

extern const PresetTable CogPresets;       // cog teeth
extern const PresetTable ChainringPresets; // chainring teeth
extern const PresetTable WheelPresets;     // wheel diameter, mm
extern const PresetTable CadencePresets;   // crank revolutions per minute

// The value of the selected row, or nothing when no row has that index.
std::optional<int> PresetValue(const PresetTable& table, int selection);

} // namespace calc
