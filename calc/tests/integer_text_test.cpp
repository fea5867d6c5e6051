// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/exceptions.h"
#include "calc/integer_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using calc::NumberFormat;
using namespace std::string_view_literals;

// Checks the conversion between text and signed 32-bit integers in both directions. One table
// gives texts with a number format and either the expected number or nothing, which means the text
// must be refused with an exception. A second table gives integers and their plain digits, and its
// test feeds those digits back to the parser under two formats. Both tables are run by
// parameterised suites that make one named test per row.
#define NBSP "\u00A0"
// As macros these two join neighbouring literals into one string at compile time, as in "2" NNBSP
// "199"; a named constant could not be used that way.
#define NNBSP "\u202F"

const NumberFormat kEnglish = NumberFormat::English();
const NumberFormat kFrench = NumberFormat::French();   // narrow no-break space
// The first text is the group separator and the second the minus sign.
const NumberFormat kFrenchNoBreakSpace{NBSP, "-"};     // older locale data
const NumberFormat kFrenchPlainSpace{" ", "-"};        // some systems
const NumberFormat kMinusSignCharacter{",", "\u2212"}; // a locale's own minus sign

// format points at one of the constants above, so those must live as long as the table. text is a
// view with its own length, which lets one case carry a NUL character inside the digits.
struct ParseCase {
    const char* name;
    std::string_view text;
    const NumberFormat* format;
    std::optional<std::int32_t> value; // nothing: the text is rejected
};

// Some literals are split because an escape would otherwise swallow the digits after it: "\xA0199"
// is one long hexadecimal escape and "\03" is one octal character. The sv suffix counts all four
// characters of the NUL case, where a plain literal would end at the NUL. The wrapping cases are
// 2^32, which cut to 32 bits gives 0, and 2^64 + 1, which cut to 64 bits gives 1; a parser that
// checked the range after wrapping would accept them.
const ParseCase kParseCases[] = {
    // Accepted forms.
    {"Digits", "700", &kEnglish, 700},
    {"BlanksAround", "  700 ", &kEnglish, 700},
    {"TabsAndNoBreakSpacesAround", "\t" NBSP "700" NNBSP " ", &kFrench, 700},
    {"Minus", "-5", &kEnglish, -5},
    {"Plus", "+5", &kEnglish, 5},
    {"MinusZero", "-0", &kEnglish, 0},
    {"LeadingZeros", "0070", &kEnglish, 70},
    {"LocaleMinusSign",
     "\u2212"
     "5",
     &kMinusSignCharacter, -5},
    {"AsciiMinusWithLocaleMinusSign", "-5", &kMinusSignCharacter, -5},
    {"EnglishGroups", "2,199", &kEnglish, 2199},
    {"EnglishSeveralGroups", "12,345,678", &kEnglish, 12345678},
    {"EnglishNegativeGroups", "-2,199", &kEnglish, -2199},
    {"FrenchNarrowNoBreakSpace", "2" NNBSP "199", &kFrench, 2199},
    {"FrenchNoBreakSpaceInNarrowLocale", "2" NBSP "199", &kFrench, 2199},
    {"FrenchPlainSpaceInNarrowLocale", "2 199", &kFrench, 2199},
    {"FrenchNarrowInNoBreakSpaceLocale", "2" NNBSP "199", &kFrenchNoBreakSpace, 2199},
    {"FrenchNoBreakSpaceInPlainSpaceLocale", "2" NBSP "199", &kFrenchPlainSpace, 2199},
    {"FrenchMixedSpaces", "1" NBSP "234 567", &kFrench, 1234567},
    {"FrenchGroupsWithBlanksAround", " 2" NNBSP "199" NBSP, &kFrench, 2199},
    {"BeyondSpinnerRangeStill32Bit", "65636", &kFrench, 65636},
    {"Largest", "2147483647", &kEnglish, 2147483647},
    {"LargestGrouped", "2,147,483,647", &kEnglish, 2147483647},
    {"Smallest", "-2147483648", &kEnglish, -2147483647 - 1},
    {"SmallestGrouped", "-2 147 483 648", &kFrench, -2147483647 - 1},
    {"ManyLeadingZerosBeforeLargest", "000000000000002147483647", &kEnglish, 2147483647},

    // Rejected: not numbers.
    {"Empty", "", &kEnglish, std::nullopt},
    {"OneBlank", " ", &kEnglish, std::nullopt},
    {"BlanksOnly", "\t" NBSP NNBSP, &kFrench, std::nullopt},
    {"Letters", "abc", &kEnglish, std::nullopt},
    {"TrailingLetter", "12a", &kEnglish, std::nullopt},
    {"SignOnly", "-", &kEnglish, std::nullopt},
    {"TwoSigns", "+-5", &kEnglish, std::nullopt},
    {"DoubleMinus", "--5", &kEnglish, std::nullopt},
    {"BlankAfterSign", "- 5", &kEnglish, std::nullopt},
    {"TrailingSign", "5-", &kEnglish, std::nullopt},
    {"Parentheses", "(5)", &kEnglish, std::nullopt},
    {"DecimalFraction", "1.5", &kEnglish, std::nullopt},
    {"FrenchDecimalComma", "1,5", &kFrench, std::nullopt},
    {"Exponent", "1e3", &kEnglish, std::nullopt},
    {"Hexadecimal", "0x10", &kEnglish, std::nullopt},
    {"Currency", "$5", &kEnglish, std::nullopt},
    {"BlankInsideDigits", "12 3", &kEnglish, std::nullopt},
    {"NulInsideDigits",
     "12\0"
     "3"sv,
     &kEnglish, std::nullopt},
    // Rejected: groups not by threes, or the other locale's separator.
    {"ShortGroup", "2,19", &kEnglish, std::nullopt},
    {"LongGroup", "2,1999", &kEnglish, std::nullopt},
    {"LongFirstGroup", "2199,000", &kEnglish, std::nullopt},
    {"LeadingSeparator", ",199", &kEnglish, std::nullopt},
    {"TrailingSeparator", "2,199,", &kEnglish, std::nullopt},
    {"DoubleSeparator", "2,,199", &kEnglish, std::nullopt},
    {"FrenchDoubleSpace", "2  199", &kFrench, std::nullopt},
    {"FrenchTabIsNoSeparator", "2\t199", &kFrench, std::nullopt},
    {"SpaceInEnglishLocale", "2 199", &kEnglish, std::nullopt},
    {"CommaInFrenchLocale", "2,199", &kFrench, std::nullopt},
    // Rejected: outside the signed 32-bit range, including values that wrap.
    {"OneAboveLargest", "2147483648", &kEnglish, std::nullopt},
    {"OneBelowSmallest", "-2147483649", &kEnglish, std::nullopt},
    {"ElevenDigits", "99999999999", &kEnglish, std::nullopt},
    {"WrapsTo32BitZero", "4294967296", &kEnglish, std::nullopt},
    {"WrapsTo64BitOne", "18446744073709551617", &kEnglish, std::nullopt},
    {"GroupedOneAboveLargest", "2" NNBSP "147" NNBSP "483" NNBSP "648", &kFrench, std::nullopt},
    // Rejected: not valid UTF-8.
    {"Latin1NoBreakSpace",
     "2\xA0"
     "199",
     &kFrench, std::nullopt},
    {"Latin1BlankAfterDigits", "700\xA0", &kFrench, std::nullopt},
    {"OverlongSpace",
     "\xC0\xA0"
     "700",
     &kEnglish, std::nullopt},
    {"TruncatedSequence", "700\xE2\x80", &kFrench, std::nullopt},
    {"LoneContinuationByte",
     "\x80"
     "700",
     &kEnglish, std::nullopt},
    {"EncodedSurrogate", "700\xED\xA0\x80", &kEnglish, std::nullopt},
    {"BeyondLastCodePoint", "700\xF4\x90\x80\x80", &kEnglish, std::nullopt},
};

// Adds nothing to its base; the name is what ties the test body to the table in the instantiation
// below.
class TextToIntegerCase : public testing::TestWithParam<ParseCase> {};

// A row with a value expects that number back, and a row without one expects EVariantError. An
// exception of another type is not caught here, and GoogleTest reports it as a failure.
TEST_P(TextToIntegerCase, ConvertsOrRejects) {
    const ParseCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(calc::TextToInteger(c.text, *c.format), *c.value);
        // Without this return an accepted text would go on to the part that demands an exception.
        return;
    }
    try {
        // The result is kept so that the failure message can show which number a bad text was
        // taken for.
        const std::int32_t value = calc::TextToInteger(c.text, *c.format);
        ADD_FAILURE() << "accepted as " << value;
    } catch (const calc::EVariantError& error) {
        // Binding to the base class makes the test compile only while EVariantError derives
        // publicly from Exception, and reads the message as a handler for the base would.
        const calc::Exception& base = error;
        EXPECT_STREQ(base.what(), "Conversion de type variant incorrecte");
    }
}

// GoogleTest needs the names to be unique within the table and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, TextToIntegerCase, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PrintCase {
    const char* name;
    std::int32_t value;
    const char* text;
};

// The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
// 32-bit int, and the minus sign applies only after the literal has its type.
const PrintCase kPrintCases[] = {
    {"Circumference", 3141, "3141"},
    {"NoGrouping", 2199, "2199"},
    {"TwoDigits", 99, "99"},
    {"Zero", 0, "0"},
    {"Negative", -5, "-5"},
    {"Smallest", -2147483647 - 1, "-2147483648"},
    {"Largest", 2147483647, "2147483647"},
};

class IntegerToTextCase : public testing::TestWithParam<PrintCase> {};

// The written text has no separator and an ASCII minus, so both the French and the English format
// must read it back to the same value. A separator added for 2199 would already fail the first
// comparison.
TEST_P(IntegerToTextCase, WritesPlainDigits) {
    const PrintCase& c = GetParam();
    EXPECT_EQ(calc::IntegerToText(c.value), c.text);
    EXPECT_EQ(calc::TextToInteger(c.text, kFrench), c.value);
    EXPECT_EQ(calc::TextToInteger(c.text, kEnglish), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerToTextCase, testing::ValuesIn(kPrintCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
