// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// What a reader of grouped digits accepts beyond a leading minus and digits
// with the group separator between them.
struct GroupingRules {
    bool plusSign = false;      // a leading "+" where there is no minus
    bool groupsOfThree = false; // once grouped, 1 to 3 digits, then groups of exactly 3
};

struct GroupedDigits {
    bool negative = false;
    // Past 2^31 it only stays larger than 2^31: the text is out of any 32-bit range.
    std::uint64_t magnitude = 0;
};

// Reads a whole text of code points: "-" or the minus sign, then digits, the
// separator standing only between two digits. Where the separator is a space
// of any kind, any of a blank, U+00A0 and U+202F matches it, as locale data
// use each of them. Nothing else may stand in the text, blanks included.
std::optional<GroupedDigits> ReadGroupedDigits(std::u32string_view text,
                                               std::u32string_view separator,
                                               std::u32string_view minus, GroupingRules rules);

} // namespace calc
