// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/setup_file.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using gearing::ReadSetup;
using gearing::SetupFileFault;
using Kind = gearing::SetupFileFaultKind;
using gearing::Field;

// What the program writes for a setup with every optional part.
const std::string kHubFile = R"({
    "format": "developpements-table",
    "version": 2,
    "name": "Randonneuse",
    "chainrings": [40],
    "cassette": [16],
    "wheel": {"tyre": "37-622"},
    "crankLength": 170,
    "cadence": 85,
    "cadenceBand": [70, 95],
    "hub": {"name": "Moyeu à moi", "ratios": ["0.279", "2/4", "1.0", "4/3"], "minimumInputRatio": "1.9"},
    "targetSpeed": 25.5,
    "chainline": {"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5, "cogPitch": 3.9, "maxAngle": 2.6}
}
)";

// Has no name, which is optional, and must match the writer's output exactly, because a version-2
// file without new parts is expected to be written back as this text.
const std::string kVersion1File = R"({
    "format": "developpements-table",
    "version": 1,
    "chainrings": [50, 34],
    "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
    "wheel": {"tyre": "25-622"},
    "crankLength": 172.5,
    "cadence": 90,
    "cadenceBand": [80, 100]
}
)";

// Cases are built before any test runs: a fixture that lost its anchor stops the run.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Takes the first match only, so short anchors such as 25.5 or 3.9 rely on not occurring
    // earlier in the file.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        std::fprintf(stderr, "fixture has no %s\n", from.c_str());
        std::abort();
    }
    return text.replace(at, from.size(), to);
}

// Must repeat the hub member of kHubFile character for character, otherwise WithHub aborts while
// the cases are being built. The comma after the member is left out, so it survives the
// replacement. The same goes for kChainline below.
const std::string kHubLine =
    R"("hub": {"name": "Moyeu à moi", "ratios": ["0.279", "2/4", "1.0", "4/3"], "minimumInputRatio": "1.9"})";
const std::string kChainline =
    R"({"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5, "cogPitch": 3.9, "maxAngle": 2.6})";

// Takes the JSON value alone, which need not be an object: one case passes a plain string.
std::string WithHub(const std::string& hub) {
    return Replaced(kHubFile, kHubLine, "\"hub\": " + hub);
}

TEST(ReadSetupVersion2, ReadsEveryNewPartAsGiven) {
    const auto read = ReadSetup(kHubFile);
    ASSERT_TRUE(read) << static_cast<int>(read.error().kind) << " " << read.error().key;
    // The hub is optional, so its presence has to be established before it is dereferenced.
    ASSERT_TRUE(read->hub);
    // A hub has either a preset or its own ratios, so the preset is empty here.
    EXPECT_TRUE(read->hub->preset.empty());
    EXPECT_EQ(read->hub->name, "Moyeu à moi");
    // The texts as the file gives them: «2/4» stays «2/4», «1.0» stays «1.0».
    EXPECT_EQ(read->hub->ratios, (std::vector<std::string>{"0.279", "2/4", "1.0", "4/3"}));
    EXPECT_EQ(read->hub->minimumInputRatio, "1.9");
    EXPECT_EQ(read->targetSpeedTenthsKmh, 255);
    // Each chainline measure is held in tenths: 43.5 becomes 435, 410 becomes 4100 and 2.6 becomes
    // 26.
    EXPECT_EQ(read->chainline, (gearing::Chainline{435, 435, 4100, 50, 39, 26}));

    // Written back byte for byte, and a preset by its ID alone.
    EXPECT_EQ(gearing::WriteSetup(*read), kHubFile);
    gearing::Setup preset = *read;
    preset.hub = gearing::HubChoice::FromPreset("rohloff-14");
    // With the target speed and the chainline gone, the hub is the last member, and the search
    // below can expect it to be followed directly by the closing brace.
    preset.targetSpeedTenthsKmh.reset();
    preset.chainline.reset();
    const std::string written = gearing::WriteSetup(preset);
    EXPECT_NE(written.find("\"version\": 2,"), std::string::npos);
    EXPECT_NE(written.find("    \"hub\": {\"preset\": \"rohloff-14\"}\n}"), std::string::npos);
    // The preset has to survive the way back as well, which the text search alone would not show.
    EXPECT_EQ(ReadSetup(written)->hub, preset.hub);
}

TEST(ReadSetupVersion2, VersionsAndTheOptionalParts) {
    // Version 2 without any new key is read, and written back as version 1.
    const auto plain = ReadSetup(Replaced(kVersion1File, "\"version\": 1", "\"version\": 2"));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->HasVersion2Parts());
    // The version written follows from the parts in use, not from the number that was read.
    EXPECT_EQ(gearing::WriteSetup(*plain), kVersion1File);

    // Each part alone makes a version-2 file; a typed hub without name or
    // smallest input ratio writes neither.
    const auto alone = [](const std::string& member) {
        return Replaced(Replaced(kVersion1File, "\"version\": 1", "\"version\": 2"), "[80, 100]\n",
                        "[80, 100],\n    " + member + "\n");
    };
    // The speeds 1 and 99.9 are the two ends of the accepted range: the bad cases below show 0.9
    // and 100 refused.
    for (const std::string& member :
         {std::string(R"("hub": {"ratios": ["3/4", "1", "4/3"]})"),
          std::string(R"("targetSpeed": 1)"), std::string(R"("targetSpeed": 99.9)"),
          "\"chainline\": " + kChainline}) {
        const auto read = ReadSetup(alone(member));
        ASSERT_TRUE(read) << member;
        EXPECT_TRUE(read->HasVersion2Parts()) << member;
        EXPECT_EQ(gearing::WriteSetup(*read), alone(member)) << member;
    }
}

SetupFileFault Fault(Kind kind, std::string key, std::string value = {}) {
    SetupFileFault fault;
    fault.kind = kind;
    fault.key = std::move(key);
    fault.value = std::move(value);
    return fault;
}

SetupFileFault OutOfRange(Field field, std::string key, std::string value) {
    SetupFileFault fault = Fault(Kind::OutOfRange, std::move(key), std::move(value));
    fault.field = field;
    return fault;
}

SetupFileFault Unsound(Field field, int value) {
    SetupFileFault fault = Fault(Kind::Unsound, std::string(gearing::KeyOf(field)));
    fault.setup.kind = gearing::SetupFaultKind::OutOfRange;
    fault.setup.field = field;
    fault.setup.value = value;
    fault.setup.range = gearing::RangeOf(field);
    return fault;
}

// A hub that is none: the key of its part, why, which ratio and its text.
SetupFileFault BadHub(std::string key, calc::HubFault hub, std::string text, int count = 4) {
    SetupFileFault fault = Fault(Kind::Unsound, std::move(key));
    fault.setup.kind = gearing::SetupFaultKind::Hub;
    fault.setup.field = Field::Hub;
    fault.setup.hub = hub;
    fault.setup.text = std::move(text);
    // The value of a hub fault is the number of ratios given, so it is 4 by default, 2 for a pair
    // and 0 for a preset.
    fault.setup.value = count;
    return fault;
}

// For a ratio whose text is itself at fault. The index counts from 0, and the fault about the
// gears as a whole stays at its default.
calc::HubFault RatioFault(std::size_t index, calc::RatioTextFault why) {
    return {calc::HubFaultKind::Ratio, index, why, {}};
}

struct BadCase {
    const char* name;
    std::string text;
    SetupFileFault fault;
};

// A new key in a version-1 file is simply an unknown key. Ratios are compared by value, not by
// text: 2/4 after 1/2 is a repetition, reported at index 1. In RatioOutOfOrder it is 0.75 at index
// 2 that fails to exceed the 1 before it. Keys of nested members carry their parent, as in
// hub.gears or chainline.rear, while a hub or chainline of the wrong form is named by the parent
// alone.
const BadCase kBadCases[] = {
    {"HubInVersion1", Replaced(kHubFile, "\"version\": 2", "\"version\": 1"),
     Fault(Kind::UnknownKey, "hub")},
    {"TargetSpeedInVersion1",
     Replaced(kVersion1File, "\"cadence\": 90,", "\"cadence\": 90, \"targetSpeed\": 20,"),
     Fault(Kind::UnknownKey, "targetSpeed")},
    {"HubNotAnObject", WithHub("\"rohloff-14\""), Fault(Kind::HubForm, "hub")},
    {"HubPresetAndRatios", WithHub(R"({"preset": "rohloff-14", "ratios": ["1", "2"]})"),
     Fault(Kind::HubForm, "hub")},
    {"HubNeitherPresetNorRatios", WithHub(R"({"name": "Trois"})"), Fault(Kind::HubForm, "hub")},
    {"HubUnknownMember", WithHub(R"({"ratios": ["1", "2"], "gears": 2})"),
     Fault(Kind::UnknownKey, "hub.gears")},
    {"UnknownPreset", WithHub(R"({"preset": "rohloff-15"})"),
     BadHub("hub.preset", {}, "rohloff-15", 0)},
    {"EmptyPreset", WithHub(R"({"preset": ""})"), BadHub("hub.preset", {}, "", 0)},
    {"PresetNotText", WithHub(R"({"preset": 14})"), Fault(Kind::NotText, "hub.preset")},
    {"RatioNotText", WithHub(R"({"ratios": ["1", 2]})"), Fault(Kind::NotText, "hub.ratios")},
    {"RatiosNotAList", WithHub(R"({"ratios": "1 2"})"), Fault(Kind::RatiosNotAList, "hub.ratios")},
    {"NameNotText", WithHub(R"({"name": 3, "ratios": ["1", "2"]})"),
     Fault(Kind::NotText, "hub.name")},
    {"RatioOutOfOrder", WithHub(R"({"ratios": ["0.5", "1", "0.75", "2"]})"),
     BadHub("hub.ratios", {calc::HubFaultKind::Gears, 2, {}, calc::HubGearsFault::NotIncreasing},
            "0.75")},
    {"RatioRepeated", WithHub(R"({"ratios": ["1/2", "2/4"]})"),
     BadHub("hub.ratios", {calc::HubFaultKind::Gears, 1, {}, calc::HubGearsFault::NotIncreasing},
            "2/4", 2)},
    {"RatioDenominatorZero", WithHub(R"({"ratios": ["1/2", "3/0", "2"]})"),
     BadHub("hub.ratios", RatioFault(1, calc::RatioTextFault::TermOutOfRange), "3/0", 3)},
    {"RatioWithoutLeadingDigit", WithHub(R"({"ratios": [".5", "1"]})"),
     BadHub("hub.ratios", RatioFault(0, calc::RatioTextFault::Malformed), ".5", 2)},
    {"RatioFiveDecimals", WithHub(R"({"ratios": ["0.27901", "1"]})"),
     BadHub("hub.ratios", RatioFault(0, calc::RatioTextFault::TooManyDecimals), "0.27901", 2)},
    {"RatioAboveFive", WithHub(R"({"ratios": ["1", "5.0001"]})"),
     BadHub("hub.ratios", RatioFault(1, calc::RatioTextFault::OutOfRange), "5.0001", 2)},
    {"OneRatio", WithHub(R"({"ratios": ["1"]})"),
     BadHub("hub.ratios", {calc::HubFaultKind::Gears, 0, {}, calc::HubGearsFault::Count}, "1", 1)},
    {"BadMinimumRatio", WithHub(R"({"ratios": ["1", "2"], "minimumInputRatio": "1,9"})"),
     BadHub("hub.minimumInputRatio",
            {calc::HubFaultKind::MinimumRatio, 0, calc::RatioTextFault::Malformed, {}}, "1,9", 2)},
    {"TargetSpeedTooHigh", Replaced(kHubFile, "25.5", "100"), Unsound(Field::TargetSpeed, 1000)},
    {"TargetSpeedTooLow", Replaced(kHubFile, "25.5", "0.9"), Unsound(Field::TargetSpeed, 9)},
    {"TargetSpeedHundredths", Replaced(kHubFile, "25.5", "25.55"),
     Fault(Kind::NotTenths, "targetSpeed", "25.55")},
    {"TargetSpeedText", Replaced(kHubFile, "25.5", "\"25.5\""),
     Fault(Kind::TenthsNotANumber, "targetSpeed")},
    {"ChainlineNotAnObject", Replaced(kHubFile, kChainline, "[43.5, 43.5]"),
     Fault(Kind::ChainlineForm, "chainline")},
    {"ChainlineMissingRear", Replaced(kHubFile, "\"rear\": 43.5, ", ""),
     Fault(Kind::MissingKey, "chainline.rear")},
    {"ChainlineUnknownMember", Replaced(kHubFile, "\"rear\": 43.5", "\"back\": 43.5"),
     Fault(Kind::UnknownKey, "chainline.back")},
    {"ChainstayTooShort", Replaced(kHubFile, "410", "299.9"), Unsound(Field::Chainstay, 2999)},
    {"FrontTooFarOut", Replaced(kHubFile, "\"front\": 43.5", "\"front\": 70.1"),
     Unsound(Field::ChainlineFront, 701)},
    {"SpacingTooSmall", Replaced(kHubFile, "\"ringSpacing\": 5", "\"ringSpacing\": 2.9"),
     Unsound(Field::RingSpacing, 29)},
    {"PitchTooLarge", Replaced(kHubFile, "3.9", "6.1"), Unsound(Field::CogPitch, 61)},
    {"AngleTooLarge", Replaced(kHubFile, "2.6", "10.1"), Unsound(Field::MaxChainAngle, 101)},
    {"AngleHundredths", Replaced(kHubFile, "2.6", "2.65"),
     Fault(Kind::NotTenths, "chainline.maxAngle", "2.65")},
    {"RearHuge", Replaced(kHubFile, "\"rear\": 43.5", "\"rear\": 1e30"),
     OutOfRange(Field::ChainlineRear, "chainline.rear", "1e30")},
};

class BadVersion2File : public testing::TestWithParam<BadCase> {};

// Checks that each text is refused, then compares the fault with the expected one, with extra
// members for the two kinds that carry them.
TEST_P(BadVersion2File, IsRefusedWithItsReason) {
    const auto read = ReadSetup(GetParam().text);
    ASSERT_FALSE(read);
    const SetupFileFault& fault = read.error();
    const SetupFileFault& expected = GetParam().fault;
    EXPECT_EQ(fault.kind, expected.kind);
    EXPECT_EQ(fault.key, expected.key);
    EXPECT_EQ(fault.value, expected.value);
    if (expected.kind == Kind::OutOfRange) {
        // A number too large to hold leaves its text in the value, compared above; the field tells
        // which limit applies.
        EXPECT_EQ(fault.field, expected.field);
    }
    if (expected.kind == Kind::Unsound) {
        // Compares the whole setup fault at once, so for a hub the index, the reason, the ratio's
        // text and the count must all agree.
        EXPECT_EQ(fault.setup, expected.setup);
    }
}

// The case names become test names, so they must be unique within this table.
INSTANTIATE_TEST_SUITE_P(Cases, BadVersion2File, testing::ValuesIn(kBadCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
