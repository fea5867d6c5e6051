// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace calc {

// A value of the 80-bit extended format, held as its three fields instead of
// its bytes: the sign, the exponent biased by 16383 and the 64-bit significand
// with its explicit leading bit. Any pattern of the fields can be held, so
// infinities, NaNs, denormals and the unnormal patterns keep their meaning.
// The arithmetic is integer arithmetic: the same results on every machine,
// whatever its floating-point unit, compiler flags or byte order.
class Extended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSpecialExponent = 0x7FFF; // infinities and NaNs

    constexpr Extended() = default; // zero

    // The exponent keeps its 15 bits; the 16th is the sign's place in the format.
    constexpr Extended(bool negative, std::uint16_t biasedExponent, std::uint64_t significand)
        : negative_(negative), biasedExponent_(biasedExponent & kSpecialExponent),
          significand_(significand) {}

    // Exact: every 64-bit integer fits the significand.
    static Extended FromInteger(std::int64_t value);

    // The exact ratio rounded to 64 significant bits, to nearest with ties to
    // even. A zero divisor gives an infinity, or a NaN for zero by zero.
    static Extended Quotient(std::int64_t dividend, std::int64_t divisor);

    constexpr bool Negative() const { return negative_; }
    constexpr std::uint16_t BiasedExponent() const { return biasedExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // The magnitude of a finite value is Significand() * 2^Exponent();
    // denormals share the exponent of the smallest normal values.
    constexpr int Exponent() const {
        return (biasedExponent_ == 0 ? 1 : biasedExponent_) - kBias - 63;
    }

    constexpr bool IsZero() const { return biasedExponent_ == 0 && significand_ == 0; }

    // Zero, a denormal or a normal value. Infinities, NaNs and the patterns
    // with a non-zero exponent and no leading bit are refused by arithmetic as
    // invalid operands.
    constexpr bool IsFinite() const {
        return biasedExponent_ != kSpecialExponent &&
               (biasedExponent_ == 0 || (significand_ >> 63) != 0);
    }

    // The same fields: each finite non-zero value has one normal form, but
    // zero has two signs and a NaN equals itself.
    friend constexpr bool operator==(const Extended&, const Extended&) = default;

private:
    bool negative_ = false;
    std::uint16_t biasedExponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace calc
