// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/real_text.h"

#include "calc/exceptions.h"
#include "calc/fixed_point_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace calc {
namespace {

// Writes an Extended as fixed-point decimal text, rounding its exact binary value with integers
// alone. RealToText refuses what it cannot write, then lets ScaledInteger try the work in 64 bits.
// When that reports false, ScaledDigits repeats it in a BigNatural and Layout places the sign,
// point and padding. Both ways round the magnitude and carry the sign apart, which is what makes a
// half go away from zero.
constexpr int kMaxDecimals = 30;

// A non-negative integer of any size, 32 bits a limb, lowest limb first:
// just enough arithmetic to round huge or tiny values exactly.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
        // Trimming keeps the highest limb non-zero, so zero is the empty vector.
        Trim();
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            // The product of two 32-bit numbers plus a 32-bit carry still fits in 64 bits.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void ShiftLeft(int bits) {
        // Whole limbs are inserted as zeros at the low end; only the remaining 0 to 31 bits need
        // shifting.
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = bits % 32;
        // Without this test a multiple of 32 would shift a 32-bit limb by 32, which is undefined.
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
    }

    bool Bit(int index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        // Bits above the highest limb read as 0, so a tiny value may be asked for a bit far beyond
        // its length.
        return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1);
    }

    void ShiftRight(int bits) {
        // Capped at the limbs there are, so a shift longer than the number leaves it empty, which
        // is zero.
        const auto whole = std::min(limbs_.size(), static_cast<std::size_t>(bits / 32));
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        const int rest = bits % 32;
        if (rest != 0) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                // Going upwards, the next limb is still unshifted when its low bits are taken.
                const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
                limbs_[i] = (limbs_[i] >> rest) | (above << (32 - rest));
            }
        }
        Trim();
    }

    void Increment() {
        for (auto& limb : limbs_) {
            // A limb that wraps to 0 passes the carry on. If all wrap, or there are none, the new
            // limb 1 is added.
            if (++limb != 0) {
                return;
            }
        }
        limbs_.push_back(1);
    }

    std::string ToDecimal() const {
        std::vector<std::uint32_t> rest = limbs_;
        std::string reversed;
        // Long division by ten from the highest limb down yields one digit a round, lowest first.
        // The body runs at least once, so an empty number gives «0».
        do {
            std::uint64_t remainder = 0;
            for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
                // The remainder is below 10, so the quotient of this step fits back into one limb.
                const std::uint64_t current = (remainder << 32) | *it;
                *it = static_cast<std::uint32_t>(current / 10);
                remainder = current % 10;
            }
            reversed.push_back(static_cast<char>('0' + remainder));
            while (!rest.empty() && rest.back() == 0) {
                rest.pop_back();
            }
        } while (!rest.empty());
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

constexpr std::uint64_t kPowersOf10[] = {1,
                                         10,
                                         100,
                                         1'000,
                                         10'000,
                                         100'000,
                                         1'000'000,
                                         10'000'000,
                                         100'000'000,
                                         1'000'000'000,
                                         10'000'000'000,
                                         100'000'000'000,
                                         1'000'000'000'000,
                                         10'000'000'000'000,
                                         100'000'000'000'000,
                                         1'000'000'000'000'000,
                                         10'000'000'000'000'000,
                                         100'000'000'000'000'000,
                                         1'000'000'000'000'000'000,
                                         10'000'000'000'000'000'000u};

// The largest significand that can be scaled by 10^decimals in 64 bits.
constexpr auto kScalableLimits = [] {
    std::array<std::uint64_t, std::size(kPowersOf10)> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        // Rounded down, so a significand up to this limit times the power cannot exceed 64 bits;
        // for 10^19 the limit is 1.
        limits[i] = ~std::uint64_t{0} / kPowersOf10[i];
    }
    return limits;
}();

// round(significand * 2^exponent * 10^decimals), a half away from zero, when
// it can be worked out in 64 bits; every result text takes this way.
bool ScaledInteger(std::uint64_t significand, int exponent, int decimals, std::uint64_t& rounded) {
    // Trailing zero bits carry nothing: a stored result has at most 40 bits left.
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    exponent += zeros;
    // The size test comes first because it guards the table index. Decimals must not be negative
    // here, which RealToText has checked.
    if (decimals >= static_cast<int>(std::size(kPowersOf10)) ||
        significand > kScalableLimits[static_cast<std::size_t>(decimals)]) {
        return false;
    }
    const std::uint64_t scaled = significand * kPowersOf10[decimals];
    if (exponent >= 0) {
        // The exponent is tested first, since shifting a 64-bit number by 64 or more is undefined.
        if (exponent >= 64 || scaled > ~std::uint64_t{0} >> exponent) {
            return false;
        }
        rounded = scaled << exponent;
    } else if (exponent < -64) {
        rounded = 0; // below a quarter
    } else if (exponent == -64) {
        // The whole part is 0 and the top bit is worth one half, so that bit alone is the rounded
        // result. A shift by 64 would be undefined.
        rounded = scaled >> 63;
    } else {
        const int shift = -exponent;
        // Adds the highest bit shifted out, the one worth a half. For 1.25 to one decimal, 5 ×
        // 2^-2 scales to 50: 50 >> 2 is 12, the bit below is 1, and the result 13 reads 1.3.
        rounded = (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
    }
    return true;
}

// The digits of round(significand * 2^exponent * 10^decimals), half away from
// zero, for values of any size.
std::string ScaledDigits(std::uint64_t significand, int exponent, int decimals) {
    BigNatural scaled(significand);
    for (int i = 0; i < decimals; ++i) {
        scaled.MultiplyBy(10);
    }
    if (exponent >= 0) {
        scaled.ShiftLeft(exponent);
    } else {
        // The half bit must be read before the shift discards it.
        const bool half = scaled.Bit(-exponent - 1);
        scaled.ShiftRight(-exponent);
        if (half) {
            scaled.Increment();
        }
    }
    return scaled.ToDecimal();
}

// Sign, integer digits, point and decimals, blanks on the left up to the
// width; `digits` are those of the value times 10^decimals, without leading zeros.
std::string Layout(bool negative, std::string_view digits, int minWidth, int decimals) {
    const auto units = static_cast<std::size_t>(decimals);
    // At least one digit stands before the point, even when the value has none of its own.
    const std::size_t integerDigits = digits.size() > units ? digits.size() - units : 1;
    const std::size_t length = (negative ? 1 : 0) + integerDigits + (units > 0 ? units + 1 : 0);
    // The width is a minimum: a longer text is not cut, and a negative minWidth counts as 0.
    const std::size_t width = std::max(length, static_cast<std::size_t>(std::max(minWidth, 0)));

    std::string text(width, ' ');
    char* out = text.data() + (width - length);
    if (negative) {
        *out++ = '-';
    }
    // A number shorter than its decimals gets zeros on the left: 0.03.
    const std::size_t zeros = integerDigits + units - digits.size();
    // For digits «3» and two decimals, one integer digit and two zeros give 0.03. With no decimals
    // the loop ends before it reaches the point.
    for (std::size_t i = 0; i < integerDigits + units; ++i) {
        if (i == integerDigits) {
            *out++ = '.';
        }
        *out++ = i < zeros ? '0' : digits[i - zeros];
    }
    return text;
}

} // namespace

std::string RealToText(const Extended& value, int minWidth, int decimals) {
    if (!value.IsFinite()) {
        throw EInvalidOp();
    }
    if (decimals < 0 || decimals > kMaxDecimals) {
        throw std::out_of_range("RealToText: decimals out of range");
    }
    // A negative zero is written without a sign.
    const bool negative = value.Negative() && !value.IsZero();
    std::uint64_t rounded = 0;
    // Zero must not reach ScaledInteger: it has 64 trailing zero bits, and a shift by 64 is
    // undefined. Here `rounded` simply stays 0.
    if (value.Significand() == 0 ||
        ScaledInteger(value.Significand(), value.Exponent(), decimals, rounded)) {
        return FixedPointText(negative, rounded, decimals, minWidth);
    }
    return Layout(negative, ScaledDigits(value.Significand(), value.Exponent(), decimals), minWidth,
                  decimals);
}

} // namespace calc
