// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_quotient.h"

#include "calc/fixed_point_text.h"

namespace calc {
namespace {

std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Rounds |n| / |d| to nearest, a half up; comparing the remainder with the
// rest of the divisor avoids doubling it, which could overflow.
std::uint64_t RoundedMagnitude(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t quotient = numerator / denominator;
    const std::uint64_t remainder = numerator % denominator;
    return remainder >= denominator - remainder ? quotient + 1 : quotient;
}

} // namespace

std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    const bool negative = (numerator < 0) != (denominator < 0);
    const std::uint64_t magnitude = RoundedMagnitude(Magnitude(numerator), Magnitude(denominator));
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

std::string DecimalQuotientText(std::int64_t numerator, std::int64_t denominator, int decimals) {
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const bool negative = (numerator < 0) != (denominator < 0);
    const std::uint64_t scaled =
        RoundedMagnitude(Magnitude(numerator) * scale, Magnitude(denominator));

    // A value that rounds to zero keeps no sign: «-0.00» would read as a loss.
    return FixedPointText(negative && scaled != 0, scaled, decimals);
}

} // namespace calc
