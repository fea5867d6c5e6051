// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub_ratio.h"

#include <optional>

namespace calc {
namespace {

// Turns hub ratio texts into exact fractions and checks gear lists and input ratios, with no
// floating point. ParseRatioText sends a text with a slash to ParseQuotient and any other to
// ParseDecimal; both read their digits with WholeNumber and end in InRange, so every accepted
// ratio has passed the same bounds.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of digits as a whole number, or nothing when the run is empty, holds
// anything else or exceeds `limit` (so it never overflows).
std::optional<std::int64_t> WholeNumber(std::string_view digits, std::int64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Stopping here keeps the next multiplication by ten from overflowing. The result limit +
        // 1 means «too large», which callers can tell from the nothing of a malformed run.
        if (value > limit) {
            return limit + 1;
        }
    }
    return value;
}

Result<Fraction, RatioTextError> Fail(RatioTextFault fault) {
    return Failure{RatioTextError{fault}};
}

Result<Fraction, RatioTextError> InRange(const Fraction& value) {
    if (Below(value, kRatioMin) || Below(kRatioMax, value)) {
        return Fail(RatioTextFault::OutOfRange);
    }
    return value;
}

Result<Fraction, RatioTextError> ParseQuotient(std::string_view text, std::size_t slash) {
    const auto p = WholeNumber(text.substr(0, slash), kRatioTermMax);
    // Only the first slash splits the text, so in «3/4/5» the second term is «4/5», whose slash
    // makes it malformed.
    const auto q = WholeNumber(text.substr(slash + 1), kRatioTermMax);
    if (!p || !q) {
        return Fail(RatioTextFault::Malformed);
    }
    // A term above the limit arrives as 10001 and fails here. A zero q stops here too, before it
    // can become a denominator.
    if (*p < 1 || *p > kRatioTermMax || *q < 1 || *q > kRatioTermMax) {
        return Fail(RatioTextFault::TermOutOfRange);
    }
    return InRange(Reduced(*p, *q));
}

Result<Fraction, RatioTextError> ParseDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Above the range, whatever the decimals: the limit keeps the value in 64 bits.
    constexpr std::int64_t kWholeLimit = 1000;
    const auto integer = WholeNumber(whole, kWholeLimit);
    const auto fraction =
        decimals.empty() ? std::optional<std::int64_t>{0} : WholeNumber(decimals, 999'999'999'999);
    // «.5» fails through its empty whole part; «1.» needs the last test, because empty decimals
    // were read as 0 above.
    if (!integer || !fraction || (point != std::string_view::npos && decimals.empty())) {
        return Fail(RatioTextFault::Malformed);
    }
    if (decimals.size() > static_cast<std::size_t>(kRatioDecimals)) {
        return Fail(RatioTextFault::TooManyDecimals);
    }
    std::int64_t scale = 1;
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        scale *= 10;
    }
    // «0.279» gives 0 × 1000 + 279 over 1000; «1» keeps scale 1 and gives 1/1.
    return InRange(Reduced(*integer * scale + *fraction, scale));
}

} // namespace

Result<Fraction, RatioTextError> ParseRatioText(std::string_view text) {
    const std::size_t slash = text.find('/');
    return slash == std::string_view::npos ? ParseDecimal(text) : ParseQuotient(text, slash);
}

Result<void, HubGearsError> CheckHubGears(std::span<const Fraction> gears) {
    if (gears.size() < kHubGearsMin || gears.size() > kHubGearsMax) {
        return Failure{HubGearsError{HubGearsFault::Count, 0}};
    }
    for (std::size_t i = 1; i < gears.size(); ++i) {
        // Equal neighbours fail as well; the index reported is that of the later gear of the pair.
        if (!Below(gears[i - 1], gears[i])) {
            return Failure{HubGearsError{HubGearsFault::NotIncreasing, i}};
        }
    }
    return {};
}

bool BelowMinimumInputRatio(int chainring, int sprocket, const Fraction& minimum) {
    return Below(Fraction{chainring, sprocket}, minimum);
}

} // namespace calc
