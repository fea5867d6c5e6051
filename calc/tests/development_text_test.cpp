// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/development.h"
#include "calc/extended.h"
#include "calc/six_byte_real.h"
#include "exact_decimal.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

struct ResultCase {
    const char* name;
    // The rows give the cog first, while SpeedText and DevelopmentText take it last. All four
    // numbers have the same type, so a swapped pair would compile and show only as a wrong text.
    std::int16_t cog;
    std::int16_t chainring;
    std::int16_t circumference;
    std::int16_t cadence; // 0 for the development
    const char*
        storedDigits; // leading digits of the value held before the text is made; "" to skip
    const char* text;
};

// The texts at exact halves follow the side of the half that the 40-bit value
// falls on; rounding the exact quotient, or a double quotient, gets some wrong.
const ResultCase kResultCases[] = {
    {"StartDevelopment", 11, 52, 2199, 0, "10.39527272726991", "10.40 m"},
    // From the rounded development 10.40 the speed would read 37.44.
    {"StartSpeed", 11, 52, 2199, 60, "37.42298181820660", "37.42 km/h"},
    {"LargestDevelopment", 5, 70, 3142, 0, "", "43.99 m"},
    {"LargestSpeed", 5, 70, 3142, 200, "527.8559999996796", "527.86 km/h"},
    {"SmallestDevelopmentKeepsLeadingZero", 50, 5, 314, 0, "", "0.03 m"},
    {"SmallestSpeedKeepsLeadingZero", 50, 5, 314, 10, "0.01884000000001151", "0.02 km/h"},
    {"ChainringOf39", 11, 39, 2199, 0, "", "7.80 m"},
    {"ChainringOf39Speed", 11, 39, 2199, 60, "", "28.07 km/h"},
    {"BinaryHalf2125RoundsUp", 8, 17, 1000, 0, "2.125000000000000000", "2.13 m"},
    {"BinaryHalf6125RoundsUp", 11, 35, 1925, 0, "6.125000000000000000", "6.13 m"},
    {"BinaryHalfSpeed52625RoundsUp", 12, 50, 2105, 100, "52.625000000000000000", "52.63 km/h"},
    {"Half2005StoredAbove", 8, 20, 802, 0, "2.0050000000010186", "2.01 m"},
    {"Half6055StoredAbove", 11, 35, 1903, 0, "6.0550000000002910", "6.06 m"},
    {"Half6195StoredBelow", 11, 35, 1947, 0, "6.1949999999997089", "6.19 m"},
    {"Half0995StoredBelow", 5, 5, 995, 0, "0.9949999999998908", "0.99 m"},
    {"HalfSpeed39995StoredBelow", 12, 40, 2105, 95, "39.994999999995343", "39.99 km/h"},
    {"HalfSpeed44205StoredAbove", 11, 50, 2105, 77, "44.205000000016298", "44.21 km/h"},
    {"CarryToNewDigit", 11, 42, 2619, 0, "9.9998181818227749", "10.00 m"},
};

class ResultText : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultText, MatchesTable) {
    const ResultCase& c = GetParam();
    const bool speed = c.cadence != 0;
    const std::string text = speed ? calc::SpeedText(c.cadence, c.chainring, c.circumference, c.cog)
                                   : calc::DevelopmentText(c.chainring, c.circumference, c.cog);
    EXPECT_EQ(text, c.text);

    // Checking the stored value as well as the text shows which step went wrong: the two roundings
    // up to the six-byte real, or the making of the text from it.
    if (*c.storedDigits != '\0') {
        // Turns per minute × 60 × millimetres ÷ 10^6 is km/h, and 60 ÷ 10^6 shortens to 6 ÷
        // 100000. StartSpeed gives 60 × 6 × 52 × 2199 = 41165280 over 11 × 100000, or 37.42298…; a
        // development needs only the 1000 that turns millimetres into metres. The cast on the
        // first factor makes the whole product 64 bits wide.
        const std::int64_t dividend =
            speed ? std::int64_t{c.cadence} * 6 * c.chainring * c.circumference
                  : std::int64_t{c.chainring} * c.circumference;
        const std::int64_t divisor = std::int64_t{c.cog} * (speed ? 100000 : 1000);
        const auto stored = calc_test::ToExactDecimal(
            calc::SixByteReal::FromExtended(calc::Extended::Quotient(dividend, divisor))
                .ToExtended());
        // ToExactDecimal drops trailing zeros, so a stored 2.125 ends after three decimals; the
        // padding lets it match a table entry written out with more. The comparison is by prefix,
        // so the table's digits must be cut off, not rounded.
        EXPECT_TRUE((stored.integer + "." + stored.fraction + "000000000000000000000")
                        .starts_with(c.storedDigits))
            << "stored " << stored.integer << "." << stored.fraction;
    }
}

// GoogleTest builds the test names from these strings, so each row needs a name of its own,
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, ResultText, testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
