// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The program's one UTF-8 decoder: every text that comes from outside (a
// typed marking, a setup file) is checked by it before it is read, and every
// text a message shows passes through PrintableText.

// One code point and the bytes it takes.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point that starts at `at`, or nothing when the bytes there are not
// well-formed UTF-8: a stray continuation byte, a truncated sequence, an
// overlong form («\xC0\xAF»), a surrogate (U+D800 to U+DFFF) or a value above
// U+10FFFF.
std::optional<CodePoint> DecodeCodePoint(std::string_view text, std::size_t at);

// Where a text stops being UTF-8: the byte offset of the first ill-formed sequence.
struct InvalidUtf8 {
    std::size_t offset = 0;
    bool operator==(const InvalidUtf8&) const = default;
};

Result<void, InvalidUtf8> CheckUtf8(std::string_view text);

// The number of code points of a text; each ill-formed byte counts as one.
std::size_t CountCodePoints(std::string_view text);

// Whether a message shows the character escaped: a control character that a
// terminal would act on (below U+0020, U+007F to U+009F), a line or paragraph
// separator (U+2028, U+2029), or a bidirectional control (U+202A to U+202E,
// U+2066 to U+2069, U+200E, U+200F, U+061C), which would reorder the text
// around it: a name holding U+202E reads backwards.
bool IsEscaped(char32_t c);

// The text as one safe line: valid UTF-8 (each ill-formed byte becomes
// U+FFFD), control characters escaped (\n, \r, \t, \u001b, and U+007F to
// U+009F, U+2028, U+2029 and the bidirectional controls as \u…, each
// character that IsEscaped names), and at most `maxCodePoints` code points of
// it followed by «…» when it is longer.
std::string PrintableText(std::string_view text, std::size_t maxCodePoints = std::string::npos);

} // namespace calc
