// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "calc/utf8.h"

#include <string>
#include <string_view>

namespace calc {

// A tyre on its rim, in millimetres.
struct TyreSize {
    int widthMm;
    int beadSeatMm;

    // The wheel's diameter: the bead seat plus the tyre's height on both
    // sides, taken as its width.
    int DiameterMm() const { return beadSeatMm + 2 * widthMm; }
    bool operator==(const TyreSize&) const = default;
};

// Why a marking gives no size.
enum class TyreFaultKind {
    InvalidText,        // not UTF-8: `invalidAt` is the first bad byte's offset
    Unrecognised,       // none of the accepted forms
    BeadSeatFirst,      // «622-25»: `widthMm` and `beadSeatMm` give the right order
    WidthOutOfRange,    // `widthMm` outside [`min`, `max`]
    BeadSeatOutOfRange, // `beadSeatMm` outside [`min`, `max`]
};

struct TyreFault {
    TyreFaultKind kind = TyreFaultKind::Unrecognised;
    std::string marking; // as given, valid UTF-8 (empty for InvalidText)
    int widthMm = 0;
    int beadSeatMm = 0;
    int min = 0;
    int max = 0;
    std::size_t invalidAt = 0;
    bool operator==(const TyreFault&) const = default;
};

// Reads a tyre marking, UTF-8, in any case, with blanks, "x" or "×":
//  - width-bead seat in mm: «25-622», «37-584»;
//  - French sizes: «700x25C», «650x38B», «650x35A», «650x23C»;
//  - decimal inches: «29x2.2», «28x1.6», «27.5x2.25», «26x1.95», «24x1.75»,
//    «20x1.75», «16x1.75»; the width × 25.4 rounded to the mm, a half away
//    from zero;
//  - fractional inches: «26 x 1 3/8», «27 x 1 1/4», «28 x 1 1/2».
// Widths run from 10 to 150 mm, bead seats from 100 to 999 mm. A refused
// marking gives its reason, never a sentence: the programs word it.
Result<TyreSize, TyreFault> ParseTyreMarking(std::string_view marking);

// The width-bead seat marking of a size: «25-622».
std::string IsoMarking(TyreSize size);

} // namespace calc
