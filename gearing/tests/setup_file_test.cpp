// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/setup_file.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using gearing::JsonSyntax;
using gearing::ReadSetup;
using gearing::SetupFileFault;
using gearing::Wheel;
using Kind = gearing::SetupFileFaultKind;

// Reads setup files from text, writes them back, and checks the exact fault for each kind of bad
// file. This text is both the base that the other cases alter through Replaced and the exact
// output expected from WriteSetup, so its spacing and key order matter as much as its values. The
// bad files sit in a table that pairs each text with an expected fault made by the small builders
// above it, and one parameterised test compares the two. The last tests cut the file short and pad
// it to the size limit.
const std::string kRoadFile = R"({
    "format": "developpements-table",
    "version": 1,
    "name": "Route d'été",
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
    // Only the first match is replaced, so an anchor must be long enough to hit the intended place
    // first.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        std::fprintf(stderr, "fixture has no %s\n", from.c_str());
        std::abort();
    }
    return text.replace(at, from.size(), to);
}

TEST(ReadSetup, ReadsEveryField) {
    const auto read = ReadSetup(kRoadFile);
    // The streamed part is evaluated only when the check fails, so error() is not touched on a
    // good read.
    ASSERT_TRUE(read) << static_cast<int>(read.error().kind);
    EXPECT_EQ(read->name, "Route d'été");
    EXPECT_EQ(read->chainrings, (std::vector<int>{50, 34}));
    EXPECT_EQ(read->cassette, (std::vector<int>{11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28}));
    EXPECT_EQ(read->wheel, Wheel::FromTyre("25-622"));
    // The crank length is held in tenths of a millimetre: 172.5 becomes 1725.
    EXPECT_EQ(read->crankTenthsMm, 1725);
    EXPECT_EQ(read->cadence, 90);
    EXPECT_EQ(read->cadenceBand, (gearing::CadenceBand{80, 100}));
}

TEST(ReadSetup, OtherWheelsUnsortedCassetteNoName) {
    std::string text = Replaced(kRoadFile, R"({"tyre": "25-622"})", R"({"circumference": 2105})");
    // The comma goes with the member, otherwise the remaining text would not be valid JSON.
    text = Replaced(text, R"("name": "Route d'été",)", "");
    text = Replaced(text, "[11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28]", "[28, 11, 19]");
    text = Replaced(text, "172.5", "170");
    const auto read = ReadSetup(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->wheel, Wheel::FromCircumference(2105));
    // The reader sorts the cassette, given here as 28, 11, 19.
    EXPECT_EQ(read->cassette, (std::vector<int>{11, 19, 28}));
    EXPECT_EQ(read->crankTenthsMm, 1700);
    EXPECT_TRUE(read->name.empty());

    // Builds on the text as already changed, so the anchor is the circumference put in above and
    // no longer the tyre.
    text = Replaced(text, R"({"circumference": 2105})", R"({"diameter": 672})");
    EXPECT_EQ(ReadSetup(text)->wheel, Wheel::FromDiameter(672));
}

TEST(ReadSetup, NumbersAreReadExactlyWhateverTheirSpelling) {
    // Whole numbers in any JSON spelling; tenths exactly, never through a double.
    struct Spelling {
        const char* crank;
        int tenths;
    };
    for (const Spelling& s :
         {Spelling{"172.5", 1725}, Spelling{"1.725e2", 1725}, Spelling{"17250e-2", 1725},
          Spelling{"170.0", 1700}, Spelling{"0.1e4", 10000}}) {
        // The crank is the only 172.5 in the file, so the bare number is anchor enough.
        const auto read = ReadSetup(Replaced(kRoadFile, "172.5", s.crank));
        // Only 0.1e4 comes here: it is 1000 mm, or 10000 tenths, too long for a crank. The fault
        // must carry that exact number, which shows that the exponent was applied before the range
        // was checked.
        if (s.tenths > 2500) {
            ASSERT_FALSE(read) << s.crank;
            EXPECT_EQ(read.error().setup.value, s.tenths) << s.crank;
            continue;
        }
        ASSERT_TRUE(read) << s.crank;
        EXPECT_EQ(read->crankTenthsMm, s.tenths) << s.crank;
    }
    // 5e1 is 50 and 340e-1 is 34.0: an exponent or a fraction part is accepted as long as the
    // value is whole.
    const auto read = ReadSetup(Replaced(kRoadFile, "[50, 34]", "[5e1, 340e-1]"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->chainrings, (std::vector<int>{50, 34}));
}

// The programs run under the user's locale, whose decimal point may be a comma
// (the build compiles fr_FR.UTF-8 for the tests; LOCPATH names it).
TEST(ReadSetup, NumbersReadTheSameUnderACommaLocale) {
    // The name is copied into a string because a later setlocale call may overwrite the text that
    // the returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A null result means that the locale is not installed and that nothing was changed, so the
    // test can skip without restoring anything.
    if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no fr_FR.UTF-8 locale";
    }
    const auto read = ReadSetup(Replaced(kRoadFile, "[50, 34]", "[5e1, 340e-1]"));
    // Restored before the first check: ASSERT_TRUE returns from the test when it fails, and the
    // comma locale would then stay on for the tests that follow in the same process.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->crankTenthsMm, 1725);
    EXPECT_EQ(read->chainrings, (std::vector<int>{50, 34}));
}

TEST(ReadSetup, LaterDuplicateKeyWins) {
    const auto read =
        ReadSetup(Replaced(kRoadFile, "\"cadence\": 90", "\"cadence\": 250, \"cadence\": 95"));
    ASSERT_TRUE(read);
    // The first value, 250, is out of range by itself (see CadenceOutOfRange), so a good read also
    // shows that a replaced value is not checked.
    EXPECT_EQ(read->cadence, 95);
}

TEST(WriteSetup, ByteForByteAndReadsBackTheSame) {
    gearing::Setup road;
    road.name = "Route d'été";
    // Only the name is set, so this also pins the default values of Setup to those in the file.
    EXPECT_EQ(gearing::WriteSetup(road), kRoadFile);

    gearing::Setup named;
    // Mixes text beyond ASCII, a quote, a backslash, a tab, a newline, a control character and
    // DEL, which between them take different paths in the writer.
    named.name = "Gravel « 2×11 » \"a\\b\"\t\n\x01\x7f";
    named.crankTenthsMm = 1723;
    gearing::Setup measured;
    measured.chainrings = {30, 39, 50};
    measured.cassette = {12, 30, 11};
    measured.wheel = Wheel::FromCircumference(2105);
    measured.crankTenthsMm = 1700;
    gearing::Setup round;
    round.chainrings = {42};
    round.cassette = {16};
    round.wheel = Wheel::FromDiameter(559);
    // A band whose two ends are equal is valid.
    round.cadenceBand = {60, 60};
    for (const gearing::Setup& setup : {named, measured, round}) {
        const auto read = ReadSetup(gearing::WriteSetup(setup));
        ASSERT_TRUE(read);
        gearing::Setup expected = setup;
        // The cassette comes back sorted, so {12, 30, 11} is expected as {11, 12, 30}. Everything
        // else, including the order of the chainrings, must return unchanged.
        expected.cassette = gearing::InIncreasingOrder(setup.cassette);
        EXPECT_EQ(*read, expected);
    }
    const std::string escaped = gearing::WriteSetup(named);
    EXPECT_NE(escaped.find(R"("name": "Gravel « 2×11 » \"a\\b\"\t\n\u0001)"
                           "\x7f\""),
              std::string::npos)
        << escaped;
    EXPECT_NE(escaped.find("\"crankLength\": 172.3,"), std::string::npos);
    // A whole number of millimetres is written without a decimal: 1700 tenths gives 170, where
    // 1723 gave 172.3.
    EXPECT_NE(gearing::WriteSetup(measured).find(
                  "    \"cassette\": [11, 12, 30],\n    \"wheel\": {\"circumference\": 2105},\n"
                  "    \"crankLength\": 170,\n"),
              std::string::npos);
    EXPECT_NE(gearing::WriteSetup(round).find("\"wheel\": {\"diameter\": 559}"), std::string::npos);
}

// Base of the builders below. Key and value stay empty for faults that name neither.
SetupFileFault Fault(Kind kind, std::string key = {}, std::string value = {}) {
    SetupFileFault fault;
    fault.kind = kind;
    fault.key = std::move(key);
    fault.value = std::move(value);
    return fault;
}

// Line and column both count from 1.
SetupFileFault Syntax(JsonSyntax syntax, std::size_t line, std::size_t column) {
    SetupFileFault fault = Fault(Kind::Syntax);
    fault.syntax = syntax;
    fault.line = line;
    fault.column = column;
    return fault;
}

// For a number too large to be held as an integer: the fault carries the file's own spelling. A
// number that can be held but breaks a limit goes through Unsound instead, as with 80 teeth
// against 1e300.
SetupFileFault OutOfRange(gearing::Field field, std::string key, std::string value) {
    SetupFileFault fault = Fault(Kind::OutOfRange, std::move(key), std::move(value));
    fault.field = field;
    return fault;
}

// The key and the range are taken from the library through KeyOf and RangeOf, so the expected
// faults follow its limits. The value is in the field's own unit: a crank of 260 mm is 2600.
SetupFileFault Unsound(gearing::SetupFaultKind kind, gearing::Field field, int value) {
    SetupFileFault fault = Fault(Kind::Unsound, std::string(gearing::KeyOf(field)));
    fault.setup.kind = kind;
    fault.setup.field = field;
    fault.setup.value = value;
    fault.setup.range = gearing::RangeOf(field);
    return fault;
}

struct BadFileCase {
    const char* name;
    std::string text;
    SetupFileFault fault;
};

// Must stay below kRoadFile and above kBadFiles: globals in one file are initialised in the order
// they are written, and each of these is built from the one before.
const std::string kBomRoad = "\xEF\xBB\xBF" + kRoadFile;

const BadFileCase kBadFiles[] = {
    {"Empty", "", Fault(Kind::Empty)},
    {"Blanks", " \r\n\t\f\v", Fault(Kind::Empty)},
    {"NotJson", "chainrings = 50", Syntax(JsonSyntax::IllegalValue, 1, 1)},
    {"MissingComma", Replaced(kRoadFile, "\"version\": 1,", "\"version\": 1"),
     Syntax(JsonSyntax::UnterminatedObject, 4, 5)},
    {"MissingColon", "{\n  \"format\" \"x\"\n}", Syntax(JsonSyntax::ExpectedColon, 2, 12)},
    // The column counts characters, not bytes: «é» is two bytes.
    {"ColumnInCharacters", "{\"é\": [1,, 2]}", Syntax(JsonSyntax::IllegalValue, 1, 10)},
    {"MissingBracket", "{\"a\": [1 2]}", Syntax(JsonSyntax::UnterminatedArray, 1, 10)},
    {"NameNotQuoted", "{format: 1}", Syntax(JsonSyntax::ExpectedName, 1, 2)},
    {"Truncated", "{\"format\": \"developpements-table\", \"version\": 1,",
     Syntax(JsonSyntax::UnterminatedObject, 1, 49)},
    {"TruncatedString", "{\"name\": \"Rou", Syntax(JsonSyntax::UnterminatedString, 1, 14)},
    {"TruncatedNumber", "{\"cadence\": 9.", Syntax(JsonSyntax::TruncatedNumber, 1, 15)},
    {"LeadingZero", "{\"cadence\": 09}", Syntax(JsonSyntax::UnterminatedObject, 1, 14)},
    {"BadFraction", "{\"cadence\": 9.x}", Syntax(JsonSyntax::IllegalNumber, 1, 15)},
    {"BadLiteral", "{\"cadence\": tru}", Syntax(JsonSyntax::IllegalValue, 1, 16)},
    {"BadEscape", "{\"name\": \"a\\qb\"}", Syntax(JsonSyntax::IllegalEscape, 1, 13)},
    {"LoneSurrogateEscape", "{\"name\": \"\\ud800\"}", Syntax(JsonSyntax::IllegalEscape, 1, 17)},
    {"RawNewlineInString", "{\"name\": \"a\nb\"}", Syntax(JsonSyntax::ControlCharacter, 1, 12)},
    {"NumberBeyondDouble", "{\"cadence\": 1e400}", Syntax(JsonSyntax::NumberTooLarge, 1, 13)},
    {"TextAfterEnd", kRoadFile + "{}", Syntax(JsonSyntax::TextAfterEnd, 12, 1)},
    {"NulAfterEnd", kRoadFile + std::string(1, '\0') + "x",
     Syntax(JsonSyntax::TextAfterEnd, 12, 1)},
    {"OverlongUtf8", "{\"name\": \"\xC0\xAF\"}", Syntax(JsonSyntax::InvalidUtf8, 1, 11)},
    {"SurrogateUtf8", "{\"name\": \"\xED\xA0\x80\"}", Syntax(JsonSyntax::InvalidUtf8, 1, 11)},
    {"AboveUnicodeUtf8", "\n\xF4\x90\x80\x80", Syntax(JsonSyntax::InvalidUtf8, 2, 1)},
    {"TooDeep", "{\"name\": " + std::string(100, '[') + std::string(100, ']') + "}",
     Syntax(JsonSyntax::TooDeep, 1, 73)},
    {"Array", "[1, 2]", Fault(Kind::NotAnObject)},
    {"ByteOrderMarkIsAccepted", Replaced(kBomRoad, "\"version\": 1", "\"version\": 3"),
     Fault(Kind::UnsupportedVersion, "version", "3")},
    {"WrongFormat", Replaced(kRoadFile, "\"developpements-table\"", "\"autre\""),
     Fault(Kind::WrongFormat, "format")},
    {"LaterVersion", Replaced(kRoadFile, "\"version\": 1", "\"version\": 1.5"),
     Fault(Kind::UnsupportedVersion, "version", "1.5")},
    {"VersionText", Replaced(kRoadFile, "\"version\": 1", "\"version\": \"1\""),
     Fault(Kind::UnsupportedVersion, "version")},
    {"MissingCassette",
     Replaced(kRoadFile, "\"cassette\": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],", ""),
     Fault(Kind::MissingKey, "cassette")},
    {"UnknownKey", Replaced(kRoadFile, "\"cadence\":", "\"cadance\": 90, \"cadence\":"),
     Fault(Kind::UnknownKey, "cadance")},
    {"UnknownKeyKeptAsWritten",
     Replaced(kRoadFile, "\"cadence\":", "\"\\u001b[2J\": 1, \"cadence\":"),
     Fault(Kind::UnknownKey, "\x1b[2J")},
    {"ChainringOutOfRange", Replaced(kRoadFile, "[50, 34]", "[50, 80]"),
     Unsound(gearing::SetupFaultKind::OutOfRange, gearing::Field::Chainrings, 80)},
    {"ChainringFraction", Replaced(kRoadFile, "[50, 34]", "[50, 34.5]"),
     Fault(Kind::NotWhole, "chainrings", "34.5")},
    {"ChainringText", Replaced(kRoadFile, "[50, 34]", "[50, \"34\"]"),
     Fault(Kind::NotANumber, "chainrings")},
    {"ChainringsNotAList", Replaced(kRoadFile, "[50, 34]", "50"),
     Fault(Kind::NotAList, "chainrings")},
    {"ChainringHuge", Replaced(kRoadFile, "[50, 34]", "[50, 1e300]"),
     OutOfRange(gearing::Field::Chainrings, "chainrings", "1e300")},
    // ±2^63 and beyond are named as the file writes them.
    {"ChainringTwoToThe63", Replaced(kRoadFile, "[50, 34]", "[50, 9223372036854775808]"),
     OutOfRange(gearing::Field::Chainrings, "chainrings", "9223372036854775808")},
    {"CadenceMinusTwoToThe63",
     Replaced(kRoadFile, "\"cadence\": 90", "\"cadence\": -9223372036854775809"),
     OutOfRange(gearing::Field::Cadence, "cadence", "-9223372036854775809")},
    {"CogTwice", Replaced(kRoadFile, "[11, 12, 13,", "[11, 12, 12,"),
     Unsound(gearing::SetupFaultKind::Repeated, gearing::Field::Cassette, 12)},
    {"TyreNumber", Replaced(kRoadFile, "\"25-622\"", "622"),
     Fault(Kind::TyreNotText, "wheel.tyre")},
    {"TwoWheels",
     Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"tyre\": \"25-622\", \"diameter\": 672}"),
     Fault(Kind::WheelForm, "wheel")},
    {"UnknownWheel", Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"radius\": 336}"),
     Fault(Kind::WheelForm, "wheel")},
    {"DiameterOutOfRange", Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"diameter\": 1200}"),
     Unsound(gearing::SetupFaultKind::OutOfRange, gearing::Field::Diameter, 1200)},
    {"CrankOutOfRange", Replaced(kRoadFile, "172.5", "260"),
     Unsound(gearing::SetupFaultKind::OutOfRange, gearing::Field::CrankLength, 2600)},
    {"CrankHundredths", Replaced(kRoadFile, "172.5", "172.25"),
     Fault(Kind::CrankNotTenths, "crankLength", "172.25")},
    {"CrankHuge", Replaced(kRoadFile, "172.5", "-1e308"),
     OutOfRange(gearing::Field::CrankLength, "crankLength", "-1e308")},
    {"CrankText", Replaced(kRoadFile, "172.5", "\"172.5\""),
     Fault(Kind::CrankNotANumber, "crankLength")},
    {"CadenceOutOfRange", Replaced(kRoadFile, "\"cadence\": 90", "\"cadence\": 250"),
     Unsound(gearing::SetupFaultKind::OutOfRange, gearing::Field::Cadence, 250)},
    {"BandOneEnd", Replaced(kRoadFile, "[80, 100]", "[80]"), Fault(Kind::BandForm, "cadenceBand")},
    {"NameNumber", Replaced(kRoadFile, "\"Route d'été\"", "12"), Fault(Kind::NameNotText, "name")},
};

class BadFile : public testing::TestWithParam<BadFileCase> {};

// Kind, key and value are compared for every case. The remaining members are compared only for the
// kinds that use them, so a new kind with its own details needs its own branch here.
TEST_P(BadFile, IsRefusedWithItsReason) {
    const auto read = ReadSetup(GetParam().text);
    ASSERT_FALSE(read);
    const SetupFileFault& fault = read.error();
    const SetupFileFault& expected = GetParam().fault;
    EXPECT_EQ(fault.kind, expected.kind);
    EXPECT_EQ(fault.key, expected.key);
    EXPECT_EQ(fault.value, expected.value);
    if (expected.kind == Kind::Syntax) {
        EXPECT_EQ(static_cast<int>(fault.syntax), static_cast<int>(expected.syntax));
        EXPECT_EQ(fault.line, expected.line);
        EXPECT_EQ(fault.column, expected.column);
    }
    if (expected.kind == Kind::OutOfRange) {
        EXPECT_EQ(fault.field, expected.field);
    }
    // The range is compared too, since the fault hands the broken limits on to whoever reports it.
    if (expected.kind == Kind::Unsound) {
        EXPECT_EQ(fault.setup.kind, expected.setup.kind);
        EXPECT_EQ(fault.setup.field, expected.setup.field);
        EXPECT_EQ(fault.setup.value, expected.setup.value);
        EXPECT_EQ(fault.setup.range, expected.setup.range);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return info.param.name; });

TEST(ReadSetup, EveryTruncationIsRefused) {
    // The closing brace is the last thing the file needs.
    const std::size_t end = kRoadFile.rfind('}');
    // Length 0 is the empty text. On failure the message gives the length that was wrongly
    // accepted.
    for (std::size_t length = 0; length < end; ++length) {
        EXPECT_FALSE(ReadSetup(kRoadFile.substr(0, length))) << length;
    }
}

TEST(ReadSetup, LimitIsOneMebibyteBeforeParsing) {
    std::string padded = kRoadFile;
    // Blanks after the closing brace are legal JSON, so the padding brings the file to exactly the
    // limit without changing what it means.
    padded.append(gearing::kMaxSetupFileBytes - padded.size(), ' ');
    EXPECT_TRUE(ReadSetup(padded));

    // One byte more, and nothing is parsed: the reason is the size, even
    // though the excess makes no JSON error.
    padded.push_back(' ');
    const auto read = ReadSetup(padded);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, Kind::TooLarge);
    // The fault reports the actual size: 1024 × 1024 + 1.
    EXPECT_EQ(read.error().bytes, 1048577U);
}

} // namespace
