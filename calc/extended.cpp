// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended.h"

#include "calc/unsigned128.h"

#include <algorithm>
#include <bit>

namespace calc {
namespace {

using detail::Unsigned128;

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// Through unsigned arithmetic: the magnitude of the smallest int64 is 2^63.
constexpr std::uint64_t Magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? ~bits + 1 : bits;
}

// value * 2^exponent, with `sticky` set when the value had more non-zero bits
// below its last one, rounded to 64 significant bits, ties to even. For a
// non-zero value whose result lies within the normal range.
Extended Rounded(bool negative, Unsigned128 value, bool sticky, int exponent) {
    const int width = value.BitWidth();
    std::uint64_t significand = 0;
    if (width > 64) {
        const int dropped = width - 64;
        significand = (value >> dropped).low;
        const bool half = value.Bit(dropped - 1);
        sticky = sticky || value.AnyBelow(dropped - 1);
        exponent += dropped;
        if (half && (sticky || (significand & 1) != 0) && ++significand == 0) {
            significand = kLeadingBit;
            ++exponent;
        }
    } else {
        // No bit is dropped, so nothing below can make a difference.
        significand = value.low << (64 - width);
        exponent -= 64 - width;
    }
    return Extended(negative, static_cast<std::uint16_t>(exponent + 63 + Extended::kBias),
                    significand);
}

} // namespace

Extended Extended::FromInteger(std::int64_t value) {
    if (value == 0) {
        return {};
    }
    return Rounded(value < 0, Unsigned128{0, Magnitude(value)}, false, 0);
}

Extended Extended::Quotient(std::int64_t dividend, std::int64_t divisor) {
    const bool negative = (dividend < 0) != (divisor < 0);
    const std::uint64_t n = Magnitude(dividend);
    const std::uint64_t d = Magnitude(divisor);
    if (d == 0) {
        // The format's default NaN, or an infinity.
        return n == 0 ? Extended(true, kSpecialExponent, kLeadingBit | kLeadingBit >> 1)
                      : Extended(negative, kSpecialExponent, kLeadingBit);
    }
    if (n == 0) {
        return Extended(negative, 0, 0);
    }

    // Long division with as many quotient bits a step as the divisor leaves
    // room for, until there are 65: 64 to keep and one to round on; the
    // remainder tells whether anything lies below. The first step starts from
    // the dividend shifted up to bit 63, so it already yields every bit for
    // small divisors. The remainder stays below the divisor, at most 2^63, so
    // shifting it by the divisor's leading zeros, or by one, cannot overflow.
    const int lead = std::countl_zero(n);
    std::uint64_t rest = n << lead;
    Unsigned128 quotient{0, rest / d};
    rest %= d;
    int scale = lead; // quotient == floor(n * 2^scale / d)
    const int step = std::max(1, std::countl_zero(d));
    while (quotient.BitWidth() < 65) {
        rest <<= step;
        quotient = quotient << step;
        quotient.low |= rest / d;
        rest %= d;
        scale += step;
    }
    return Rounded(negative, quotient, rest != 0, -scale);
}

} // namespace calc
