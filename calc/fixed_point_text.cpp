// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fixed_point_text.h"

#include <array>
#include <cstring>
#include <iterator>

namespace calc {
namespace {

// "00" to "99": two digits a division, half as many as one at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes `count` digits of value, the lowest last, to the left of `end`, and
// returns where they begin; the digits above them stay in value.
char* LowDigits(char* end, std::uint64_t& value, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return end;
}

} // namespace

std::string FixedPointText(bool negative, std::uint64_t scaled, int decimals) {
    char buffer[64]; // at most 30 decimals, the point, 20 digits and a sign
    char* const end = std::end(buffer);
    // Every figure of a table has one or two decimals: a count known here
    // leaves LowDigits no loop to run.
    char* begin = end;
    switch (decimals) {
    case 0:
        break;
    case 1:
        begin = LowDigits(begin, scaled, 1);
        break;
    case 2:
        begin = LowDigits(begin, scaled, 2);
        break;
    default:
        begin = LowDigits(begin, scaled, decimals);
        break;
    }
    if (decimals > 0) {
        *--begin = '.';
    }
    // The integer part, one digit at least: 0.03.
    while (scaled >= 100) {
        begin = LowDigits(begin, scaled, 2);
    }
    begin = LowDigits(begin, scaled, scaled >= 10 ? 2 : 1);
    if (negative) {
        *--begin = '-';
    }
    return std::string(begin, end);
}

// Kept apart from the text above, which every figure of a table takes, so
// that the padding costs those nothing.
std::string FixedPointText(bool negative, std::uint64_t scaled, int decimals, int minWidth) {
    std::string text = FixedPointText(negative, scaled, decimals);
    if (minWidth > 0 && text.size() < static_cast<std::size_t>(minWidth)) {
        text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), ' ');
    }
    return text;
}

} // namespace calc
