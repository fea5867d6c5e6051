// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/exceptions.h"
#include "calc/extended.h"

#include <array>
#include <cstdint>

namespace calc {

// A 48-bit binary real with 40 significant bits. Every result is held in one
// before its text is made: at exact decimal halves its rounding decides the
// last digit shown.
//
// Layout, lowest byte first: exponent (biased by 129, 0 = zero); fraction
// bits 0..7; a little-endian word with fraction bits 8..38 and the sign in bit 31.
class SixByteReal {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr SixByteReal() = default;

    // Rounds to 40 significant bits, an exact half away from zero. Magnitudes
    // below 2^-128 store zero; 2^127 or more throws EOverflow; NaNs,
    // infinities and unnormals throw EInvalidOp.
    static constexpr SixByteReal FromExtended(const Extended& value);
    static constexpr SixByteReal FromBytes(const Bytes& bytes) { return SixByteReal(bytes); }

    // Exact: 40 significant bits fit into 64.
    constexpr Extended ToExtended() const;
    constexpr const Bytes& ToBytes() const { return bytes_; }

    friend constexpr bool operator==(const SixByteReal&, const SixByteReal&) = default;

private:
    static constexpr int kExponentBias = 129;
    static constexpr int kSignificantBits = 40;

    constexpr explicit SixByteReal(const Bytes& bytes) : bytes_(bytes) {}
    Bytes bytes_{};
};

// Inline, so that a value stored and read back at once stays in registers.
constexpr SixByteReal SixByteReal::FromExtended(const Extended& value) {
    if (!value.IsFinite()) {
        throw EInvalidOp();
    }
    // Denormals lie far below 2^-128, and so store zero like zero itself.
    if (value.BiasedExponent() == 0) {
        return {};
    }
    const std::uint64_t significand = value.Significand();   // leading 1 in bit 63
    int exponent = value.BiasedExponent() - Extended::kBias; // of the leading bit

    std::uint64_t kept = significand >> (64 - kSignificantBits);
    const bool roundUp = (significand >> (63 - kSignificantBits)) & 1;
    if (roundUp && ++kept == (std::uint64_t{1} << kSignificantBits)) {
        kept >>= 1;
        ++exponent;
    }

    const int biased = exponent + kExponentBias;
    if (biased <= 0) {
        return {};
    }
    if (biased > 255) {
        throw EOverflow();
    }
    const std::uint64_t fraction = kept & ((std::uint64_t{1} << (kSignificantBits - 1)) - 1);
    const auto high =
        static_cast<std::uint32_t>(fraction >> 8) | (value.Negative() ? 0x8000'0000u : 0u);
    return SixByteReal(
        Bytes{static_cast<std::uint8_t>(biased), static_cast<std::uint8_t>(fraction & 0xFF),
              static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(high >> 8),
              static_cast<std::uint8_t>(high >> 16), static_cast<std::uint8_t>(high >> 24)});
}

constexpr Extended SixByteReal::ToExtended() const {
    const int biased = bytes_[0];
    if (biased == 0) {
        return {};
    }
    const std::uint32_t high = std::uint32_t{bytes_[2]} | std::uint32_t{bytes_[3]} << 8 |
                               std::uint32_t{bytes_[4]} << 16 | std::uint32_t{bytes_[5]} << 24;
    const std::uint64_t fraction = std::uint64_t{high & 0x7FFF'FFFFu} << 8 | bytes_[1];
    const std::uint64_t significand = (std::uint64_t{1} << (kSignificantBits - 1)) | fraction;
    return Extended((high & 0x8000'0000u) != 0,
                    static_cast<std::uint16_t>(biased - kExponentBias + Extended::kBias),
                    significand << (64 - kSignificantBits));
}

} // namespace calc
