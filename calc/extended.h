#pragma once

// The fields of an 80-bit extended value, read and written directly: frexpl
// and ldexpl cost more than all the rest of a result text.

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>

namespace calc::detail {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the x86 80-bit extended format");

constexpr int kExtendedBias = 16383;

struct ExtendedParts {
    bool negative;
    std::uint64_t significand; // leading 1 in bit 63
    int exponent;              // the magnitude is significand * 2^exponent
};

// For finite non-zero values; a denormal comes back normalised.
inline ExtendedParts Decompose(long double value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    const int shift = std::countl_zero(significand);
    return {(signAndExponent & 0x8000) != 0, significand << shift,
            (biased == 0 ? 1 : biased) - kExtendedBias - 63 - shift};
}

// significand * 2^exponent for a significand with its leading 1 in bit 63 and
// a result in the normal range.
inline long double Compose(bool negative, std::uint64_t significand, int exponent) {
    const auto signAndExponent =
        static_cast<std::uint16_t>((exponent + 63 + kExtendedBias) | (negative ? 0x8000 : 0));
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

} // namespace calc::detail
