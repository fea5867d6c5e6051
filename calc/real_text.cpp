#include "calc/real_text.h"

#include "calc/exceptions.h"
#include "calc/extended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace calc {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr int kMaxDecimals = 30;

// A non-negative integer of any size, 32 bits a limb, lowest limb first:
// just enough arithmetic to round huge or tiny values exactly.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
        Trim();
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void ShiftLeft(int bits) {
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = bits % 32;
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
        return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1);
    }

    void ShiftRight(int bits) {
        const auto whole = std::min(limbs_.size(), static_cast<std::size_t>(bits / 32));
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        const int rest = bits % 32;
        if (rest != 0) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
                limbs_[i] = (limbs_[i] >> rest) | (above << (32 - rest));
            }
        }
        Trim();
    }

    void Increment() {
        for (auto& limb : limbs_) {
            if (++limb != 0) {
                return;
            }
        }
        limbs_.push_back(1);
    }

    std::string ToDecimal() const {
        std::vector<std::uint32_t> rest = limbs_;
        std::string reversed;
        do {
            std::uint64_t remainder = 0;
            for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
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

std::string ToDecimal(UInt128 value) {
    std::string reversed;
    do {
        reversed.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

// The digits of round(significand * 2^exponent * 10^decimals), half away from zero.
std::string ScaledDigits(std::uint64_t significand, int exponent, int decimals) {
    // Fast path, taken by every result: the scaled significand and the shift fit in 128 bits.
    if (exponent < 0 && exponent > -127 && decimals <= 19) {
        UInt128 scaled = significand;
        for (int i = 0; i < decimals; ++i) {
            scaled *= 10;
        }
        const int shift = -exponent;
        const bool half = (scaled >> (shift - 1)) & 1;
        return ToDecimal((scaled >> shift) + (half ? 1 : 0));
    }
    BigNatural scaled(significand);
    for (int i = 0; i < decimals; ++i) {
        scaled.MultiplyBy(10);
    }
    if (exponent >= 0) {
        scaled.ShiftLeft(exponent);
    } else {
        const bool half = scaled.Bit(-exponent - 1);
        scaled.ShiftRight(-exponent);
        if (half) {
            scaled.Increment();
        }
    }
    return scaled.ToDecimal();
}

} // namespace

std::string RealToText(long double value, int minWidth, int decimals) {
    if (std::isnan(value) || std::isinf(value)) {
        throw EInvalidOp();
    }
    if (decimals < 0 || decimals > kMaxDecimals) {
        throw std::out_of_range("RealToText: decimals out of range");
    }
    std::string digits = "0";
    if (value != 0) {
        const auto parts = detail::Decompose(value);
        digits = ScaledDigits(parts.significand, parts.exponent, decimals);
    }
    const auto units = static_cast<std::size_t>(decimals);
    if (digits.size() <= units) {
        digits.insert(0, units + 1 - digits.size(), '0');
    }

    std::string text = value < 0 ? "-" : "";
    text.append(digits, 0, digits.size() - units);
    if (decimals > 0) {
        text += '.';
        text.append(digits, digits.size() - units, units);
    }
    if (text.size() < static_cast<std::size_t>(std::max(minWidth, 0))) {
        text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), ' ');
    }
    return text;
}

} // namespace calc
