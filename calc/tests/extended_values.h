// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Extended values for the tests, built from their fields so that every test
// states its value bit for bit, the same on every machine.

#include "calc/extended.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>

namespace calc {

// How GoogleTest shows a value in a failure: its three fields.
inline void PrintTo(const Extended& value, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llx * 2^%d (biased exponent 0x%04x)",
                  value.Negative() ? "-" : "", static_cast<unsigned long long>(value.Significand()),
                  value.Exponent(), static_cast<unsigned>(value.BiasedExponent()));
    *out << text;
}

} // namespace calc

namespace calc_test {

using calc::Extended;

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// significand * 2^exponent exactly, for a non-zero significand and a result
// in the normal range.
constexpr Extended Value(std::uint64_t significand, int exponent) {
    const int shift = std::countl_zero(significand);
    return Extended(false, static_cast<std::uint16_t>(exponent - shift + 63 + Extended::kBias),
                    significand << shift);
}

constexpr Extended Negated(const Extended& value) {
    return Extended(!value.Negative(), value.BiasedExponent(), value.Significand());
}

constexpr Extended kLargest(false, 0x7FFE, ~std::uint64_t{0});
constexpr Extended kSmallestNormal(false, 1, kLeadingBit);
constexpr Extended kSmallestDenormal(false, 0, 1);
constexpr Extended kInfinity(false, Extended::kSpecialExponent, kLeadingBit);
constexpr Extended kQuietNaN(false, Extended::kSpecialExponent, kLeadingBit | kLeadingBit >> 1);
constexpr Extended kUnnormal(false, Extended::kBias, kLeadingBit >> 1); // no leading bit

// The neighbours of a finite value's magnitude, as nextafter toward zero and
// toward the largest value gives them; the sign stays.
constexpr Extended NextBelow(const Extended& value) {
    const int biased = value.BiasedExponent();
    const std::uint64_t significand = value.Significand();
    if (significand == kLeadingBit && biased > 1) {
        return Extended(value.Negative(), static_cast<std::uint16_t>(biased - 1),
                        ~std::uint64_t{0});
    }
    if (significand == kLeadingBit && biased == 1) {
        return Extended(value.Negative(), 0, kLeadingBit - 1); // the largest denormal
    }
    return Extended(value.Negative(), value.BiasedExponent(), significand - 1);
}

constexpr Extended NextAbove(const Extended& value) {
    if (value == kLargest || value == Negated(kLargest)) {
        return value;
    }
    const int biased = value.BiasedExponent();
    const std::uint64_t significand = value.Significand() + 1;
    if (significand == 0) {
        return Extended(value.Negative(), static_cast<std::uint16_t>(biased + 1), kLeadingBit);
    }
    // The largest denormal steps up to the smallest normal value.
    return Extended(
        value.Negative(),
        static_cast<std::uint16_t>(biased == 0 && significand == kLeadingBit ? 1 : biased),
        significand);
}

} // namespace calc_test
