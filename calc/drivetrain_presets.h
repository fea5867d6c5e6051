// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/tyre_marking.h"

#include <span>
#include <string_view>

namespace calc {

// Presets given by their tooth counts or sizes, never by maker. They hold no
// name: each front end words them in its language from their teeth.

// Chainrings from the largest down, as a chainset is named: «50/34».
struct ChainsetPreset {
    std::span<const int> chainrings;
};

// Cogs in increasing order; a front end names a cassette by its smallest and
// largest cog and its number of speeds, «11-28 (11 vitesses)», and a single
// sprocket by its teeth.
struct CassettePreset {
    std::span<const int> cogs;
};

// A common tyre, named by its width-bead seat marking; `usual` is the size
// printed beside it, one that ParseTyreMarking reads as the same size.
struct TyrePreset {
    TyreSize size;
    std::string_view usual;
};

extern const std::span<const ChainsetPreset> ChainsetPresets;
extern const std::span<const CassettePreset> CassettePresets;
extern const std::span<const TyrePreset> TyrePresets;

} // namespace calc
