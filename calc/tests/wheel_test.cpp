// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/wheel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

namespace {

using calc::CircumferenceToDiameter;
using calc::DiameterToCircumference;

// Pi lies strictly between kPiBelow / 10^14 and kPiAbove / 10^14: close
// enough for every 16-bit argument, and every product fits in 64 bits.
constexpr std::uint64_t kPowerOf10To14 = 100'000'000'000'000;
// The largest product, 32768 × kPiAbove, is about 1.03 × 10^19. That fits in an unsigned 64-bit
// integer but would overflow a signed one.
constexpr std::uint64_t kPiBelow = 314'159'265'358'979; // 3.14159265358979
constexpr std::uint64_t kPiAbove = kPiBelow + 1;

// The mathematical results truncated toward zero, from integers alone. Where
// the floors at both ends of pi's interval agree, they are the floor at pi.
bool ExactCircumference(std::int32_t diameter, std::int32_t& result) {
    // The argument is already 32 bits wide, so negating -32768 does not overflow.
    const auto magnitude = static_cast<std::uint64_t>(diameter < 0 ? -diameter : diameter);
    const std::uint64_t low = magnitude * kPiBelow / kPowerOf10To14;
    const std::uint64_t high = magnitude * kPiAbove / kPowerOf10To14;
    // The magnitude is floored first and the sign put back after, which truncates toward zero:
    // -100 gives 314, then -314.
    result = static_cast<std::int32_t>(low) * (diameter < 0 ? -1 : 1);
    // False means that an integer lies between the two bounds, so the result is undecided. For 113
    // both products are about 354.99997, and both floors are 354.
    return low == high;
}

bool ExactDiameter(std::int32_t circumference, std::int32_t& result) {
    const auto magnitude =
        static_cast<std::uint64_t>(circumference < 0 ? -circumference : circumference);
    // Dividing by the larger bound gives the smaller quotient, so the two bounds of pi swap roles
    // here. For 355 both quotients are just above 113.
    const std::uint64_t low = magnitude * kPowerOf10To14 / kPiAbove;
    const std::uint64_t high = magnitude * kPowerOf10To14 / kPiBelow;
    result = static_cast<std::int32_t>(low) * (circumference < 0 ? -1 : 1);
    return low == high;
}

TEST(Wheel, EveryDiameterGivesTruncatedCircumference) {
    // The counter is an int because a 16-bit one could not pass its own maximum, and the loop
    // would not end.
    for (int d = std::numeric_limits<std::int16_t>::min();
         d <= std::numeric_limits<std::int16_t>::max(); ++d) {
        std::int32_t expected = 0;
        ASSERT_TRUE(ExactCircumference(d, expected)) << "pi bound too loose at " << d;
        ASSERT_EQ(DiameterToCircumference(static_cast<std::int16_t>(d)), expected)
            << "diameter " << d;
    }
}

TEST(Wheel, EveryCircumferenceGivesTruncatedDiameter) {
    for (int c = std::numeric_limits<std::int16_t>::min();
         c <= std::numeric_limits<std::int16_t>::max(); ++c) {
        std::int32_t expected = 0;
        ASSERT_TRUE(ExactDiameter(c, expected)) << "pi bound too loose at " << c;
        ASSERT_EQ(CircumferenceToDiameter(static_cast<std::int16_t>(c)), expected)
            << "circumference " << c;
    }
}

struct ConversionCase {
    const char* name;
    std::int16_t argument;
    std::int32_t result;
};

// The preset rows tell truncation from rounding: 612 × pi is about 1922.65 and must give 1922. The
// JustBelowInteger rows come so close to the next integer that a slightly high value of pi would
// tip them over.
const ConversionCase kDiameterCases[] = {
    {"RoadPreset", 700, 2199},
    {"Mtb20Preset", 510, 1602},
    {"Mtb24PresetNotRoundedUp", 612, 1922},
    {"Mtb26PresetNotRoundedUp", 663, 2082},
    {"JustBelowInteger113", 113, 354},
    {"JustBelowInteger339", 339, 1064},
    {"JustBelowInteger904", 904, 2839},
    {"SpinnerMin", 100, 314},
    {"SpinnerMaxGivesOneBelowCircumferenceMax", 1000, 3141},
    {"Zero", 0, 0},
    {"NegativeTruncatesTowardZero", -1, -3},
    {"Negative100", -100, -314},
    {"Smallest16Bit", -32768, -102943},
    {"Largest16Bit", 32767, 102940},
};

// The counterpart from above: 355 / pi is about 113.00001, so a quotient slightly too low would
// give 112.
const ConversionCase kCircumferenceCases[] = {
    {"JustAboveInteger355", 355, 113},
    {"JustAboveInteger1065", 1065, 339},
    {"JustAboveInteger2840", 2840, 904},
    {"SpinnerMax", 3142, 1000},
    {"OneBelowSpinnerMax", 3141, 999},
    {"JustAboveDiameterMin", 315, 100},
    {"SpinnerMinGivesOneBelowDiameterMin", 314, 99},
    {"Zero", 0, 0},
    {"NegativeTruncatesTowardZero", -314, -99},
    {"Smallest16Bit", -32768, -10430},
};

// Two fixtures, because each suite runs every row it is instantiated with; sharing one would feed
// both tables to both conversions.
class DiameterToCircumferenceCase : public testing::TestWithParam<ConversionCase> {};
class CircumferenceToDiameterCase : public testing::TestWithParam<ConversionCase> {};

TEST_P(DiameterToCircumferenceCase, Converts) {
    EXPECT_EQ(DiameterToCircumference(GetParam().argument), GetParam().result);
}

TEST_P(CircumferenceToDiameterCase, Converts) {
    EXPECT_EQ(CircumferenceToDiameter(GetParam().argument), GetParam().result);
}

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Table, DiameterToCircumferenceCase, testing::ValuesIn(kDiameterCases),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(Table, CircumferenceToDiameterCase, testing::ValuesIn(kCircumferenceCases),
                         kCaseName);

// The wheel boxes convert back and forth; the window relies on these drifts.
TEST(Wheel, DiameterThereAndBackLosesOne) {
    // The circumference loses a fraction below 1, which is less than 0.32 of diameter, so the way
    // back lands just under d and truncates to d - 1. For 100: 314, then 99.95, then 99.
    for (std::int16_t d = 100; d <= 1000; ++d) {
        const auto circumference = static_cast<std::int16_t>(DiameterToCircumference(d));
        ASSERT_EQ(CircumferenceToDiameter(circumference), d - 1) << "diameter " << d;
    }
}

// Truncating the diameter drops a fraction f, and the loss is pi × f rounded up, hence 1 to 4. A
// loss of 4 needs pi × f above 3, which is why it is rare. The counts add up to 2829, the number
// of circumferences from 314 to 3142.
TEST(Wheel, CircumferenceThereAndBackLosesOneToFour) {
    std::map<int, int> losses;
    for (std::int16_t c = 314; c <= 3142; ++c) {
        const auto diameter = static_cast<std::int16_t>(CircumferenceToDiameter(c));
        ++losses[c - DiameterToCircumference(diameter)];
    }
    EXPECT_EQ(losses, (std::map<int, int>{{1, 901}, {2, 900}, {3, 901}, {4, 127}}));
    // 2199 / pi is about 699.97, cut to 699, and 699 × pi is about 2195.97, cut to 2195.
    EXPECT_EQ(DiameterToCircumference(static_cast<std::int16_t>(CircumferenceToDiameter(2199))),
              2195);
}

} // namespace
