// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/wheel.h"

#include "calc/extended.h"
#include "calc/unsigned128.h"

namespace calc {
namespace {

// Pi and 1/pi rounded to nearest in 64 significant bits.
constexpr Extended kPi(false, 0x4000, 0xC90FDAA22168C235);
constexpr Extended kOneOverPi(false, 0x3FFD, 0xA2F9836E4E44152A);

// The exact product with the stored constant, truncated toward zero. Rounding
// the product to 64 significant bits first would change no result: for a
// 16-bit argument no product lies close enough to an integer to be carried
// across it.
std::int32_t TruncatedProduct(std::int16_t value, const Extended& factor) {
    const auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    const detail::Unsigned128 product = detail::WideProduct(magnitude, factor.Significand());
    // Both constants lie below 4, so -Exponent() exceeds 60 and the truncated
    // product stays below 2^17.
    const auto truncated = static_cast<std::int32_t>((product >> -factor.Exponent()).low);
    return value < 0 ? -truncated : truncated;
}

} // namespace

std::int32_t DiameterToCircumference(std::int16_t diameter) {
    return TruncatedProduct(diameter, kPi);
}

std::int32_t CircumferenceToDiameter(std::int16_t circumference) {
    return TruncatedProduct(circumference, kOneOverPi);
}

} // namespace calc
