#include "calc/integer_text.h"

#include "calc/exceptions.h"

#include <optional>
#include <vector>

namespace calc {
namespace {

using CodePoints = std::u32string;

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<CodePoints> DecodeUtf8(std::string_view text) {
    CodePoints out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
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
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}

bool IsBlank(char32_t c) {
    return IsSpace(c) || c == U'\t';
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Reads the text left to right; every method that finds no match leaves the
// position where it was.
class Reader {
public:
    explicit Reader(CodePoints text) : text_(std::move(text)) {
        while (begin_ < end_ && IsBlank(text_[begin_])) {
            ++begin_;
        }
        while (end_ > begin_ && IsBlank(text_[end_ - 1])) {
            --end_;
        }
    }

    bool AtEnd() const { return begin_ == end_; }

    bool Take(const CodePoints& token) {
        if (token.empty() || token.size() > end_ - begin_ ||
            text_.compare(begin_, token.size(), token) != 0) {
            return false;
        }
        begin_ += token.size();
        return true;
    }

    // A group separator; where the locale's is a space of any kind, any of
    // the three spaces that locale data use for it matches.
    bool TakeSeparator(const CodePoints& separator) {
        if (separator.size() == 1 && IsSpace(separator[0]) && !AtEnd() && IsSpace(text_[begin_])) {
            ++begin_;
            return true;
        }
        return Take(separator);
    }

    std::size_t TakeDigits(std::uint64_t& value) {
        std::size_t count = 0;
        while (!AtEnd() && IsDigit(text_[begin_])) {
            // Past 2^31 the text is out of range anyway; stop growing.
            if (value <= (std::uint64_t{1} << 31)) {
                value = value * 10 + (text_[begin_] - U'0');
            }
            ++begin_;
            ++count;
        }
        return count;
    }

private:
    CodePoints text_;
    std::size_t begin_ = 0;
    std::size_t end_ = text_.size();
};

} // namespace

std::int32_t TextToInteger(std::string_view text, const NumberFormat& format) {
    const auto codePoints = DecodeUtf8(text);
    const auto minus = DecodeUtf8(format.minusSign);
    const auto separator = DecodeUtf8(format.groupSeparator);
    if (!codePoints || !minus || !separator) {
        throw EVariantError();
    }
    Reader reader(*codePoints);

    const bool negative = reader.Take(U"-") || reader.Take(*minus);
    if (!negative) {
        reader.Take(U"+");
    }

    // Digits, grouped by threes when grouped at all: «2199», «2 199», «12,345,678».
    std::uint64_t magnitude = 0;
    std::vector<std::size_t> groups;
    do {
        const std::size_t digits = reader.TakeDigits(magnitude);
        if (digits == 0) {
            throw EVariantError();
        }
        groups.push_back(digits);
    } while (reader.TakeSeparator(*separator));
    if (!reader.AtEnd()) {
        throw EVariantError();
    }
    if (groups.size() > 1) {
        if (groups.front() > 3) {
            throw EVariantError();
        }
        for (std::size_t i = 1; i < groups.size(); ++i) {
            if (groups[i] != 3) {
                throw EVariantError();
            }
        }
    }

    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) {
        throw EVariantError();
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::string IntegerToText(std::int32_t value) {
    return std::to_string(value);
}

} // namespace calc
