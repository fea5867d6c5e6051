// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub_presets.h"

#include <algorithm>
#include <array>

namespace calc {
namespace {

using namespace std::string_view_literals;

// Sources, read in December 2026. Each ratio is kept as published: a fraction
// where the source gives one, otherwise the published decimal.
//
// rohloff-14: Rohloff AG, SPEEDHUB 500/14 handbook, « Technical Data » and
//   « Tables » (inner gear ratio, IGR), rohloff.de/en/service/handbook/speedhub;
//   the page carries no date. Smallest permissible ratio for riders up to
//   100 kg: transmission factor 1.9 (40/21, 36/19, … 26/13).
// The others are not yet confirmed against the maker's own document: the
// decimals below agree with two independent published tables (John S. Allen,
// « Exact drive ratios of bicycle hub gears », john-s-allen.com/gears/;
// Cycling UK, « Internal gear ratios », cyclinguk.org cyclists' library),
// where the fractions come from the gears' tooth counts, not from the maker.
// Gearboxes are left out until a maker's table of ratios is at hand.
constexpr std::array kRohloff14 = {"0.279"sv, "0.316"sv, "0.360"sv, "0.409"sv, "0.464"sv,
                                   "0.528"sv, "0.600"sv, "0.682"sv, "0.774"sv, "0.881"sv,
                                   "1"sv,     "1.135"sv, "1.292"sv, "1.467"sv};
constexpr std::array kShimano11 = {"0.527"sv, "0.681"sv, "0.770"sv, "0.878"sv, "0.995"sv, "1.134"sv,
                                   "1.292"sv, "1.462"sv, "1.667"sv, "1.888"sv, "2.153"sv};
constexpr std::array kShimano8 = {"0.527"sv, "0.644"sv, "0.748"sv, "0.851"sv,
                                  "1"sv,     "1.223"sv, "1.419"sv, "1.615"sv};
constexpr std::array kShimano7 = {"0.632"sv, "0.741"sv, "0.843"sv, "0.989"sv,
                                  "1.145"sv, "1.335"sv, "1.545"sv};
constexpr std::array kSachs5 = {"19/30"sv, "57/73"sv, "1"sv, "73/57"sv, "30/19"sv};
constexpr std::array kShimano3 = {"0.733"sv, "1"sv, "1.364"sv};
constexpr std::array kSturmey3 = {"3/4"sv, "1"sv, "4/3"sv};
constexpr std::array kSram3Cassette = {"47/64"sv, "1"sv, "64/47"sv};

constexpr std::array kPresets = {
    HubPreset{"rohloff-14", "Rohloff Speedhub 500/14", kRohloff14, "1.9"},
    HubPreset{"shimano-11", "Shimano Alfine 11", kShimano11, ""},
    HubPreset{"shimano-8", "Shimano Alfine / Nexus 8", kShimano8, ""},
    HubPreset{"shimano-7", "Shimano Nexus 7", kShimano7, ""},
    HubPreset{"sram-5", "Sachs / SRAM P5", kSachs5, ""},
    HubPreset{"shimano-3", "Shimano Nexus 3", kShimano3, ""},
    HubPreset{"sturmey-3", "Sturmey-Archer AW", kSturmey3, ""},
    HubPreset{"sram-3x", "SRAM DualDrive 3 × cassette", kSram3Cassette, "", true},
};

} // namespace

std::span<const HubPreset> HubPresets() {
    return kPresets;
}

const HubPreset* FindHubPreset(std::string_view id) {
    const auto found = std::find_if(kPresets.begin(), kPresets.end(),
                                    [id](const HubPreset& preset) { return preset.id == id; });
    return found == kPresets.end() ? nullptr : &*found;
}

} // namespace calc
