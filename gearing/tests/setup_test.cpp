// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/setup.h"

#include <gtest/gtest.h>

namespace {

using gearing::Field;
using gearing::Range;
using gearing::SetupFaultKind;
using gearing::Wheel;

// Checks that a gear setup is refused with the right fault, is accepted at the ends of its ranges,
// and that a wheel resolves to a diameter and a circumference. The refusals come from one table:
// each row changes a default setup through a function pointer, and a single parameterized test
// compares the fault's kind, field, value and range with the row's. The tests after it take what a
// row has no column for, such as the second end of a reversed band, the tyre's own fault and which
// of two faults is reported.
struct FaultCase {
    const char* name;
    void (*change)(gearing::Setup&);
    SetupFaultKind kind;
    Field field;
    int value;
    Range range;
};

// Each row starts from a default setup and breaks one thing in it, so the default must have no
// fault that would be found first. The lambdas capture nothing, which lets them convert to the
// plain function pointer.
const FaultCase kFaults[] = {
    {"NoChainring",
     [](gearing::Setup& s) { s.chainrings = {}; },
     SetupFaultKind::Count,
     Field::Chainrings,
     0,
     {1, 3}},
    {"FourChainrings",
     [](gearing::Setup& s) {
         // Four different sizes, all within 5 to 70, so only their count is wrong: value and range
         // speak of how many there are, 4 against 1 to 3.
         s.chainrings = {50, 40, 30, 20};
     },
     SetupFaultKind::Count,
     Field::Chainrings,
     4,
     {1, 3}},
    {"ChainringTooSmall",
     [](gearing::Setup& s) {
         s.chainrings = {50, 4};
     },
     SetupFaultKind::OutOfRange,
     Field::Chainrings,
     4,
     {5, 70}},
    {"ChainringTooLarge",
     [](gearing::Setup& s) { s.chainrings = {71}; },
     SetupFaultKind::OutOfRange,
     Field::Chainrings,
     71,
     {5, 70}},
    {"ChainringTwice",
     [](gearing::Setup& s) {
         s.chainrings = {50, 50};
     },
     SetupFaultKind::Repeated,
     Field::Chainrings,
     50,
     {5, 70}},
    {"NoCog",
     [](gearing::Setup& s) { s.cassette = {}; },
     SetupFaultKind::Count,
     Field::Cassette,
     0,
     {1, 14}},
    {"FifteenCogs",
     [](gearing::Setup& s) {
         // 11 to 25 makes fifteen different cogs, each of an allowed size.
         s.cassette = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
     },
     SetupFaultKind::Count,
     Field::Cassette,
     15,
     {1, 14}},
    {"CogTooSmall",
     [](gearing::Setup& s) {
         s.cassette = {4, 11};
     },
     SetupFaultKind::OutOfRange,
     Field::Cassette,
     4,
     {5, 60}},
    {"CogTooLarge",
     [](gearing::Setup& s) {
         s.cassette = {11, 61};
     },
     SetupFaultKind::OutOfRange,
     Field::Cassette,
     61,
     {5, 60}},
    {"CogTwiceUnsorted",
     [](gearing::Setup& s) {
         // The two 17s are apart, so comparing neighbours alone would miss the repeat.
         s.cassette = {17, 11, 17};
     },
     SetupFaultKind::Repeated,
     Field::Cassette,
     17,
     {5, 60}},
    {"TyreTooLarge",
     [](gearing::Setup& s) { s.wheel = Wheel::FromTyre("150-800"); },
     SetupFaultKind::TyreDiameter,
     Field::Tyre,
     1100,
     {100, 1000}},
    {"DiameterTooSmall",
     [](gearing::Setup& s) { s.wheel = Wheel::FromDiameter(99); },
     SetupFaultKind::OutOfRange,
     Field::Diameter,
     99,
     {100, 1000}},
    {"DiameterTooLarge",
     [](gearing::Setup& s) { s.wheel = Wheel::FromDiameter(1001); },
     SetupFaultKind::OutOfRange,
     Field::Diameter,
     1001,
     {100, 1000}},
    {"CircumferenceTooSmall",
     [](gearing::Setup& s) { s.wheel = Wheel::FromCircumference(313); },
     SetupFaultKind::OutOfRange,
     Field::Circumference,
     313,
     {314, 3142}},
    {"CircumferenceTooLarge",
     [](gearing::Setup& s) { s.wheel = Wheel::FromCircumference(3143); },
     SetupFaultKind::OutOfRange,
     Field::Circumference,
     3143,
     {314, 3142}},
    {"CrankTooShort",
     [](gearing::Setup& s) { s.crankTenthsMm = 999; },
     SetupFaultKind::OutOfRange,
     Field::CrankLength,
     999,
     {1000, 2500}},
    {"CrankTooLong",
     [](gearing::Setup& s) { s.crankTenthsMm = 2501; },
     SetupFaultKind::OutOfRange,
     Field::CrankLength,
     2501,
     {1000, 2500}},
    {"CadenceTooLow",
     [](gearing::Setup& s) { s.cadence = 9; },
     SetupFaultKind::OutOfRange,
     Field::Cadence,
     9,
     {10, 200}},
    {"CadenceTooHigh",
     [](gearing::Setup& s) { s.cadence = 201; },
     SetupFaultKind::OutOfRange,
     Field::Cadence,
     201,
     {10, 200}},
    {"BandBelow",
     [](gearing::Setup& s) {
         s.cadenceBand = {9, 100};
     },
     SetupFaultKind::OutOfRange,
     Field::CadenceBand,
     9,
     {10, 200}},
    {"BandAbove",
     [](gearing::Setup& s) {
         s.cadenceBand = {80, 201};
     },
     SetupFaultKind::OutOfRange,
     Field::CadenceBand,
     201,
     {10, 200}},
    {"BandReversed",
     [](gearing::Setup& s) {
         // Both ends lie within 10 to 200, so only their order is wrong; the value is the first
         // end, 100.
         s.cadenceBand = {100, 80};
     },
     SetupFaultKind::BandReversed,
     Field::CadenceBand,
     100,
     {10, 200}},
};

class SetupFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SetupFault, NamesFieldValueAndRange) {
    gearing::Setup setup;
    GetParam().change(setup);
    const auto fault = gearing::FindSetupFault(setup);
    // The result is true when nothing is wrong. Stopping here keeps error() from being read on a
    // result that has none.
    ASSERT_FALSE(fault);
    EXPECT_EQ(fault.error().kind, GetParam().kind);
    EXPECT_EQ(fault.error().field, GetParam().field);
    EXPECT_EQ(fault.error().value, GetParam().value);
    EXPECT_EQ(fault.error().range, GetParam().range);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SetupFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

// One setup is changed step by step while its band stays reversed, so the later checks meet two
// faults at once. The parameterized suite runs as Cases/SetupFault, so this plain test does not
// share its fixture.
TEST(SetupFault, TheFirstFaultOnlyWithItsDetails) {
    gearing::Setup setup;
    setup.cadenceBand = {100, 80};
    EXPECT_EQ(gearing::FindSetupFault(setup).error().other, 80);

    // The tyre's own reason travels with the field.
    setup.wheel = Wheel::FromTyre("622-25");
    // The tyre's fault comes back although the band is still reversed: the wheel's fault takes
    // precedence.
    const auto tyre = gearing::FindSetupFault(setup);
    ASSERT_FALSE(tyre);
    EXPECT_EQ(tyre.error().kind, SetupFaultKind::Tyre);
    EXPECT_EQ(tyre.error().tyre.kind, calc::TyreFaultKind::BeadSeatFirst);
    EXPECT_EQ(tyre.error().tyre.marking, "622-25");

    // This marking can be read, but 800 + 2 × 150 = 1100 mm is over the limit of 1000.
    setup.wheel = Wheel::FromTyre("150-800");
    EXPECT_EQ(gearing::FindSetupFault(setup).error().marking, "150-800");
}

TEST(SetupRanges, EveryEndIsAccepted) {
    gearing::Setup low;
    low.chainrings = {5};
    low.cassette = {5};
    low.wheel = Wheel::FromDiameter(100);
    low.crankTenthsMm = 1000;
    low.cadence = 10;
    low.cadenceBand = {10, 10};
    EXPECT_TRUE(gearing::FindSetupFault(low));

    gearing::Setup high;
    high.chainrings = {70, 69, 68};
    // 60 down to 47 is fourteen different cogs, the largest count allowed.
    high.cassette = {60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47};
    high.wheel = Wheel::FromCircumference(3142);
    high.crankTenthsMm = 2500;
    high.cadence = 200;
    high.cadenceBand = {200, 200};
    EXPECT_TRUE(gearing::FindSetupFault(high));

    // A setup has one wheel, so the remaining ends of the two wheel ranges are tried in turn.
    high.wheel = Wheel::FromDiameter(1000);
    EXPECT_TRUE(gearing::FindSetupFault(high));
    high.wheel = Wheel::FromCircumference(314);
    EXPECT_TRUE(gearing::FindSetupFault(high));
}

TEST(ResolveWheel, GivesBothSizesFromEachForm) {
    using gearing::WheelSize;
    // 672 π = 2111.15…; 2105 / π = 670.04…; both truncated.
    EXPECT_EQ(*gearing::ResolveWheel(Wheel::FromTyre("25-622")), (WheelSize{672, 2111}));
    // Both markings give the same wheel: 622 + 2 × 25 = 672.
    EXPECT_EQ(*gearing::ResolveWheel(Wheel::FromTyre("700x25C")), (WheelSize{672, 2111}));
    // 700 π = 2199.11…, truncated as well.
    EXPECT_EQ(*gearing::ResolveWheel(Wheel::FromDiameter(700)), (WheelSize{700, 2199}));
    EXPECT_EQ(*gearing::ResolveWheel(Wheel::FromCircumference(2105)), (WheelSize{670, 2105}));
    // The smallest circumference gives a diameter of 99, one below the
    // diameter's own range: the conversion's result is kept as it is.
    EXPECT_EQ(*gearing::ResolveWheel(Wheel::FromCircumference(314)), (WheelSize{99, 314}));
}

} // namespace
