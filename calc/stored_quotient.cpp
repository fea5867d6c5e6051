// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/stored_quotient.h"

#include "calc/extended.h"
#include "calc/fixed_point_text.h"
#include "calc/real_text.h"
#include "calc/six_byte_real.h"

#include <limits>

namespace calc {
namespace {

// Why hundredths rounded from the exact quotient are those of the stored one,
// away from the halves.
//
// Let x = n ÷ d > 0 lie in [2^e, 2^(e+1)). Rounding to 64 significant bits
// moves it by at most half a unit in the last place, 2^(e−64) ≤ x × 2^−64,
// to some x64 ≤ x × (1 + 2^−64); rounding that to the six-byte real's 40 bits
// moves it by at most x64 × 2^−40. So the stored value s lies within
// x × (2^−64 + 2^−40 + 2^−104) < x × 2^−39 of x, and q = 100 × x, the
// hundredths, within δ = q × 2^−39 of 100 × s. RealToText rounds 100 × s
// exactly, so it shows round(q), a half away from zero, unless a half k + ½
// lies closer to q than δ, or is q itself: only there can the two roundings
// tell the same quotient apart.
//
// With N = 100 × n and N = k × d + r, 0 ≤ r < d, the nearest half lies
// |2r − d| ÷ 2d from q, and |2r − d| ÷ 2d > δ = N ÷ (d × 2^39) is
// |2r − d| × 2^38 > N, which for integers is |2r − d| > ⌊N ÷ 2^38⌋. The
// magnitudes stay far inside the six-byte real's range (x ≥ 2^−61, x < 2^57),
// so neither its underflow to zero nor its overflow arises.
//
// Sets `hundredths` to round(100 × n ÷ d) and returns true when the test
// above proves it is what the stored value shows; false for anything else
// (halves, near halves, signs, terms too large to scale), which then takes
// the emulated way.
bool ProvenHundredths(std::int64_t dividend, std::int64_t divisor, std::uint64_t& hundredths) {
    constexpr std::int64_t kLargestDividend = std::numeric_limits<std::int64_t>::max() / 100;
    constexpr std::int64_t kLargestDivisor = std::int64_t{1} << 61;
    if (dividend <= 0 || dividend > kLargestDividend || divisor <= 0 || divisor > kLargestDivisor) {
        return false;
    }
    const auto n = static_cast<std::uint64_t>(dividend) * 100;
    const auto d = static_cast<std::uint64_t>(divisor);
    const std::uint64_t whole = n / d;
    const std::uint64_t twiceRest = 2 * (n % d);
    const std::uint64_t gap = twiceRest > d ? twiceRest - d : d - twiceRest;
    if (gap <= n >> 38) {
        return false;
    }
    hundredths = twiceRest > d ? whole + 1 : whole;
    return true;
}

} // namespace

std::string StoredQuotientText(std::int64_t dividend, std::int64_t divisor) {
    std::uint64_t hundredths = 0;
    // Two decimals always make four characters or more, so RealToText's
    // width of 3 never adds a blank.
    if (ProvenHundredths(dividend, divisor, hundredths)) {
        return FixedPointText(false, hundredths, 2);
    }
    return EmulatedQuotientText(dividend, divisor);
}

std::string EmulatedQuotientText(std::int64_t dividend, std::int64_t divisor) {
    const Extended stored =
        SixByteReal::FromExtended(Extended::Quotient(dividend, divisor)).ToExtended();
    return RealToText(stored, 3, 2);
}

} // namespace calc
