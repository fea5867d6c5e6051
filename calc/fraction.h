// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <numeric>

namespace calc {

// A positive exact ratio in lowest terms: a hub gear (output turns per
// sprocket turn) or a development in millimetres per crank revolution.
struct Fraction {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;

    friend constexpr bool operator==(const Fraction&, const Fraction&) = default;
};

// p/q in lowest terms, for p, q > 0.
constexpr Fraction Reduced(std::int64_t numerator, std::int64_t denominator) {
    // gcd(p, q) = gcd(p mod q, q): a development's numerator has some 40 bits
    // and its denominator about 20, and std::gcd takes steps by the bits of
    // the larger term.
    const std::int64_t divisor = std::gcd(numerator % denominator, denominator);
    return {numerator / divisor, denominator / divisor};
}

// a < b, exactly; the products fit in 64 bits for terms below 2^31.
constexpr bool Below(const Fraction& a, const Fraction& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

} // namespace calc
