// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub.h"

#include "calc/hub_presets.h"

namespace calc {

// Builds a hub from texts, whether typed or taken from a preset, along one path: a preset only
// supplies its name, ratios and minimum to HubFromTexts, so it meets the same checks. Reading
// stops at the first fault, which is returned instead of a partial hub. A default HubFault already
// means an unknown preset.
Result<Hub, HubFault> HubFromPreset(std::string_view id) {
    const HubPreset* preset = FindHubPreset(id);
    if (preset == nullptr) {
        return Failure{HubFault{}};
    }
    return HubFromTexts(std::string(preset->name), preset->ratios, preset->minimumInputRatio);
}

Result<Hub, HubFault> HubFromTexts(std::string name, std::span<const std::string_view> ratios,
                                   std::string_view minimumInputRatio) {
    Hub hub{std::move(name), {}, std::nullopt};
    // Too many texts are refused before any is read.
    if (ratios.size() > kHubGearsMax) {
        return Failure{HubFault{HubFaultKind::Gears, 0, {}, HubGearsFault::Count}};
    }
    // Gears keep the order of the texts, so a fault's index points at the text to blame.
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const auto ratio = ParseRatioText(ratios[i]);
        if (!ratio) {
            return Failure{HubFault{HubFaultKind::Ratio, i, ratio.error().fault, {}}};
        }
        hub.gears.push_back(*ratio);
    }
    if (const auto checked = CheckHubGears(hub.gears); !checked) {
        return Failure{
            HubFault{HubFaultKind::Gears, checked.error().index, {}, checked.error().fault}};
    }
    // Read last, so a gear fault is reported before one here; an empty text leaves no minimum.
    if (!minimumInputRatio.empty()) {
        const auto minimum = ParseRatioText(minimumInputRatio);
        if (!minimum) {
            return Failure{HubFault{HubFaultKind::MinimumRatio, 0, minimum.error().fault, {}}};
        }
        hub.minimumInputRatio = *minimum;
    }
    return hub;
}

} // namespace calc
