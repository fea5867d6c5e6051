// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/json_tree.h"

#include "calc/utf8.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace gearing {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The parser writes the C library's decimal point into a number's text, a
// comma under a French locale; the file's own text has a point there, the
// only character of a JSON number that is neither a digit, a sign nor an exponent.
std::string FileNumberText(std::string text) {
    for (char& c : text) {
        if (!(c >= '0' && c <= '9') && c != '-' && c != '+' && c != 'e' && c != 'E') {
            c = '.';
        }
    }
    return text;
}

bool IsStructural(char c) {
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',';
}

// Builds the tree from the parser's events, and keeps what an error needs:
// which container was open, and whether a member name waits for its value.
class TreeBuilder {
public:
    using json = nlohmann::json;

    explicit TreeBuilder(std::string_view text) : text_(text) {}

    bool null() { return Add(JsonValue{}); }
    bool boolean(bool value) {
        JsonValue item;
        item.type = JsonValue::Type::Boolean;
        item.boolean = value;
        return Add(std::move(item));
    }
    bool number_integer(json::number_integer_t value) { return Number(std::to_string(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Number(std::to_string(value)); }
    bool number_float(json::number_float_t, const json::string_t& text) {
        return Number(FileNumberText(text));
    }
    bool string(json::string_t& value) {
        JsonValue item;
        item.type = JsonValue::Type::String;
        item.text = std::move(value);
        return Add(std::move(item));
    }
    bool binary(json::binary_t&) { return false; } // never in JSON text
    bool start_object(std::size_t) { return Open(JsonValue::Type::Object); }
    bool key(json::string_t& name) {
        key_ = std::move(name);
        awaitingValue_ = true;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::Type::Array); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) {
        fault_ = Classify(position, lastToken, error);
        return false;
    }

    std::optional<JsonSyntaxFault> Fault() const { return fault_; }
    JsonValue TakeRoot() { return std::move(root_); }

private:
    bool Number(std::string text) {
        JsonValue item;
        item.type = JsonValue::Type::Number;
        item.text = std::move(text);
        return Add(std::move(item));
    }

    // Adds a value where the document stands, and returns where it now lies.
    JsonValue* Place(JsonValue item) {
        awaitingValue_ = false;
        if (open_.empty()) {
            root_ = std::move(item);
            rootDone_ = true;
            return &root_;
        }
        JsonValue& container = *open_.back();
        if (container.type == JsonValue::Type::Array) {
            container.items.push_back(std::move(item));
            return &container.items.back();
        }
        container.members.push_back(JsonMember{std::move(key_), std::move(item)});
        return &container.members.back().value;
    }

    bool Add(JsonValue item) {
        Place(std::move(item));
        return true;
    }

    bool Open(JsonValue::Type type) {
        if (open_.size() >= kMaxJsonDepth) {
            fault_ = JsonSyntaxFault{JsonSyntax::TooDeep, OpeningBeyondDepth()};
            return false;
        }
        JsonValue item;
        item.type = type;
        // The open containers are each the last item of the one around them,
        // and only the innermost grows: their addresses hold.
        open_.push_back(Place(std::move(item)));
        rootDone_ = false;
        return true;
    }

    bool Close() {
        open_.pop_back();
        rootDone_ = open_.empty();
        return true;
    }

    // The offset of the first «[» or «{» that nests deeper than allowed; the
    // text before it is sound JSON, so strings are told by their quotes.
    std::size_t OpeningBeyondDepth() const {
        std::size_t depth = 0;
        for (std::size_t at = 0; at < text_.size(); ++at) {
            const char c = text_[at];
            if (c == '"') {
                for (++at; at < text_.size() && text_[at] != '"'; ++at) {
                    at += text_[at] == '\\' ? 1 : 0;
                }
            } else if (c == '[' || c == '{') {
                if (++depth > kMaxJsonDepth) {
                    return at;
                }
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        return text_.size();
    }

    // Where the token that the parser refused begins; `end` lies just past it.
    std::size_t TokenStart(std::size_t end, const std::string& lastToken) const {
        if (end == 0 || end > text_.size()) {
            return text_.size();
        }
        const char last = text_[end - 1];
        if (IsStructural(last)) {
            return end - 1;
        }
        if (last == '"' || (last >= '0' && last <= '9')) {
            // A whole string or number: its token text is exactly its bytes.
            return lastToken.size() <= end ? end - lastToken.size() : 0;
        }
        return WordStart(end);
    }

    std::size_t WordStart(std::size_t offset) const {
        while (offset > 0 && text_[offset - 1] >= 'a' && text_[offset - 1] <= 'z') {
            --offset;
        }
        return offset;
    }

    bool NameExpected(std::size_t offset) const {
        const char previous = PreviousNonBlank(WordStart(offset));
        return !open_.empty() && open_.back()->type == JsonValue::Type::Object && !awaitingValue_ &&
               (previous == '{' || previous == ',');
    }

    char PreviousNonBlank(std::size_t offset) const {
        while (offset > 0 && IsBlank(text_[offset - 1])) {
            --offset;
        }
        return offset > 0 ? text_[offset - 1] : '\0';
    }

    // The lexer's own complaints name what was wrong inside a token.
    static std::optional<JsonSyntax> LexerSyntax(const std::string& message, bool atEnd) {
        const std::size_t read = message.find("; last read: '");
        if (read == std::string::npos) {
            return std::nullopt;
        }
        const std::string_view what = std::string_view(message).substr(0, read);
        if (what.find("missing closing quote") != std::string_view::npos) {
            return JsonSyntax::UnterminatedString;
        }
        if (what.find("control character") != std::string_view::npos) {
            return atEnd ? JsonSyntax::UnterminatedString : JsonSyntax::ControlCharacter;
        }
        if (what.find("ill-formed UTF-8") != std::string_view::npos) {
            return JsonSyntax::InvalidUtf8;
        }
        if (what.find("invalid string") != std::string_view::npos) {
            return atEnd ? JsonSyntax::UnterminatedString : JsonSyntax::IllegalEscape;
        }
        if (what.find("invalid number") != std::string_view::npos) {
            return atEnd ? JsonSyntax::TruncatedNumber : JsonSyntax::IllegalNumber;
        }
        return JsonSyntax::IllegalValue;
    }

    JsonSyntaxFault Classify(std::size_t position, const std::string& lastToken,
                             const nlohmann::detail::exception& error) const {
        // The parser counts the end of the text as one more character read.
        const std::size_t end = std::min(position, text_.size());
        const bool atEnd = position > text_.size();
        if (error.id == 406) { // a number beyond a double
            return {JsonSyntax::NumberTooLarge, TokenStart(end, lastToken)};
        }
        if (const auto syntax = LexerSyntax(error.what(), atEnd)) {
            // A bare word where a member's name belongs: «{format: 1}».
            if (*syntax == JsonSyntax::IllegalValue && NameExpected(end - 1)) {
                return {JsonSyntax::ExpectedName, WordStart(end - 1)};
            }
            // Inside a token: the character that broke it.
            return {*syntax, atEnd ? text_.size() : end - 1};
        }
        // A whole token in the wrong place, or the end of the text.
        const std::size_t start = atEnd ? text_.size() : TokenStart(end, lastToken);
        const char previous = PreviousNonBlank(start);
        if (open_.empty()) {
            return {rootDone_ ? JsonSyntax::TextAfterEnd : JsonSyntax::IllegalValue, start};
        }
        if (open_.back()->type == JsonValue::Type::Array) {
            const bool valueExpected = previous == '[' || previous == ',';
            return {valueExpected && !atEnd ? JsonSyntax::IllegalValue
                                            : JsonSyntax::UnterminatedArray,
                    start};
        }
        if (awaitingValue_) {
            return {previous == ':' && !atEnd ? JsonSyntax::IllegalValue
                    : previous == ':'         ? JsonSyntax::UnterminatedObject
                                              : JsonSyntax::ExpectedColon,
                    start};
        }
        const bool nameExpected = previous == '{' || previous == ',';
        return {nameExpected && !atEnd ? JsonSyntax::ExpectedName : JsonSyntax::UnterminatedObject,
                start};
    }

    std::string_view text_;
    JsonValue root_;
    bool rootDone_ = false;
    std::vector<JsonValue*> open_;
    std::string key_;
    bool awaitingValue_ = false;
    std::optional<JsonSyntaxFault> fault_;
};

} // namespace

const JsonValue* JsonValue::Member(std::string_view key) const {
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->key == key) {
            return &it->value;
        }
    }
    return nullptr;
}

calc::Result<JsonValue, JsonSyntaxFault> ParseJson(std::string_view text) {
    if (const auto utf8 = calc::CheckUtf8(text); !utf8) {
        return calc::Failure{JsonSyntaxFault{JsonSyntax::InvalidUtf8, utf8.error().offset}};
    }
    // The parser takes a NUL byte for the end of the text: it is read up to
    // there, and the NUL itself is refused.
    const std::size_t nul = text.find('\0');
    const std::string_view parsed = text.substr(0, nul);
    TreeBuilder builder(parsed);
    const bool whole = nlohmann::json::sax_parse(parsed.begin(), parsed.end(), &builder,
                                                 nlohmann::json::input_format_t::json, true);
    if (!whole) {
        return calc::Failure{builder.Fault().value_or(JsonSyntaxFault{})};
    }
    if (nul != std::string_view::npos) {
        return calc::Failure{JsonSyntaxFault{JsonSyntax::TextAfterEnd, nul}};
    }
    return builder.TakeRoot();
}

} // namespace gearing
