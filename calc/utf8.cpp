// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/utf8.h"

#include <array>

namespace calc {
namespace {

// Decodes UTF-8 one code point at a time and builds the check, the count and the display form on
// that one decoder. Each walk starts at byte 0 and advances by the length the decoder returned. On
// ill-formed bytes CheckUtf8 stops and reports the offset, while CountCodePoints and PrintableText
// step over one byte and go on. PrintableText also hands each decoded value to Escape, which asks
// IsEscaped. No state is kept between calls.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The escape of a character that IsEscaped names, or nothing.
std::optional<std::string> Escape(char32_t c) {
    switch (c) {
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case U'\t':
        return "\\t";
    default:
        break;
    }
    // Tested after the switch because IsEscaped names the line feed, carriage return and tab too,
    // which would otherwise come out as four hex digits.
    if (!IsEscaped(c)) {
        return std::nullopt;
    }
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string escaped = "\\u";
    // Four digits are enough, as no value IsEscaped names exceeds U+2069. The highest nibble goes
    // first: U+202E gives 2, 0, 2, e.
    for (int shift = 12; shift >= 0; shift -= 4) {
        escaped += kHex[(c >> shift) & 0xF];
    }
    return escaped;
}

} // namespace

bool IsEscaped(char32_t c) {
    // The bidirectional controls: embeddings and overrides (U+202A to U+202E),
    // isolates (U+2066 to U+2069) and the marks U+200E, U+200F and U+061C.
    const bool bidi = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
                      c == 0x200F || c == 0x061C;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || bidi;
}

std::optional<CodePoint> DecodeCodePoint(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0; // below it, the form is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // The subtraction cannot wrap, since `at` is known to be below the size.
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80, then to 0x202E.
        value = (value << 6) | (byte & 0x3F);
    }
    // The bit patterns alone let these through: C0 AF yields 0x2F, below 0x80, and four bytes can
    // hold up to 0x1FFFFF.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

Result<void, InvalidUtf8> CheckUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<CodePoint> point = DecodeCodePoint(text, at);
        if (!point) {
            return Failure{InvalidUtf8{at}};
        }
        at += point->length;
    }
    return {};
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<CodePoint> point = DecodeCodePoint(text, at);
        // The step of 1 keeps the loop moving; a truncated E2 80 at the end thus counts as two.
        at += point ? point->length : 1;
        ++count;
    }
    return count;
}

std::string PrintableText(std::string_view text, std::size_t maxCodePoints) {
    std::string shown;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at < text.size() && count < maxCodePoints; ++count) {
        const std::optional<CodePoint> point = DecodeCodePoint(text, at);
        if (!point) {
            shown += "\uFFFD";
            at += 1;
            continue;
        }
        if (const std::optional<std::string> escaped = Escape(point->value)) {
            shown += *escaped;
        } else {
            shown.append(text.substr(at, point->length));
        }
        at += point->length;
    }
    // Testing `at` rather than `count` leaves a text of exactly `maxCodePoints` without the mark.
    // An escape counts as the one code point it replaces.
    if (at < text.size()) {
        shown += "…";
    }
    return shown;
}

} // namespace calc
