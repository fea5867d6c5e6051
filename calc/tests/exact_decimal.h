// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact decimal expansion of an extended value, worked out from its fields
// in base 10^9 so that it shares nothing with the binary arithmetic of the
// library it checks. Every binary fraction has a finite decimal expansion.

#include "calc/extended.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace calc_test {

struct ExactDecimal {
    bool negative = false;
    std::string integer;  // at least one digit, no leading zeros
    std::string fraction; // no trailing zeros
};

namespace detail {

// A natural number in base 10^9, lowest limb first.
class DecimalNatural {
public:
    explicit DecimalNatural(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // factor^count, in steps that keep each product within 64 bits.
    void MultiplyByPower(std::uint32_t factor, std::uint32_t stepFactor, int stepCount, int count) {
        for (; count >= stepCount; count -= stepCount) {
            MultiplyBy(stepFactor);
        }
        for (; count > 0; --count) {
            MultiplyBy(factor);
        }
    }

    std::string Digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace detail

// Reads the fields alone: the value is significand * 2^exponent, where
// denormals share the smallest exponent.
inline ExactDecimal ToExactDecimal(const calc::Extended& value) {
    const std::uint64_t significand = value.Significand();
    const int biased = value.BiasedExponent();
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;

    ExactDecimal result;
    result.negative = value.Negative();
    detail::DecimalNatural number(significand);
    int fractionDigits = 0;
    if (exponent >= 0) {
        number.MultiplyByPower(2, 1u << 30, 30, exponent);
    } else {
        // significand / 2^n = significand * 5^n / 10^n
        number.MultiplyByPower(5, 1'220'703'125u, 13, -exponent);
        fractionDigits = -exponent;
    }
    std::string digits = number.Digits();
    if (digits.size() <= static_cast<std::size_t>(fractionDigits)) {
        digits.insert(0, static_cast<std::size_t>(fractionDigits) + 1 - digits.size(), '0');
    }
    result.integer = digits.substr(0, digits.size() - static_cast<std::size_t>(fractionDigits));
    result.fraction = digits.substr(result.integer.size());
    result.integer.erase(
        0, std::min(result.integer.find_first_not_of('0'), result.integer.size() - 1));
    result.fraction.erase(result.fraction.find_last_not_of('0') + 1);
    return result;
}

// What the fixed-point text must be: the exact value rounded to `decimals`
// digits, an exact half away from zero. The expansion is finite, so the first
// dropped digit alone tells whether the dropped part reaches a half.
inline std::string RoundedText(const calc::Extended& value, int decimals) {
    const ExactDecimal exact = ToExactDecimal(value);
    std::string fraction = exact.fraction;
    fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
    std::string digits = exact.integer + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (fraction[static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = exact.negative ? "-" : "";
    text += digits.substr(0, integerDigits);
    if (decimals > 0) {
        text += '.';
        text += digits.substr(integerDigits);
    }
    return text;
}

} // namespace calc_test
