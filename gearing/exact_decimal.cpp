// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/exact_decimal.h"

#include <algorithm>

namespace gearing {
namespace {

// Exponents far beyond any digit count behave alike; clamping keeps the sums in range.
constexpr std::int64_t kExponentBound = 1'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Reads the text once from left to right: minus, whole digits, fraction, exponent. The result is
// held as digits without outer zeros, times a power of ten: "-12.50" collects "1250" with exponent
// -2, then becomes "125" with exponent -1. A leading plus, a blank, a point without digits on both
// sides or anything left over gives no value.
std::optional<ExactDecimal> ExactDecimal::Parse(std::string_view text) {
    ExactDecimal number;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        number.negative = true;
        ++at;
    }
    std::string digits;
    std::int64_t exponent = 0;
    const std::size_t wholeStart = at;
    while (at < text.size() && IsDigit(text[at])) {
        digits += text[at++];
    }
    if (at == wholeStart) {
        return std::nullopt;
    }
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        while (at < text.size() && IsDigit(text[at])) {
            digits += text[at++];
            --exponent;
        }
        if (at == fractionStart) {
            return std::nullopt;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at++] == '-';
        }
        const std::size_t exponentStart = at;
        std::int64_t written = 0;
        while (at < text.size() && IsDigit(text[at])) {
            // Clamping after each digit keeps the next product near 10^10 at most, however long
            // the written exponent is.
            written = std::min(written * 10 + (text[at++] - '0'), kExponentBound);
        }
        if (at == exponentStart) {
            return std::nullopt;
        }
        exponent += negativeExponent ? -written : written;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    const std::size_t first = digits.find_first_not_of('0');
    // Zero has no digits and exponent 0, whatever exponent was written; the sign stays, so "-0" is
    // still marked negative.
    if (first == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return number;
    }
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    number.digits = digits.substr(first, last + 1 - first);
    number.exponent = exponent;
    return number;
}

// The last digit held is not zero, so a negative power of ten always leaves a fraction: 12.5 is
// 125 with exponent -1, whole at scale 1 but not at scale 0.
bool ExactDecimal::IsWhole(int scale) const {
    return digits.empty() || exponent + scale >= 0;
}

// Compares the number times 10^scale with the limit, leaving the sign aside.
bool ExactDecimal::MagnitudeAbove(int scale, std::uint64_t limit) const {
    if (digits.empty()) {
        return false;
    }
    const std::int64_t shift = exponent + scale;
    const auto wholeDigits = static_cast<std::int64_t>(digits.size()) + shift;
    // Nineteen digits fit in the unsigned 64-bit sum below; a longer whole part is answered here
    // without being built.
    if (wholeDigits > 19) {
        return true;
    }
    if (wholeDigits <= 0) {
        return limit == 0; // a magnitude below one, not zero
    }
    std::uint64_t whole = 0;
    for (std::int64_t i = 0; i < wholeDigits; ++i) {
        const auto index = static_cast<std::size_t>(i);
        whole = whole * 10 +
                (index < digits.size() ? static_cast<std::uint64_t>(digits[index] - '0') : 0);
    }
    // Digits left over are a non-zero fraction: 12.5 at scale 0 is above 12 but not above 13.
    const bool fraction = wholeDigits < static_cast<std::int64_t>(digits.size());
    return whole > limit || (whole == limit && fraction);
}

// Exact only if IsWhole holds for the same scale and the result fits in 64 bits; neither is
// checked here. 12.5 at scale 2 takes 125 times ten once, giving 1250.
std::int64_t ExactDecimal::Scaled(int scale) const {
    std::int64_t value = 0;
    for (char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    for (std::int64_t i = 0; i < exponent + scale; ++i) {
        value *= 10;
    }
    return negative ? -value : value;
}

} // namespace gearing
