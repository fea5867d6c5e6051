// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"

#include <optional>
#include <span>
#include <string_view>

namespace calc {

// A gear hub or gearbox as its maker publishes it: the ratios as texts in the
// setup file's grammar (ParseRatioText), lowest first, and the smallest
// chainring ÷ sprocket ratio where the maker gives one.
struct HubPreset {
    std::string_view id;   // the setup file's {"preset": "ID"}
    std::string_view name; // shown beside the field
    std::span<const std::string_view> ratios;
    std::string_view minimumInputRatio; // empty when the maker gives none
    bool withCassette = false;          // combined with a derailleur and cogs
};

std::span<const HubPreset> HubPresets();

// The preset with that ID, or nothing.
const HubPreset* FindHubPreset(std::string_view id);

} // namespace calc
