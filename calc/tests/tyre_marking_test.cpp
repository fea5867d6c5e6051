#include "calc/tyre_marking.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct AcceptedCase {
    const char* name;
    const char* marking;
    int widthMm;
    int beadSeatMm;
};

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
    const calc::TyreMarking parsed = calc::ParseTyreMarking(c.marking);
    ASSERT_TRUE(parsed.size.has_value()) << parsed.error;
    EXPECT_EQ(*parsed.size, (calc::TyreSize{c.widthMm, c.beadSeatMm}));
    EXPECT_TRUE(parsed.error.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedMarking, testing::ValuesIn(kAccepted),
                         [](const auto& info) { return info.param.name; });

struct RefusedCase {
    const char* name;
    const char* marking;
    const char* says; // a part of the message
};

const std::string kForms(calc::kTyreMarkingForms);

const RefusedCase kRefused[] = {
    {"BeadSeatFirst", "622-25", "Écrivez «25-622»"},
    {"Empty", "", kForms.c_str()},
    {"Blanks", "   ", kForms.c_str()},
    {"Words", "route", kForms.c_str()},
    {"IsoHalf", "25-", kForms.c_str()},
    {"IsoThreeNumbers", "25-622-1", kForms.c_str()},
    // 700 alone is not a size: 700A, 700B and 700C are three different rims.
    {"FrenchWithoutLetter", "700x25", kForms.c_str()},
    {"FrenchUnknownLetter", "700x25D", kForms.c_str()},
    {"FrenchUnknownWheel", "600x25C", kForms.c_str()},
    {"InchUnknownWheel", "30x2.0", kForms.c_str()},
    {"InchFourDecimals", "26x1.9500", kForms.c_str()},
    {"InchDecimalComma", "26x1,95", kForms.c_str()},
    {"FractionalUnlisted", "26 x 1 1/4", kForms.c_str()},
    {"WidthTooNarrow", "5-622", "de 10 à 150 mm"},
    {"WidthTooWide", "26x6", "de 10 à 150 mm"},
    {"BeadSeatTooLarge", "25-1200", "de 100 à 999 mm"},
    {"HugeNumber", "25-99999999999999999999", kForms.c_str()},
};

class RefusedMarking : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMarking, SaysWhy) {
    const RefusedCase& c = GetParam();
    const calc::TyreMarking parsed = calc::ParseTyreMarking(c.marking);
    EXPECT_FALSE(parsed.size.has_value());
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.rfind("Pneu : ", 0), 0U) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedMarking, testing::ValuesIn(kRefused),
                         [](const auto& info) { return info.param.name; });

TEST(TyreMarkingMessage, ShowsTheMarkingShortAndValid) {
    const std::string longMarking(5000, '7');
    const calc::TyreMarking parsed = calc::ParseTyreMarking(longMarking);
    EXPECT_NE(parsed.error.find(std::string(40, '7') + "…»"), std::string::npos);
    EXPECT_EQ(parsed.error.find(std::string(41, '7')), std::string::npos);

    const calc::TyreMarking broken = calc::ParseTyreMarking("\xFF\xC3 25\n");
    EXPECT_NE(broken.error.find("«?? 25?»"), std::string::npos) << broken.error;
}

TEST(IsoMarking, WritesWidthThenBeadSeat) {
    EXPECT_EQ(calc::IsoMarking({25, 622}), "25-622");
    EXPECT_EQ(calc::TyreSize({25, 622}).DiameterMm(), 672);
}

} // namespace
