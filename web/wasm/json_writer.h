// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace web {

// Builds one JSON text for the page's script: objects, arrays, strings and
// integers, commas placed as values follow each other.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Integer(long long value);
    JsonWriter& Boolean(bool value);
    // A JSON text made elsewhere, written as one value.
    JsonWriter& Raw(std::string_view json);

    const std::string& Text() const { return text_; }

private:
    void BeforeValue();

    std::string text_;
    bool needsComma_ = false;
};

} // namespace web
