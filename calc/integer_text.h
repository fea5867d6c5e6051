// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The user's number conventions, filled by the caller from the user's locale
// at each call. Texts are UTF-8.
struct NumberFormat {
    std::string groupSeparator = ",";
    std::string minusSign = "-";

    static NumberFormat English() { return {",", "-"}; }
    static NumberFormat French() { return {"\u202F", "-"}; }
};

// The integer an edit box's text stands for. Throws EVariantError for any text
// that is not an integer in the signed 32-bit range.
std::int32_t TextToInteger(std::string_view text, const NumberFormat& format);

// Plain decimal digits, "-" for a negative value, no grouping.
std::string IntegerToText(std::int32_t value);

} // namespace calc
