#include "calc/six_byte_real.h"

#include "calc/exceptions.h"
#include "calc/extended.h"

#include <cmath>

namespace calc {
namespace {

constexpr int kExponentBias = 129;
constexpr int kSignificantBits = 40;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kSignificantBits - 1)) - 1;

} // namespace

SixByteReal SixByteReal::FromExtended(long double value) {
    if (std::isnan(value) || std::isinf(value)) {
        throw EInvalidOp();
    }
    if (value == 0) {
        return {};
    }
    // All 64 bits of the significand, leading 1 in bit 63.
    const auto [negative, significand, binaryExponent] = detail::Decompose(value);
    int exponent = binaryExponent + 64; // |value| = significand / 2^64 * 2^exponent

    std::uint64_t kept = significand >> (64 - kSignificantBits);
    const bool roundUp = (significand >> (63 - kSignificantBits)) & 1;
    if (roundUp && ++kept == (std::uint64_t{1} << kSignificantBits)) {
        kept >>= 1;
        ++exponent;
    }

    // The six-byte exponent counts from 1.f rather than 0.1f.
    const int biased = exponent - 1 + kExponentBias;
    if (biased <= 0) {
        return {};
    }
    if (biased > 255) {
        throw EOverflow();
    }
    const std::uint64_t fraction = kept & kFractionMask;
    const auto high = static_cast<std::uint32_t>(fraction >> 8) | (negative ? 0x8000'0000u : 0u);
    return SixByteReal(
        Bytes{static_cast<std::uint8_t>(biased), static_cast<std::uint8_t>(fraction & 0xFF),
              static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(high >> 8),
              static_cast<std::uint8_t>(high >> 16), static_cast<std::uint8_t>(high >> 24)});
}

long double SixByteReal::ToExtended() const {
    const int biased = bytes_[0];
    if (biased == 0) {
        return 0;
    }
    const std::uint32_t high = std::uint32_t{bytes_[2]} | std::uint32_t{bytes_[3]} << 8 |
                               std::uint32_t{bytes_[4]} << 16 | std::uint32_t{bytes_[5]} << 24;
    const std::uint64_t fraction = std::uint64_t{high & 0x7FFF'FFFFu} << 8 | bytes_[1];
    const std::uint64_t significand = (std::uint64_t{1} << (kSignificantBits - 1)) | fraction;
    return detail::Compose((high & 0x8000'0000u) != 0, significand << (64 - kSignificantBits),
                           biased - kExponentBias - 63);
}

} // namespace calc
