#include "calc/tyre_marking.h"

#include "calc/decimal_quotient.h"

#include <array>
#include <cstdint>

namespace calc {

const std::string_view kTyreMarkingForms =
    "largeur-siège en mm (25-622, 37-584), tailles françaises (700x25C, 650x38B, 650x35A, "
    "650x23C), pouces décimaux (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, 20x1.75, "
    "16x1.75), pouces fractionnaires (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2)";

namespace {

constexpr int kMinWidth = 10;
constexpr int kMaxWidth = 150;
constexpr int kMinBeadSeat = 100;
constexpr int kMaxBeadSeat = 999;
// Longer numbers are no tyre size; stopping there keeps every value in range.
constexpr int kMaxDigits = 6;
constexpr std::size_t kMaxShown = 40;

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
            pendingBlank = !words.empty();
            at += length;
            continue;
        }
        char c = text[at];
        length = 1;
        if (text.substr(at, 2) == "\u00D7") {
            c = 'x';
            length = 2;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        const bool joins = c == 'x' || c == '-' || c == '/';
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

// The marking as a message can show it: printable, valid UTF-8, not too long.
std::string Shown(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size() && characters < kMaxShown; ++characters) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            valid = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        }
        if (!valid || lead < 0x20 || lead == 0x7F) {
            shown += '?';
            at += 1;
            continue;
        }
        shown.append(text.substr(at, length));
        at += length;
    }
    if (characters == kMaxShown && shown.size() < text.size()) {
        shown += "…";
    }
    return shown;
}

// Reads the normalised text from the left.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    bool Take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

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
        int value = *whole * 1000;
        if (Take('.')) {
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

TyreMarking Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

TyreMarking Unrecognised(std::string_view marking) {
    return Refused("Pneu : «" + Shown(marking) +
                   "» n'est pas un marquage reconnu. Formes acceptées : " +
                   std::string(kTyreMarkingForms) + ".");
}

TyreMarking Sized(std::string_view marking, int widthMm, int beadSeatMm) {
    if (widthMm < kMinWidth || widthMm > kMaxWidth) {
        return Refused("Pneu : la largeur de «" + Shown(marking) + "», " + std::to_string(widthMm) +
                       " mm, est hors de la plage de " + std::to_string(kMinWidth) + " à " +
                       std::to_string(kMaxWidth) + " mm.");
    }
    if (beadSeatMm < kMinBeadSeat || beadSeatMm > kMaxBeadSeat) {
        return Refused("Pneu : le diamètre de siège de «" + Shown(marking) + "», " +
                       std::to_string(beadSeatMm) + " mm, est hors de la plage de " +
                       std::to_string(kMinBeadSeat) + " à " + std::to_string(kMaxBeadSeat) +
                       " mm.");
    }
    return {TyreSize{widthMm, beadSeatMm}, {}};
}

TyreMarking Iso(std::string_view marking, int first, int second) {
    // The bead seat is always the larger number: «622-25» is written the other way round.
    if (first > second) {
        return Refused("Pneu : «" + Shown(marking) +
                       "» donne le diamètre avant la largeur. Écrivez «" + std::to_string(second) +
                       "-" + std::to_string(first) +
                       "» : la largeur d'abord, puis le diamètre de siège, en mm.");
    }
    return Sized(marking, first, second);
}

TyreMarking French(std::string_view marking, int wheelThousandths, int width, char letter) {
    for (const FrenchSize& size : kFrenchSizes) {
        if (size.wheel * 1000 == wheelThousandths && size.letter == letter) {
            return Sized(marking, width, size.beadSeat);
        }
    }
    return Unrecognised(marking);
}

TyreMarking DecimalInches(std::string_view marking, int wheelThousandths, int widthThousandths) {
    for (const InchSize& size : kInchSizes) {
        if (size.wheelThousandths == wheelThousandths) {
            const auto width = RoundedQuotient(std::int64_t{widthThousandths} * 254, 10000);
            return Sized(marking, static_cast<int>(width), size.beadSeat);
        }
    }
    return Unrecognised(marking);
}

TyreMarking FractionalInches(std::string_view marking, int wheelThousandths, int whole,
                             int numerator, int denominator) {
    for (const FractionalSize& size : kFractionalSizes) {
        if (size.wheel * 1000 == wheelThousandths && size.whole == whole &&
            size.numerator == numerator && size.denominator == denominator) {
            const auto width =
                RoundedQuotient((std::int64_t{whole} * denominator + numerator) * 254,
                                std::int64_t{denominator} * 10);
            return Sized(marking, static_cast<int>(width), size.beadSeat);
        }
    }
    return Unrecognised(marking);
}

// What follows «wheel x»: a width in mm and a letter, a fraction, or a decimal width.
TyreMarking AfterWheel(std::string_view marking, int wheel, Reader reader) {
    const Reader start = reader;
    if (const std::optional<int> width = reader.Digits()) {
        // The rim's letter, right after the width or one blank away.
        std::string_view rest = reader.Rest();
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
            return Unrecognised(marking);
        }
    }
    reader = start;
    const std::optional<int> width = reader.Thousandths();
    if (!width || !reader.AtEnd()) {
        return Unrecognised(marking);
    }
    return DecimalInches(marking, wheel, *width);
}

} // namespace

TyreMarking ParseTyreMarking(std::string_view marking) {
    const std::string text = Normalised(marking);
    Reader reader(text);
    const Reader start = reader;
    if (const std::optional<int> first = reader.Digits(); first && reader.Take('-')) {
        const std::optional<int> second = reader.Digits();
        if (second && reader.AtEnd()) {
            return Iso(marking, *first, *second);
        }
        return Unrecognised(marking);
    }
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
