/*
 * Packs an extended value into six bytes with 40 significant bits and unpacks it again. Packing
 * rounds first and judges the exponent afterwards, so a carry out of the rounding can still tip a
 * value into overflow. The leading 1 is masked off on the way in and put back on the way out, and
 * both directions share the bias and widths below, so a change to one needs its mirror in the
 * other.
 */
#include "calc/six_byte_real.h"

#include "calc/exceptions.h"

namespace calc {
namespace {

constexpr int kExponentBias = 129;
constexpr int kSignificantBits = 40;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kSignificantBits - 1)) - 1;

} // namespace

SixByteReal SixByteReal::FromExtended(const Extended& value) {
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
    // Forty set bits rounded up give 2^40, which halves to 2^39 without losing a bit.
    if (roundUp && ++kept == (std::uint64_t{1} << kSignificantBits)) {
        kept >>= 1;
        ++exponent;
    }

    const int biased = exponent + kExponentBias;
    // A tiny negative value loses its sign here, as the result is all zero bytes.
    if (biased <= 0) {
        return {};
    }
    if (biased > 255) {
        throw EOverflow();
    }
    const std::uint64_t fraction = kept & kFractionMask;
    // The shift leaves 31 of the 39 fraction bits, so bit 31 is free for the sign: −1.0 packs as
    // 129, 0, 0, 0, 0, 0x80.
    const auto high =
        static_cast<std::uint32_t>(fraction >> 8) | (value.Negative() ? 0x8000'0000u : 0u);
    return SixByteReal(
        Bytes{static_cast<std::uint8_t>(biased), static_cast<std::uint8_t>(fraction & 0xFF),
              static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(high >> 8),
              static_cast<std::uint8_t>(high >> 16), static_cast<std::uint8_t>(high >> 24)});
}

Extended SixByteReal::ToExtended() const {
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
