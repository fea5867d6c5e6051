// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended.h"

#include <string>

namespace calc {

// Fixed-point text of the exact binary value: rounded to `decimals` digits,
// an exact half away from zero, "." as separator whatever the locale, blanks
// on the left up to `minWidth`. Throws EInvalidOp for NaNs, infinities and
// unnormals, std::out_of_range for decimals outside 0..30.
std::string RealToText(const Extended& value, int minWidth, int decimals);

} // namespace calc
