// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/tyre_marking.h"

#include <span>
#include <string_view>

namespace calc {

// Presets named by their tooth counts or sizes, never by maker.

// Chainrings from the largest down, as a chainset is named: «50/34».
struct ChainsetPreset {
    std::string_view name;
    std::span<const int> chainrings;
};

// Cogs in increasing order: «11-28 (11 vitesses)».
struct CassettePreset {
    std::string_view name;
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
