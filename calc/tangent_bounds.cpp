// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tangent_bounds.h"

#include "calc/unsigned128.h"

#include <array>

namespace calc {
namespace {

using detail::Unsigned128;
using detail::WideProduct;

constexpr int kFractionBits = 62;
constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;

// A real number x with lo ≤ x × 2^62 ≤ hi.
struct Bounds {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;
};

bool Less(const Unsigned128& a, const Unsigned128& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

// n ÷ d, down or up to a whole number, by long division; the quotient fits
// in 64 bits and d < 2^63.
std::uint64_t Divide(const Unsigned128& n, std::uint64_t d, bool up) {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
        remainder = remainder << 1 | (n.Bit(bit) ? 1 : 0);
        quotient <<= 1;
        if (remainder >= d) {
            remainder -= d;
            quotient |= 1;
        }
    }
    return up && remainder != 0 ? quotient + 1 : quotient;
}

std::uint64_t ProductDown(std::uint64_t a, std::uint64_t b) {
    return (WideProduct(a, b) >> kFractionBits).low;
}

std::uint64_t ProductUp(std::uint64_t a, std::uint64_t b) {
    const Unsigned128 product = WideProduct(a, b);
    return (product >> kFractionBits).low + (product.AnyBelow(kFractionBits) ? 1 : 0);
}

Bounds Times(const Bounds& a, const Bounds& b) {
    return {ProductDown(a.lo, b.lo), ProductUp(a.hi, b.hi)};
}

Bounds Over(const Bounds& a, std::uint64_t divisor) {
    return {a.lo / divisor, a.hi / divisor + (a.hi % divisor != 0 ? 1 : 0)};
}

// π between 3.141592653589793238 and 3.141592653589793239.
Bounds Pi() {
    constexpr std::uint64_t kDigits = 3141592653589793238u;
    constexpr std::uint64_t kScale = 1000000000000000000u;
    return {Divide(WideProduct(kDigits, kOne), kScale, false),
            Divide(WideProduct(kDigits + 1, kOne), kScale, true)};
}

// Σ (−1)^k x^(first + 2k) ÷ (first + 2k)!, for 0 ≤ x < 1: the terms decrease,
// so the part left out lies within the first term left out.
Bounds AlternatingSeries(Bounds term, const Bounds& square, int first) {
    constexpr int kTerms = 16;
    std::uint64_t addedLo = 0, addedHi = 0, takenLo = 0, takenHi = 0;
    for (int k = 0; k < kTerms; ++k) {
        if (k % 2 == 0) {
            addedLo += term.lo;
            addedHi += term.hi;
        } else {
            takenLo += term.lo;
            takenHi += term.hi;
        }
        const auto power = static_cast<std::uint64_t>(first + 2 * k);
        term = Over(Times(term, square), (power + 1) * (power + 2));
    }
    const std::uint64_t lo = addedLo - takenHi;
    return {lo > term.hi ? lo - term.hi : 0, addedHi - takenLo + term.hi};
}

struct SineCosine {
    Bounds sine;
    Bounds cosine;
};

SineCosine Enclose(int twentieths) {
    const Bounds pi = Pi();
    const auto m = static_cast<std::uint64_t>(twentieths);
    // m ÷ 20 degrees is m × π ÷ 3600 radians.
    const Bounds angle{Divide(WideProduct(m, pi.lo), 3600, false),
                       Divide(WideProduct(m, pi.hi), 3600, true)};
    const Bounds square = Times(angle, angle);
    return {AlternatingSeries(angle, square, 1), AlternatingSeries({kOne, kOne}, square, 0)};
}

using Table = std::array<SineCosine, kMaxTwentiethsOfDegree + 1>;

const Table& Enclosures() {
    static const Table table = [] {
        Table built;
        for (int m = 0; m <= kMaxTwentiethsOfDegree; ++m) {
            built[static_cast<std::size_t>(m)] = Enclose(m);
        }
        return built;
    }();
    return table;
}

} // namespace

// a ÷ b < sin ÷ cos exactly when a × cos < b × sin.
TangentSide SideOfTangent(std::uint32_t a, std::uint32_t b, int twentieths) {
    const SineCosine& bounds = Enclosures()[static_cast<std::size_t>(twentieths)];
    if (Less(WideProduct(a, bounds.cosine.hi), WideProduct(b, bounds.sine.lo))) {
        return TangentSide::Below;
    }
    if (Less(WideProduct(b, bounds.sine.hi), WideProduct(a, bounds.cosine.lo))) {
        return TangentSide::Above;
    }
    return TangentSide::Undecided;
}

} // namespace calc
