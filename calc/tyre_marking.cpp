// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tyre_marking.h"

#include "calc/decimal_quotient.h"

#include <array>
#include <cstdint>
#include <optional>

namespace calc {

namespace {

// Turns a tyre marking, written in ISO, French or inch form, into a width and a bead seat diameter
// in millimetres, or into a fault that says why not. The text is checked as UTF-8, normalised to
// one spelling per form, then read from the left by a small cursor that is copied whenever another
// form may have to be tried. ISO numbers are used as they stand, while the other forms look their
// bead seat up in a table. A size that is found passes one shared range check, whose limits are
// inclusive.
constexpr int kMinWidth = 10;
constexpr int kMaxWidth = 150;
constexpr int kMinBeadSeat = 100;
constexpr int kMaxBeadSeat = 999;
// Longer numbers are no tyre size; stopping there keeps every value in range.
constexpr int kMaxDigits = 6;

// The wheel is the nominal number in the marking, not a measured diameter. The letter is in lower
// case, as the normalised text has it.
struct FrenchSize {
    int wheel;
    char letter;
    int beadSeat;
};
constexpr std::array<FrenchSize, 4> kFrenchSizes{{
    {700, 'c', 622},
    {650, 'b', 584},
    {650, 'a', 590},
    {650, 'c', 571},
}};

// Wheel sizes in thousandths of an inch.
struct InchSize {
    int wheelThousandths;
    int beadSeat;
};
constexpr std::array<InchSize, 7> kInchSizes{{
    {29000, 622},
    {28000, 622},
    {27500, 584},
    {26000, 559},
    {24000, 507},
    {20000, 406},
    {16000, 305},
}};

// The fraction is matched term by term and not reduced: 1 3/8 is found, 1 6/16 is not.
struct FractionalSize {
    int wheel;
    int whole;
    int numerator;
    int denominator;
    int beadSeat;
};
constexpr std::array<FractionalSize, 3> kFractionalSizes{{
    {26, 1, 3, 8, 590},
    {27, 1, 1, 4, 630},
    {28, 1, 1, 2, 635},
}};

// Sets length only when it returns true. Blanks differ in size, one byte for a space and three for
// U+202F, so the caller must advance by length and not by one.
bool IsBlank(std::string_view text, std::size_t at, std::size_t& length) {
    static constexpr std::array<std::string_view, 5> kBlanks{" ", "\t", "\u00A0", "\u202F",
                                                             "\u2009"};
    for (std::string_view blank : kBlanks) {
        if (text.substr(at, blank.size()) == blank) {
            length = blank.size();
            return true;
        }
    }
    return false;
}

// Lower case, "×" as "x", one blank between words and none around "x", "-"
// and "/", so that each form has one spelling left.
std::string Normalised(std::string_view text) {
    std::string words;
    bool pendingBlank = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        if (IsBlank(text, at, length)) {
            // A blank is only remembered here and written before a later character, so leading and
            // trailing blanks vanish and a run becomes one.
            pendingBlank = !words.empty();
            at += length;
            continue;
        }
        char c = text[at];
        length = 1;
        // The sign takes two bytes. Other characters beyond ASCII are copied byte by byte,
        // unchanged.
        if (text.substr(at, 2) == "\u00D7") {
            c = 'x';
            length = 2;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        const bool joins = c == 'x' || c == '-' || c == '/';
        // A pending blank implies that words is not empty, so back() is valid. «26 x 1 3/8»
        // becomes «26x1 3/8»: the blanks around «x» go, the one before the fraction stays.
        if (pendingBlank && !joins && words.back() != 'x' && words.back() != '-' &&
            words.back() != '/') {
            words += ' ';
        }
        pendingBlank = false;
        words += c;
        at += length;
    }
    return words;
}

// Reads the normalised text from the left.
class Reader {
public:
    // Holds a view and not a copy, so the normalised string must outlive the reader and its
    // copies.
    explicit Reader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    // Consumes the character only when it matches; otherwise the position is unchanged and another
    // can be tried.
    bool Take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    // Gives nothing when there is no digit or there are more than kMaxDigits, leading zeros
    // included. In the second case the first six are already consumed, so a caller that wants
    // another reading must go back to a saved copy.
    std::optional<int> Digits() {
        int value = 0;
        int count = 0;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            if (++count > kMaxDigits) {
                return std::nullopt;
            }
            value = value * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        return count > 0 ? std::optional<int>(value) : std::nullopt;
    }

    // A number with up to three decimals, in thousandths.
    std::optional<int> Thousandths() {
        const std::optional<int> whole = Digits();
        if (!whole) {
            return std::nullopt;
        }
        // At most 999999 × 1000, plus 999 from the decimals, which fits in a 32-bit int.
        int value = *whole * 1000;
        if (Take('.')) {
            // Each decimal weighs a tenth of the one before: 1.95 is 1000 + 900 + 50 = 1950. A
            // point with no digit after it is refused below.
            int scale = 100;
            int count = 0;
            while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
                if (++count > 3) {
                    return std::nullopt;
                }
                value += (rest_.front() - '0') * scale;
                scale /= 10;
                rest_.remove_prefix(1);
            }
            if (count == 0) {
                return std::nullopt;
            }
        }
        return value;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

using Parsed = Result<TyreSize, TyreFault>;

Parsed Unrecognised(std::string_view marking) {
    return Failure{TyreFault{TyreFaultKind::Unrecognised, std::string(marking)}};
}

// The width is tested first, so a size with both numbers out of range is reported for its width.
Parsed Sized(std::string_view marking, int widthMm, int beadSeatMm) {
    if (widthMm < kMinWidth || widthMm > kMaxWidth) {
        return Failure{TyreFault{TyreFaultKind::WidthOutOfRange, std::string(marking), widthMm,
                                 beadSeatMm, kMinWidth, kMaxWidth}};
    }
    if (beadSeatMm < kMinBeadSeat || beadSeatMm > kMaxBeadSeat) {
        return Failure{TyreFault{TyreFaultKind::BeadSeatOutOfRange, std::string(marking), widthMm,
                                 beadSeatMm, kMinBeadSeat, kMaxBeadSeat}};
    }
    return TyreSize{widthMm, beadSeatMm};
}

Parsed Iso(std::string_view marking, int first, int second) {
    // The bead seat is always the larger number: «622-25» is written the other way round.
    if (first > second) {
        // The numbers are swapped into their proper places, so 622-25 reports width 25 and bead
        // seat 622. This comes before the range check, so such a fault carries no limits.
        return Failure{
            TyreFault{TyreFaultKind::BeadSeatFirst, std::string(marking), second, first}};
    }
    return Sized(marking, first, second);
}

Parsed French(std::string_view marking, int wheelThousandths, int width, char letter) {
    for (const FrenchSize& size : kFrenchSizes) {
        if (size.wheel * 1000 == wheelThousandths && size.letter == letter) {
            return Sized(marking, width, size.beadSeat);
        }
    }
    return Unrecognised(marking);
}

Parsed DecimalInches(std::string_view marking, int wheelThousandths, int widthThousandths) {
    for (const InchSize& size : kInchSizes) {
        if (size.wheelThousandths == wheelThousandths) {
            // An inch is 25.4 mm, so thousandths × 254 / 10000 gives millimetres: 1950 × 254 /
            // 10000 = 49.53, rounded to 50. The product is taken in 64 bits because a width of
            // many digits would overflow 32.
            const auto width = RoundedQuotient(std::int64_t{widthThousandths} * 254, 10000);
            return Sized(marking, static_cast<int>(width), size.beadSeat);
        }
    }
    return Unrecognised(marking);
}

Parsed FractionalInches(std::string_view marking, int wheelThousandths, int whole, int numerator,
                        int denominator) {
    for (const FractionalSize& size : kFractionalSizes) {
        if (size.wheel * 1000 == wheelThousandths && size.whole == whole &&
            size.numerator == numerator && size.denominator == denominator) {
            // The same conversion with the fraction kept exact until the single rounding: (1 × 8 +
            // 3) × 254 / 80 = 34.925 gives 35. The denominator comes from a matched table row, so
            // it is not zero.
            const auto width =
                RoundedQuotient((std::int64_t{whole} * denominator + numerator) * 254,
                                std::int64_t{denominator} * 10);
            return Sized(marking, static_cast<int>(width), size.beadSeat);
        }
    }
    return Unrecognised(marking);
}

// What follows «wheel x»: a width in mm and a letter, a fraction, or a decimal width.
Parsed AfterWheel(std::string_view marking, int wheel, Reader reader) {
    // Kept because Digits below consumes the «2» of «2.125», which must be read again as a
    // decimal.
    const Reader start = reader;
    if (const std::optional<int> width = reader.Digits()) {
        // The rim's letter, right after the width or one blank away.
        std::string_view rest = reader.Rest();
        // Matches a blank and one more character, as in «25 c»; a fraction such as « 3/8» is
        // longer and is left for the next step.
        if (rest.size() == 2 && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        if (rest.size() == 1 && rest.front() >= 'a' && rest.front() <= 'c') {
            return French(marking, wheel, *width, rest.front());
        }
        Reader fraction = reader;
        if (fraction.Take(' ')) {
            const std::optional<int> numerator = fraction.Digits();
            if (numerator && fraction.Take('/')) {
                const std::optional<int> denominator = fraction.Digits();
                if (denominator && fraction.AtEnd()) {
                    return FractionalInches(marking, wheel, *width, *numerator, *denominator);
                }
            }
            // After a whole width and a blank, only a letter or a fraction can follow, so there is
            // no point in trying a decimal width.
            return Unrecognised(marking);
        }
    }
    // Also reached by a whole width with nothing after it: 26x2 is read here as 2000 thousandths.
    reader = start;
    const std::optional<int> width = reader.Thousandths();
    if (!width || !reader.AtEnd()) {
        return Unrecognised(marking);
    }
    return DecimalInches(marking, wheel, *width);
}

} // namespace

Result<TyreSize, TyreFault> ParseTyreMarking(std::string_view marking) {
    // Comes first because the later steps match multi-byte characters and copy the marking into
    // their faults. Here the marking is left out and only the offset is given.
    if (const auto utf8 = CheckUtf8(marking); !utf8) {
        TyreFault fault;
        fault.kind = TyreFaultKind::InvalidText;
        fault.invalidAt = utf8.error().offset;
        return Failure{fault};
    }
    const std::string text = Normalised(marking);
    Reader reader(text);
    const Reader start = reader;
    // A number followed by «-» commits to the ISO form: «25-» is refused without trying the
    // others.
    if (const std::optional<int> first = reader.Digits(); first && reader.Take('-')) {
        const std::optional<int> second = reader.Digits();
        if (second && reader.AtEnd()) {
            return Iso(marking, *first, *second);
        }
        return Unrecognised(marking);
    }
    // Starts again from the first character, since the wheel may have decimals: «27.5x2.25» had
    // its 27 consumed above.
    reader = start;
    const std::optional<int> wheel = reader.Thousandths();
    if (!wheel || !reader.Take('x')) {
        return Unrecognised(marking);
    }
    return AfterWheel(marking, *wheel, reader);
}

std::string IsoMarking(TyreSize size) {
    return std::to_string(size.widthMm) + "-" + std::to_string(size.beadSeatMm);
}

} // namespace calc
