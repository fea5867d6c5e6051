// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gearing {

struct JsonMember;

// A JSON document as the setup reader needs it: numbers keep the text they
// were written with, so that nothing is rounded before the reader decides.
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    std::string text; // a string's UTF-8, or a number as written («172.5», «1e300»)
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // in the file's order

    // The member's value, the last one of that name; null when there is none.
    const JsonValue* Member(std::string_view key) const;
};

// A named struct, not a std::pair: a pair cannot hold the type it is part of.
struct JsonMember {
    std::string key;
    JsonValue value;
};

// Why a text is no JSON document, and the byte where that shows.
enum class JsonSyntax {
    InvalidUtf8,        // the text is not UTF-8
    IllegalValue,       // no value can start here
    IllegalNumber,      // a malformed number
    TruncatedNumber,    // the text ends within a number
    NumberTooLarge,     // beyond what a double holds
    IllegalEscape,      // a backslash sequence that means nothing
    ControlCharacter,   // a raw control character inside a string
    UnterminatedString, // the text ends within a string
    ExpectedName,       // a quoted member name was expected
    ExpectedColon,      // «:» after a member name
    UnterminatedObject, // «,» or «}» expected
    UnterminatedArray,  // «,» or «]» expected
    TooDeep,            // more nested lists and objects than kMaxJsonDepth
    TextAfterEnd,       // more after the document's end
};

struct JsonSyntaxFault {
    JsonSyntax syntax = JsonSyntax::IllegalValue;
    std::size_t offset = 0; // bytes from the start; the text's size at its end
    bool operator==(const JsonSyntaxFault&) const = default;
};

// Setup files hold a list inside an object; far deeper is never a setup.
inline constexpr std::size_t kMaxJsonDepth = 64;

// Parses a whole document (RFC 8259, a UTF-8 byte order mark allowed).
calc::Result<JsonValue, JsonSyntaxFault> ParseJson(std::string_view text);

} // namespace gearing
