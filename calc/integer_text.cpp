// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/integer_text.h"

#include "calc/exceptions.h"
#include "calc/grouped_digits/grouped_digits.h"

#include <optional>

namespace calc {
namespace {

using CodePoints = std::u32string;

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<CodePoints> DecodeUtf8(std::string_view text) {
    CodePoints out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes; a smaller result is an overlong
        // form. It stays 0 for a single byte.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each continuation byte adds six bits: E2 80 AF goes from 0x2 to 0x80 to 0x202F.
            cp = (cp << 6) | (next & 0x3F);
        }
        // The lead byte test lets F5 to F7 through; they end here, since F5 already stands for
        // 0x140000 or more.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == kNoBreakSpace || c == kNarrowNoBreakSpace || c == U'\t';
}

// The text without the blanks around it.
std::u32string_view Trimmed(std::u32string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // The result is a view into the caller's characters, which must outlive it. A text of blanks
    // alone gives an empty view.
    return text;
}

} // namespace

std::int32_t TextToInteger(std::string_view text, const NumberFormat& format) {
    const auto codePoints = DecodeUtf8(text);
    const auto minus = DecodeUtf8(format.minusSign);
    const auto separator = DecodeUtf8(format.groupSeparator);
    // A malformed separator or minus sign in the format throws just as a malformed text does.
    if (!codePoints || !minus || !separator) {
        throw EVariantError();
    }
    const auto read = ReadGroupedDigits(Trimmed(*codePoints), *separator, *minus,
                                        {.plusSign = true, .groupsOfThree = true});
    if (!read) {
        throw EVariantError();
    }
    const bool negative = read->negative;
    const std::uint64_t magnitude = read->magnitude;
    // The negative side reaches one further: 2147483648 is accepted after a minus sign, but
    // 2147483647 is the most without one.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) {
        throw EVariantError();
    }
    // The sign is applied in 64 bits because 2147483648 has no positive 32-bit form; only the
    // negated value is narrowed.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::string IntegerToText(std::int32_t value) {
    return std::to_string(value);
}

} // namespace calc
