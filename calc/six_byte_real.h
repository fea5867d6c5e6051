#pragma once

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
    static SixByteReal FromExtended(const Extended& value);
    static constexpr SixByteReal FromBytes(const Bytes& bytes) { return SixByteReal(bytes); }

    // Exact: 40 significant bits fit into 64.
    Extended ToExtended() const;
    constexpr const Bytes& ToBytes() const { return bytes_; }

    friend constexpr bool operator==(const SixByteReal&, const SixByteReal&) = default;

private:
    constexpr explicit SixByteReal(const Bytes& bytes) : bytes_(bytes) {}
    Bytes bytes_{};
};

} // namespace calc
