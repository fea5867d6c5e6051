// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 128-bit unsigned integer from two 64-bit halves: just the operations the
// exact quotient and product need, in standard C++ on every machine.

#include <bit>
#include <cstdint>

namespace calc::detail {

struct Unsigned128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    constexpr int BitWidth() const {
        return high != 0 ? 64 + std::bit_width(high) : std::bit_width(low);
    }

    // For 0 <= bits < 128.
    constexpr Unsigned128 operator<<(int bits) const {
        if (bits == 0) {
            return *this;
        }
        if (bits >= 64) {
            return {low << (bits - 64), 0};
        }
        return {high << bits | low >> (64 - bits), low << bits};
    }

    constexpr Unsigned128 operator>>(int bits) const {
        if (bits == 0) {
            return *this;
        }
        if (bits >= 64) {
            return {0, high >> (bits - 64)};
        }
        return {high >> bits, low >> bits | high << (64 - bits)};
    }

    // Whether any of the lowest `bits` bits is set, for 0 <= bits <= 128.
    constexpr bool AnyBelow(int bits) const {
        if (bits >= 128) {
            return high != 0 || low != 0;
        }
        if (bits > 64) {
            return low != 0 || (high << (128 - bits)) != 0;
        }
        return bits != 0 && (low << (64 - bits)) != 0;
    }

    constexpr bool Bit(int index) const {
        return ((index >= 64 ? high >> (index - 64) : low >> index) & 1) != 0;
    }

    friend constexpr bool operator==(const Unsigned128&, const Unsigned128&) = default;
};

// The full product, from four 32-bit partial products.
constexpr Unsigned128 WideProduct(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFF'FFFFu;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFF'FFFFu;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t middle =
        (lowLow >> 32) + (lowHigh & 0xFFFF'FFFFu) + (highLow & 0xFFFF'FFFFu);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFF'FFFFu)};
}

} // namespace calc::detail
