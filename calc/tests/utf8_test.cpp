// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::string_literals;

// Checks that single code points are decoded, whole strings validated, and text turned into one
// printable, optionally shortened line. One table drives both the decoder and the validator, so
// the two must agree on what is well formed. The remaining tests compare the printable form with
// exact strings, covering control characters, ill-formed bytes, bidirectional controls and the
// length limit.
struct DecodeCase {
    const char* name;
    std::string bytes;
    char32_t value; // 0 with length 0: refused
    std::size_t length;
};

// The overlong rows spell «/», 0x2F, in two, three and four bytes where one is enough. In
// BrokenContinuation the second byte, 0x28, lies outside the continuation range 0x80 to 0xBF.
const DecodeCase kDecodes[] = {
    {"Ascii", "a", U'a', 1},
    {"TwoBytes", "\u00E9", U'\u00E9', 2},
    {"ThreeBytes", "\u20AC", U'\u20AC', 3},
    {"FourBytes", "\U0001F6B2", U'\U0001F6B2', 4},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"OverlongSlash", "\xC0\xAF", 0, 0},
    {"OverlongThree", "\xE0\x80\xAF", 0, 0},
    {"OverlongFour", "\xF0\x80\x80\xAF", 0, 0},
    {"LoneHighSurrogate", "\xED\xA0\x80", 0, 0},
    {"LoneLowSurrogate", "\xED\xBF\xBF", 0, 0},
    {"AboveLastCodePoint", "\xF4\x90\x80\x80", 0, 0},
    {"StrayContinuation", "\x80", 0, 0},
    {"Truncated", "\xE2\x82", 0, 0},
    {"BrokenContinuation", "\xE2\x28\xA1", 0, 0},
    {"FiveByteLead", "\xF8\x88\x80\x80\x80", 0, 0},
};

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, TakesWellFormedCodePointsOnly) {
    const DecodeCase& c = GetParam();
    const auto point = calc::DecodeCodePoint(c.bytes, 0);
    if (c.length == 0) {
        EXPECT_FALSE(point.has_value());
        // The prefix is three bytes long, so the error must point at the start of the bad
        // sequence, not at the byte that broke it: E2 28 A1 gives 3, not 4.
        EXPECT_EQ(calc::CheckUtf8("ok " + c.bytes).error(), calc::InvalidUtf8{3});
        return;
    }
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->value, c.value);
    EXPECT_EQ(point->length, c.length);
    EXPECT_TRUE(calc::CheckUtf8("ok " + c.bytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, Decode, testing::ValuesIn(kDecodes),
                         [](const auto& info) { return info.param.name; });

// The s suffix keeps the NUL and what follows it; a string built from a plain pointer would end
// there.
TEST(PrintableText, OneSafeLine) {
    // Escapes that would retitle or clear a terminal, a bell, NUL, CR LF.
    const std::string hostile = "\x1b]0;PWNED\x07\x1b[2J a\0b\r\nc\t\x7f"s;
    EXPECT_EQ(calc::PrintableText(hostile),
              "\\u001b]0;PWNED\\u0007\\u001b[2J a\\u0000b\\r\\nc\\t\\u007f");
    // The line separator is escaped because it could break the line; the no-break space and the
    // accented letter stay.
    EXPECT_EQ(calc::PrintableText("\u2028\u00A0\u00E9"), "\\u2028\u00A0\u00E9");
    // Ill-formed bytes become U+FFFD: the result is always UTF-8.
    EXPECT_EQ(calc::PrintableText("a\xC0\xAF"
                                  "b\xFF"),
              "a\uFFFD\uFFFDb\uFFFD");
    EXPECT_TRUE(calc::CheckUtf8(calc::PrintableText("\xED\xA0\x80\xF4\x90\x80\x80")));
}

// A name that would read backwards, or reorder the message around it.
TEST(PrintableText, EscapesEveryBidirectionalControl) {
    EXPECT_EQ(calc::PrintableText("Route \u202Egnp.exe"), "Route \\u202egnp.exe");
    // Both runs are listed with their ends included, 202A to 202E and 2066 to 2069. U+2029, just
    // before the first run, is not in this list but is expected to be escaped as well.
    const char32_t controls[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
    for (const char32_t c : controls) {
        EXPECT_TRUE(calc::IsEscaped(c)) << std::hex << static_cast<unsigned>(c);
    }
    // Their neighbours are letters and spaces of their own, left as they are.
    EXPECT_EQ(calc::PrintableText("\u061B\u200D\u2029\u202F\u2065\u206A"),
              "\u061B\u200D\\u2029\u202F\u2065\u206A");
}

TEST(PrintableText, ShortensByCodePoints) {
    // The limit counts code points, not bytes, and the ellipsis comes on top of it. A text exactly
    // at the limit, as on the next line, gets no ellipsis.
    EXPECT_EQ(calc::PrintableText("\u00E9\u00E9\u00E9", 2), "\u00E9\u00E9…");
    EXPECT_EQ(calc::PrintableText("\u00E9\u00E9", 2), "\u00E9\u00E9");
    EXPECT_EQ(calc::PrintableText(std::string(5000, '7'), 40), std::string(40, '7') + "…");
    // A stray byte counts as one: these eight bytes make four.
    EXPECT_EQ(calc::CountCodePoints("a\u00E9\U0001F6B2\xFF"), 4U);
}

} // namespace
