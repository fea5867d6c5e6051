// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wasm/json_writer.h"

#include <charconv>
#include <cstdio>
#include <iterator>

namespace web {

// Puts the comma before a value, not after it, so no trailing comma has to be removed. For [1,2],
// the bracket clears the flag, 1 sets it, and 2 finds it set and writes the comma first.
void JsonWriter::BeforeValue() {
    if (needsComma_) {
        text_ += ',';
    }
    needsComma_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_ += '}';
    // The closed object is itself a finished value in its parent, so whatever follows needs a
    // comma. The writer keeps no stack; callers must pair each begin with its end.
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    // A key is written as a string, which gives it the comma and the escaping. Clearing the flag
    // afterwards keeps a comma from landing between the colon and the value.
    String(key);
    text_ += ':';
    needsComma_ = false;
    return *this;
}

// UTF-8 passes through; only quotes, backslashes and control characters are
// escaped, and the runs between them are appended whole.
JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    text_ += '"';
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as below 0x20.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte != '"' && byte != '\\' && byte >= 0x20) {
            continue;
        }
        // For a"b the quote at 1 appends the run a, then the escaped quote; the next run starts at
        // 2, and b is appended after the loop.
        text_.append(text.substr(runStart, at - runStart));
        if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += '\\';
            text_ += static_cast<char>(byte);
        }
        runStart = at + 1;
    }
    text_.append(text.substr(runStart));
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
    BeforeValue();
    // The longest value, the lowest 64-bit one, takes 20 characters with its sign, so the
    // conversion has room.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    text_.append(digits, written.ptr);
    return *this;
}

JsonWriter& JsonWriter::Boolean(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

// The text is neither checked nor escaped: it must be exactly one complete JSON value, or the
// whole result breaks.
JsonWriter& JsonWriter::Raw(std::string_view json) {
    BeforeValue();
    text_ += json;
    return *this;
}

} // namespace web
