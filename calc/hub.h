// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"
#include "calc/hub_ratio.h"
#include "calc/result.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A gear hub or gearbox ready for the measures: its gears, lowest first, and
// the smallest chainring ÷ sprocket ratio its maker allows, if any.
struct Hub {
    std::string name;
    std::vector<Fraction> gears;
    std::optional<Fraction> minimumInputRatio;
    bool operator==(const Hub&) const = default;
};

enum class HubFaultKind {
    UnknownPreset, // no preset has that ID
    Ratio,         // ratio `index` is not a ratio: `ratio` says why
    Gears,         // the gears are too few, too many or out of order: `gears` says how
    MinimumRatio,  // the smallest input ratio is not a ratio: `ratio` says why
};

struct HubFault {
    HubFaultKind kind = HubFaultKind::UnknownPreset;
    std::size_t index = 0; // the ratio, from 0, for Ratio and Gears
    RatioTextFault ratio = RatioTextFault::Malformed;
    HubGearsFault gears = HubGearsFault::Count;
    bool operator==(const HubFault&) const = default;
};

// The hub of a preset ID.
Result<Hub, HubFault> HubFromPreset(std::string_view id);

// A typed hub: the ratio texts in ParseRatioText's grammar and, when not
// empty, the smallest input ratio in the same grammar.
Result<Hub, HubFault> HubFromTexts(std::string name, std::span<const std::string_view> ratios,
                                   std::string_view minimumInputRatio);

} // namespace calc
