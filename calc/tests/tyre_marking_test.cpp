// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tyre_marking.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Runs calc::ParseTyreMarking over two tables, one of markings that must give a size and one of
// markings that must be refused, then checks ill-formed UTF-8 and the written ISO form apart. A
// refused row holds its expected fault without the marking; the test body copies the marking in
// before comparing the whole fault. Row names become the last part of the test names, so within a
// table they must be unique and made of letters, digits or underscores.
struct AcceptedCase {
    const char* name;
    const char* marking;
    int widthMm;
    int beadSeatMm;
};

// Inch widths are expected in whole millimetres: 2.2 × 25.4 = 55.88 gives 56, and 1 3/8 × 25.4 =
// 34.925 gives 35.
const AcceptedCase kAccepted[] = {
    {"IsoRoad", "25-622", 25, 622},
    {"IsoTrekking", "37-584", 37, 584},
    {"IsoWithBlanks", "  25 - 622 ", 25, 622},
    {"IsoWithNoBreakSpaces", "25\u00A0-\u202F622", 25, 622},
    {"French700C", "700x25C", 25, 622},
    {"French650B", "650x38B", 38, 584},
    {"French650A", "650x35A", 35, 590},
    {"French650C", "650x23C", 23, 571},
    {"FrenchAnyCaseAndBlanks", "700 X 25 c", 25, 622},
    {"FrenchTimesSign", "700\u00D728C", 28, 622},
    {"Inch29", "29x2.2", 56, 622},
    {"Inch28", "28x1.6", 41, 622},
    {"Inch27Point5", "27.5x2.25", 57, 584},
    {"Inch26", "26x1.95", 50, 559},
    {"Inch24", "24x1.75", 44, 507},
    {"Inch20", "20x1.75", 44, 406},
    {"Inch16", "16x1.75", 44, 305},
    {"InchThreeDecimals", "26 \u00D7 2.125", 54, 559},
    {"InchWholeWidth", "26X2", 51, 559},
    // 2.5 × 25.4 = 63.5 exactly: a half, away from zero.
    {"InchExactHalfRoundsUp", "26x2.5", 64, 559},
    {"Fractional590", "26 x 1 3/8", 35, 590},
    {"Fractional630", "27 x 1 1/4", 32, 630},
    {"Fractional635", "28 x 1 1/2", 38, 635},
    {"FractionalTight", "28X1 1/2", 38, 635},
};

class AcceptedMarking : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedMarking, GivesSize) {
    const AcceptedCase& c = GetParam();
    const auto parsed = calc::ParseTyreMarking(c.marking);
    // Stops here on a refusal, because the next line dereferences the result; the fault's kind is
    // printed as its number.
    ASSERT_TRUE(parsed) << static_cast<int>(parsed.error().kind);
    EXPECT_EQ(*parsed, (calc::TyreSize{c.widthMm, c.beadSeatMm}));
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedMarking, testing::ValuesIn(kAccepted),
                         [](const auto& info) { return info.param.name; });

using calc::TyreFault;
using Kind = calc::TyreFaultKind;

// The zero defaults suit Unrecognised, which carries no sizes or limits. The marking stays empty
// for the test to fill in.
TyreFault Fault(Kind kind, int widthMm = 0, int beadSeatMm = 0, int min = 0, int max = 0) {
    TyreFault fault;
    fault.kind = kind;
    fault.widthMm = widthMm;
    fault.beadSeatMm = beadSeatMm;
    fault.min = min;
    fault.max = max;
    return fault;
}

struct RefusedCase {
    const char* name;
    const char* marking;
    TyreFault fault; // without the marking, which is the one given
};

// BeadSeatFirst expects the two numbers already swapped into their proper places, and no limits.
// Only the out-of-range faults carry min and max, next to the size that broke them. 26x1.9500 is
// refused for its fourth decimal, even though that digit is a zero.
const RefusedCase kRefused[] = {
    {"BeadSeatFirst", "622-25", Fault(Kind::BeadSeatFirst, 25, 622)},
    {"Empty", "", Fault(Kind::Unrecognised)},
    {"Blanks", "   ", Fault(Kind::Unrecognised)},
    {"Words", "route", Fault(Kind::Unrecognised)},
    {"IsoHalf", "25-", Fault(Kind::Unrecognised)},
    {"IsoThreeNumbers", "25-622-1", Fault(Kind::Unrecognised)},
    // 700 alone is not a size: 700A, 700B and 700C are three different rims.
    {"FrenchWithoutLetter", "700x25", Fault(Kind::Unrecognised)},
    {"FrenchUnknownLetter", "700x25D", Fault(Kind::Unrecognised)},
    {"FrenchUnknownWheel", "600x25C", Fault(Kind::Unrecognised)},
    {"InchUnknownWheel", "30x2.0", Fault(Kind::Unrecognised)},
    {"InchFourDecimals", "26x1.9500", Fault(Kind::Unrecognised)},
    {"InchDecimalComma", "26x1,95", Fault(Kind::Unrecognised)},
    {"FractionalUnlisted", "26 x 1 1/4", Fault(Kind::Unrecognised)},
    {"WidthTooNarrow", "5-622", Fault(Kind::WidthOutOfRange, 5, 622, 10, 150)},
    // 6 × 25.4 = 152.4.
    {"WidthTooWide", "26x6", Fault(Kind::WidthOutOfRange, 152, 559, 10, 150)},
    {"BeadSeatTooLarge", "25-1200", Fault(Kind::BeadSeatOutOfRange, 25, 1200, 100, 999)},
    {"HugeNumber", "25-99999999999999999999", Fault(Kind::Unrecognised)},
    {"ControlCharacters", "25-622\n\x1b", Fault(Kind::Unrecognised)},
};

class RefusedMarking : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMarking, GivesTheReasonAndTheMarking) {
    const RefusedCase& c = GetParam();
    const auto parsed = calc::ParseTyreMarking(c.marking);
    ASSERT_FALSE(parsed);
    TyreFault expected = c.fault;
    // The fault must quote the marking as it was given, not its normalised form: three blanks come
    // back as three blanks.
    expected.marking = c.marking;
    // Compares every field that equality covers, so a limit or size filled in for the wrong kind
    // of fault fails too.
    EXPECT_EQ(parsed.error(), expected) << static_cast<int>(parsed.error().kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedMarking, testing::ValuesIn(kRefused),
                         [](const auto& info) { return info.param.name; });

TEST(RefusedMarking, InvalidUtf8IsItsOwnReason) {
    // An overlong «/», a lone surrogate, a code point above U+10FFFF, a stray byte.
    for (const std::string marking : {"25\xC0\xAF"
                                      "622",
                                      "25-\xED\xA0\x80", "\xF4\x90\x80\x80", "25-622\xFF"}) {
        const auto parsed = calc::ParseTyreMarking(marking);
        ASSERT_FALSE(parsed) << marking;
        EXPECT_EQ(parsed.error().kind, Kind::InvalidText) << marking;
        // The ill-formed text is not echoed in the fault; the offset below is what locates it.
        EXPECT_TRUE(parsed.error().marking.empty());
    }
    // The offset counts bytes from zero: «2» and «5» are 0 and 1, so the bad byte is at 2. The
    // literal is split because a hex escape would otherwise swallow the digits 622.
    EXPECT_EQ(calc::ParseTyreMarking("25\xC0\xAF"
                                     "622")
                  .error()
                  .invalidAt,
              2U);
}

TEST(IsoMarking, WritesWidthThenBeadSeat) {
    EXPECT_EQ(calc::IsoMarking({25, 622}), "25-622");
    // The tyre's width counts on both sides of the rim: 622 + 2 × 25 = 672.
    EXPECT_EQ(calc::TyreSize({25, 622}).DiameterMm(), 672);
}

} // namespace
