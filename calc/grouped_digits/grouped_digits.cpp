// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/grouped_digits/grouped_digits.h"

#include <cstddef>

namespace calc {
namespace {

// Reads a signed, possibly grouped integer by consuming a view from the left. The helpers shorten
// the caller's view as they match, so the reader alternates digits and separators until no
// separator follows, then requires that nothing is left. Grouping is judged last, from lengths
// noted on the way. Magnitudes stop growing past this bound.
constexpr std::uint64_t kSaturation = std::uint64_t{1} << 31;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u202F';
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// An empty token never matches, though starts_with would accept it: otherwise an empty separator
// would be found after the last digit and «12» refused.
bool Take(std::u32string_view& rest, std::u32string_view token) {
    if (token.empty() || !rest.starts_with(token)) {
        return false;
    }
    rest.remove_prefix(token.size());
    return true;
}

bool TakeSeparator(std::u32string_view& rest, std::u32string_view separator) {
    if (separator.size() == 1 && IsSpace(separator[0]) && !rest.empty() && IsSpace(rest[0])) {
        rest.remove_prefix(1);
        return true;
    }
    return Take(rest, separator);
}

std::size_t TakeDigits(std::u32string_view& rest, std::uint64_t& value) {
    std::size_t count = 0;
    while (!rest.empty() && IsDigit(rest[0])) {
        // At most 2^31 × 10 + 9, so 64 bits suffice: eleven nines stop at 9999999999, yet all are
        // consumed and counted.
        if (value <= kSaturation) {
            value = value * 10 + (rest[0] - U'0');
        }
        rest.remove_prefix(1);
        ++count;
    }
    return count;
}

} // namespace

std::optional<GroupedDigits> ReadGroupedDigits(std::u32string_view text,
                                               std::u32string_view separator,
                                               std::u32string_view minus, GroupingRules rules) {
    GroupedDigits result;
    result.negative = Take(text, U"-") || Take(text, minus);
    if (!result.negative && rules.plusSign) {
        Take(text, U"+");
    }
    // «2199», «2 199», «12,345,678»: each group has a digit at least.
    std::size_t groups = 0;
    std::size_t firstLength = 0;
    bool laterOfThree = true;
    do {
        const std::size_t digits = TakeDigits(text, result.magnitude);
        // Catches an empty text and a leading, doubled or trailing separator.
        if (digits == 0) {
            return std::nullopt;
        }
        if (groups == 0) {
            firstLength = digits;
        } else {
            laterOfThree = laterOfThree && digits == 3;
        }
        ++groups;
    } while (TakeSeparator(text, separator));
    if (!text.empty()) {
        return std::nullopt;
    }
    // «2199» is one group and passes; «1234,567» and «12,34» do not.
    if (rules.groupsOfThree && groups > 1 && (firstLength > 3 || !laterOfThree)) {
        return std::nullopt;
    }
    return result;
}

} // namespace calc
