/*
 * Checks the rules a setup must meet and the wheel and crank conversions, without any file. A
 * table of faults each alters a default setup, and FindSetupFault must name the right field and
 * quote the value and its range. A companion test takes the ends of those ranges and expects no
 * fault, so together they pin each limit from both sides. The remaining tests fix how sizes are
 * truncated and how tenths are written.
 */
#include "drivetrain/setup.h"

#include <gtest/gtest.h>

namespace {

using drivetrain::Field;
using drivetrain::Wheel;

struct FaultCase {
    const char* name;
    // Applied to a fresh default setup. A plain function pointer is enough because the lambdas
    // capture nothing.
    void (*change)(drivetrain::Setup&);
    Field field;
    const char* says; // the value and the range as the message gives them
};

// Each row makes one field unsound, so the first fault found is the one expected. Numbers mostly
// sit one step outside the range, such as 4 and 71 for chainrings of 5 to 70. TyreTooLarge is well
// formed but too big: 800 + 2 × 150 = 1100 mm.
const FaultCase kFaults[] = {
    {"NoChainring", [](drivetrain::Setup& s) { s.chainrings = {}; }, Field::Chainrings,
     "0 plateaux, il en faut de 1 à 3"},
    {"FourChainrings",
     [](drivetrain::Setup& s) {
         s.chainrings = {50, 40, 30, 20};
     },
     Field::Chainrings, "4 plateaux"},
    {"ChainringTooSmall",
     [](drivetrain::Setup& s) {
         s.chainrings = {50, 4};
     },
     Field::Chainrings, "4 dents est hors de la plage de 5 à 70 dents"},
    {"ChainringTooLarge", [](drivetrain::Setup& s) { s.chainrings = {71}; }, Field::Chainrings,
     "71 dents"},
    {"ChainringTwice",
     [](drivetrain::Setup& s) {
         s.chainrings = {50, 50};
     },
     Field::Chainrings, "le plateau de 50 dents figure deux fois"},
    {"NoCog", [](drivetrain::Setup& s) { s.cassette = {}; }, Field::Cassette,
     "0 pignons, il en faut de 1 à 14"},
    {"FifteenCogs",
     [](drivetrain::Setup& s) {
         // One more than the 14 allowed, all of them distinct and in range, so only the count is
         // wrong.
         s.cassette = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
     },
     Field::Cassette, "15 pignons"},
    {"CogTooSmall",
     [](drivetrain::Setup& s) {
         s.cassette = {4, 11};
     },
     Field::Cassette, "4 dents est hors de la plage de 5 à 60 dents"},
    {"CogTooLarge",
     [](drivetrain::Setup& s) {
         s.cassette = {11, 61};
     },
     Field::Cassette, "61 dents"},
    {"CogTwiceUnsorted",
     [](drivetrain::Setup& s) {
         // The two 17s are not neighbours, so comparing adjacent cogs in the order given would
         // miss them.
         s.cassette = {17, 11, 17};
     },
     Field::Cassette, "le pignon de 17 dents figure deux fois"},
    {"TyreUnreadable", [](drivetrain::Setup& s) { s.wheel = Wheel::FromTyre("622-25"); },
     Field::Tyre, "Écrivez «25-622»"},
    {"TyreTooLarge", [](drivetrain::Setup& s) { s.wheel = Wheel::FromTyre("150-800"); },
     Field::Tyre, "1100 mm, hors de la plage de 100 à 1000 mm"},
    {"DiameterTooSmall", [](drivetrain::Setup& s) { s.wheel = Wheel::FromDiameter(99); },
     Field::Diameter, "99 mm est hors de la plage de 100 à 1000 mm"},
    {"DiameterTooLarge", [](drivetrain::Setup& s) { s.wheel = Wheel::FromDiameter(1001); },
     Field::Diameter, "1001 mm"},
    {"CircumferenceTooSmall", [](drivetrain::Setup& s) { s.wheel = Wheel::FromCircumference(313); },
     Field::Circumference, "313 mm est hors de la plage de 314 à 3142 mm"},
    {"CircumferenceTooLarge",
     [](drivetrain::Setup& s) { s.wheel = Wheel::FromCircumference(3143); }, Field::Circumference,
     "3143 mm"},
    {"CrankTooShort", [](drivetrain::Setup& s) { s.crankTenthsMm = 999; }, Field::CrankLength,
     "99,9 mm est hors de la plage de 100,0 à 250,0 mm"},
    {"CrankTooLong", [](drivetrain::Setup& s) { s.crankTenthsMm = 2501; }, Field::CrankLength,
     "250,1 mm"},
    {"CadenceTooLow", [](drivetrain::Setup& s) { s.cadence = 9; }, Field::Cadence,
     "9 tr/min est hors de la plage de 10 à 200 tr/min"},
    {"CadenceTooHigh", [](drivetrain::Setup& s) { s.cadence = 201; }, Field::Cadence, "201 tr/min"},
    {"BandBelow",
     [](drivetrain::Setup& s) {
         s.cadenceBand = {9, 100};
     },
     Field::CadenceBand, "9 tr/min est hors de la plage de 10 à 200"},
    {"BandAbove",
     [](drivetrain::Setup& s) {
         s.cadenceBand = {80, 201};
     },
     Field::CadenceBand, "201 tr/min"},
    {"BandReversed",
     [](drivetrain::Setup& s) {
         // Both ends lie within 10 to 200; only their order is wrong.
         s.cadenceBand = {100, 80};
     },
     Field::CadenceBand, "le minimum 100 tr/min dépasse le maximum 80 tr/min"},
};

class SetupFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SetupFault, NamesFieldValueAndRange) {
    // The default setup has to be sound, or its own fault could be reported instead of the row's.
    drivetrain::Setup setup;
    GetParam().change(setup);
    const auto fault = drivetrain::FindSetupFault(setup);
    // The fault is dereferenced below, so the test must stop here if there is none.
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->field, GetParam().field);
    EXPECT_TRUE(fault->message.contains(QString::fromUtf8(GetParam().says)))
        << fault->message.toStdString();
}

// The row's name replaces the index in the test's name, which requires unique names without spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SetupFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

TEST(SetupRanges, EveryEndIsAccepted) {
    drivetrain::Setup low;
    // One chainring and one cog also try the smallest counts.
    low.chainrings = {5};
    low.cassette = {5};
    low.wheel = Wheel::FromDiameter(100);
    low.crankTenthsMm = 1000;
    low.cadence = 10;
    // Equal ends make a valid band: the minimum may not exceed the maximum, but may reach it.
    low.cadenceBand = {10, 10};
    EXPECT_FALSE(drivetrain::FindSetupFault(low).has_value());

    drivetrain::Setup high;
    high.chainrings = {70, 69, 68};
    // Fourteen different cogs from 60 down to 47: the largest count and the largest size at once.
    high.cassette = {60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47};
    high.wheel = Wheel::FromCircumference(3142);
    high.crankTenthsMm = 2500;
    high.cadence = 200;
    high.cadenceBand = {200, 200};
    EXPECT_FALSE(drivetrain::FindSetupFault(high).has_value());

    // A setup holds one wheel form at a time, so the remaining ends of the diameter and
    // circumference ranges need checks of their own.
    high.wheel = Wheel::FromDiameter(1000);
    EXPECT_FALSE(drivetrain::FindSetupFault(high).has_value());
    // Accepted although it converts to a diameter of 99, below that range: a wheel is judged by
    // the measure it was given in.
    high.wheel = Wheel::FromCircumference(314);
    EXPECT_FALSE(drivetrain::FindSetupFault(high).has_value());
}

TEST(ResolveWheel, GivesBothSizesFromEachForm) {
    using drivetrain::WheelSize;
    // 672 π = 2111.15…; 2105 / π = 670.04…; both truncated.
    EXPECT_EQ(drivetrain::ResolveWheel(Wheel::FromTyre("25-622")).size, (WheelSize{672, 2111}));
    // The 700 is a nominal size, not the diameter: this tyre too resolves to 622 + 2 × 25 = 672.
    EXPECT_EQ(drivetrain::ResolveWheel(Wheel::FromTyre("700x25C")).size, (WheelSize{672, 2111}));
    EXPECT_EQ(drivetrain::ResolveWheel(Wheel::FromDiameter(700)).size, (WheelSize{700, 2199}));
    // The circumference given is kept. Working it out again from the truncated 670 would give
    // 2104.
    EXPECT_EQ(drivetrain::ResolveWheel(Wheel::FromCircumference(2105)).size,
              (WheelSize{670, 2105}));
    // The smallest circumference gives a diameter of 99, one below the
    // diameter's own range: the conversion's result is kept as it is.
    EXPECT_EQ(drivetrain::ResolveWheel(Wheel::FromCircumference(314)).size, (WheelSize{99, 314}));
}

TEST(CrankLengthText, WritesTenthsWithAComma) {
    EXPECT_EQ(drivetrain::CrankLengthText(1725), QStringLiteral("172,5 mm"));
    EXPECT_EQ(drivetrain::CrankLengthText(1700), QStringLiteral("170,0 mm"));
    // Dividing -5 by 10 as integers gives 0 and loses the sign, so the minus has to be written
    // separately.
    EXPECT_EQ(drivetrain::CrankLengthText(-5), QStringLiteral("-0,5 mm"));
}

} // namespace
