// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The exact quotient rounded once to the nearest integer, a half away from
// zero. The denominator must not be zero.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator);

// The exact quotient as fixed-point text with `decimals` digits after ".",
// rounded once, a half away from zero; "-" for a negative value. The
// denominator must not be zero, and numerator × 10^decimals must fit in 64 bits.
std::string DecimalQuotientText(std::int64_t numerator, std::int64_t denominator, int decimals);

} // namespace calc
