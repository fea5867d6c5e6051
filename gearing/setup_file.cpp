// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/setup_file.h"

#include "calc/utf8.h"
#include "gearing/exact_decimal.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace gearing {
namespace {

using Kind = SetupFileFaultKind;
using Type = JsonValue::Type;

// What a reader gives back: the value read, or the fault that refuses the whole file. It tests
// false when it holds a fault.
template <class T> using Read = calc::Result<T, SetupFileFault>;

// Returns the bare Failure, which converts to Read<T> whatever T is, so readers of different types
// can all refuse with the same return statement. The key is copied, so a caller may pass a view of
// a temporary string.
calc::Failure<SetupFileFault> Refused(Kind kind, std::string_view key = {},
                                      std::string value = {}) {
    SetupFileFault fault;
    fault.kind = kind;
    fault.key = std::string(key);
    fault.value = std::move(value);
    return calc::Failure{std::move(fault)};
}

// For numbers too large to convert at all. The field goes with the fault because the number itself
// can only be quoted as text. The accepted ranges, such as 10 to 200 for the cadence, are left to
// FindSetupFault.
calc::Failure<SetupFileFault> OutOfRange(Field field, std::string_view key,
                                         const std::string& value) {
    calc::Failure<SetupFileFault> refused = Refused(Kind::OutOfRange, key, value);
    refused.error.field = field;
    return refused;
}

// Works from the digits as written in the file, not from a binary fraction. The caller must have
// checked that the value is a number.
ExactDecimal Decimal(const JsonValue& number) {
    // The parser has checked the grammar already.
    return ExactDecimal::Parse(number.text).value_or(ExactDecimal{});
}

// Reads an int of either sign. The type comes first, then wholeness, then size, so 1.5 is refused
// as not whole and 2147483648 as out of range.
Read<int> WholeNumber(const JsonValue& value, std::string_view key, Field field) {
    if (value.type != Type::Number) {
        return Refused(Kind::NotANumber, key);
    }
    const ExactDecimal number = Decimal(value);
    if (!number.IsWhole()) {
        return Refused(Kind::NotWhole, key, value.text);
    }
    // Must come before the cast, which could not hold a larger number. The limit itself,
    // 2147483647, still passes.
    if (number.MagnitudeAbove(0, std::numeric_limits<int>::max())) {
        return OutOfRange(field, key, value.text);
    }
    return static_cast<int>(number.Scaled());
}

// Stops at the first item refused. The fault then carries the list's key and the item's text, not
// its place in the list. An empty list is read as an empty vector; how many entries are allowed is
// not decided here.
Read<std::vector<int>> WholeNumbers(const JsonValue& value, std::string_view key, Field field) {
    if (value.type != Type::Array) {
        return Refused(Kind::NotAList, key);
    }
    std::vector<int> numbers;
    numbers.reserve(value.items.size());
    for (const JsonValue& item : value.items) {
        const Read<int> number = WholeNumber(item, key, field);
        if (!number) {
            return calc::Failure{number.error()};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Accepts an object with one member that says how the size was given, such as {"tyre": "25-622"}
// or {"diameter": 680}. Two members are refused even if they agree. Whether the marking or the
// number makes a usable wheel is left to FindSetupFault.
Read<Wheel> ReadWheel(const JsonValue& value) {
    if (value.type != Type::Object || value.members.size() != 1) {
        return Refused(Kind::WheelForm, "wheel");
    }
    // There is a first member to take, since the size was checked above.
    const auto& [key, given] = value.members.front();
    if (key == "tyre") {
        if (given.type != Type::String) {
            return Refused(Kind::TyreNotText, "wheel.tyre");
        }
        return Wheel::FromTyre(given.text);
    }
    // This one flag picks the key, the field and the factory below, so the three must stay in
    // step.
    const bool diameter = key == "diameter";
    if (!diameter && key != "circumference") {
        return Refused(Kind::WheelForm, "wheel");
    }
    const Read<int> millimetres =
        diameter ? WholeNumber(given, "wheel.diameter", Field::Diameter)
                 : WholeNumber(given, "wheel.circumference", Field::Circumference);
    if (!millimetres) {
        return calc::Failure{millimetres.error()};
    }
    return diameter ? Wheel::FromDiameter(*millimetres) : Wheel::FromCircumference(*millimetres);
}

// A number in tenths (a length in mm, a speed in km/h, an angle in degrees).
// Far outside the range, the value is only named, never converted.
Read<int> Tenths(const JsonValue& value, std::string_view key, Field field, Kind notANumber,
                 Kind notTenths) {
    if (value.type != Type::Number) {
        return Refused(notANumber, key);
    }
    const ExactDecimal number = Decimal(value);
    // Tested before scaling: at most 1,000,000 units become 10,000,000 tenths, which fits an int.
    // It also comes before the test for tenths, so a huge number with two decimals is reported as
    // out of range.
    if (number.MagnitudeAbove(0, 1'000'000)) {
        return OutOfRange(field, key, value.text);
    }
    // One decimal at most: 172.5 passes and becomes 1725 below, while 172.55 is refused rather
    // than rounded.
    if (!number.IsWhole(1)) {
        return Refused(notTenths, key, value.text);
    }
    return static_cast<int>(number.Scaled(1));
}

// Fixes the key, the field and the two refusals, which leaves the one-argument form that
// SetupReader::Take calls. Crank lengths have refusal kinds of their own; speeds and chainline
// values share another pair.
Read<int> CrankTenths(const JsonValue& value) {
    return Tenths(value, "crankLength", Field::CrankLength, Kind::CrankNotANumber,
                  Kind::CrankNotTenths);
}

Read<int> TargetSpeedTenths(const JsonValue& value) {
    return Tenths(value, "targetSpeed", Field::TargetSpeed, Kind::TenthsNotANumber,
                  Kind::NotTenths);
}

// N is deduced, so one function serves key tables of different lengths. The match is exact,
// including case.
template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Each member of an object is one of `keys`; the first that is not, named
// after its object («hub.gears»).
template <std::size_t N>
calc::Result<void, SetupFileFault> OnlyKeys(const JsonValue& object, std::string_view objectKey,
                                            const std::array<std::string_view, N>& keys) {
    for (const JsonMember& member : object.members) {
        if (!Holds(keys, member.key)) {
            return Refused(Kind::UnknownKey, std::string(objectKey) + "." + member.key);
        }
    }
    return {};
}

// An empty text is accepted, so a caller that cannot take one has to test for it, as ReadHub does
// for the preset.
Read<std::string> Text(const JsonValue& value, std::string_view key) {
    if (value.type != Type::String) {
        return Refused(Kind::NotText, key);
    }
    return value.text;
}

// Takes one of two forms: a preset alone, or a list of ratios with an optional name and smallest
// input ratio. Ratios stay texts, so «3/4» is written back as «3/4» and not as a decimal. Whether
// they make a hub is judged later, with the whole setup.
Read<HubChoice> ReadHub(const JsonValue& value) {
    if (value.type != Type::Object) {
        return Refused(Kind::HubForm, "hub");
    }
    if (auto known = OnlyKeys(value, "hub", kHubKeys); !known) {
        return calc::Failure{known.error()};
    }
    HubChoice hub;
    if (const JsonValue* preset = value.Member("preset")) {
        // OnlyKeys lets through a preset with a name or ratios beside it, since each key is known
        // by itself. The two forms cannot be mixed, so that is refused here.
        if (value.members.size() != 1) {
            return Refused(Kind::HubForm, "hub");
        }
        Read<std::string> id = Text(*preset, "hub.preset");
        if (!id) {
            return calc::Failure{id.error()};
        }
        if (id->empty()) {
            // No preset has an empty ID; read as one, it would pass for typed ratios.
            calc::Failure<SetupFileFault> refused = Refused(Kind::Unsound, "hub.preset");
            // The fault is filled in by hand, in the shape FindSetupFault would give, because that
            // check runs only after the whole setup has been read.
            refused.error.setup.kind = SetupFaultKind::Hub;
            refused.error.setup.field = Field::Hub;
            refused.error.setup.range = {};
            return refused;
        }
        hub.preset = std::move(*id);
        return hub;
    }
    const JsonValue* ratios = value.Member("ratios");
    // With neither a preset nor ratios, as in {"name": "x"}, either key could have completed the
    // hub, so the fault is its form and not one missing key.
    if (ratios == nullptr) {
        return Refused(Kind::HubForm, "hub");
    }
    if (ratios->type != Type::Array) {
        return Refused(Kind::RatiosNotAList, "hub.ratios");
    }
    for (const JsonValue& ratio : ratios->items) {
        Read<std::string> text = Text(ratio, "hub.ratios");
        if (!text) {
            return calc::Failure{text.error()};
        }
        hub.ratios.push_back(std::move(*text));
    }
    for (auto [key, into] :
         {std::pair{"name", &hub.name}, std::pair{"minimumInputRatio", &hub.minimumInputRatio}}) {
        // An absent member leaves its string empty, which HubText takes as nothing to write. A
        // name given as "" is therefore read like no name and is not written back.
        if (const JsonValue* member = value.Member(key)) {
            Read<std::string> text = Text(*member, std::string("hub.") + key);
            if (!text) {
                return calc::Failure{text.error()};
            }
            *into = std::move(*text);
        }
    }
    return hub;
}

// All six values are required once the object is there, so the defaults in Chainline never survive
// into a setup read from a file.
Read<Chainline> ReadChainline(const JsonValue& value) {
    if (value.type != Type::Object) {
        return Refused(Kind::ChainlineForm, "chainline");
    }
    if (auto known = OnlyKeys(value, "chainline", kChainlineKeys); !known) {
        return calc::Failure{known.error()};
    }
    Chainline frame;
    for (auto [field, into] : {std::pair{Field::ChainlineFront, &frame.front},
                               std::pair{Field::ChainlineRear, &frame.rear},
                               std::pair{Field::Chainstay, &frame.chainstay},
                               std::pair{Field::RingSpacing, &frame.ringSpacing},
                               std::pair{Field::CogPitch, &frame.cogPitch},
                               std::pair{Field::MaxChainAngle, &frame.maxAngle}}) {
        // KeyOf gives the dotted path used in faults, and the object holds only its last part: for
        // «chainline.front» the dot is at 9, so the name looked up starts at 10, «front». Changing
        // a key in KeyOf changes what is read here too.
        const std::string_view key = KeyOf(field);
        const JsonValue* member = value.Member(key.substr(key.find('.') + 1));
        if (member == nullptr) {
            return Refused(Kind::MissingKey, key);
        }
        const Read<int> tenths =
            Tenths(*member, key, field, Kind::TenthsNotANumber, Kind::NotTenths);
        if (!tenths) {
            return calc::Failure{tenths.error()};
        }
        *into = *tenths;
    }
    return frame;
}

// The member that holds a setup's fault: the hub's own part at fault.
std::string_view FaultKey(const SetupFault& fault) {
    // Outside the hub, one field has one key. A hub fault needs a closer look, as Field::Hub alone
    // would give only «hub».
    if (fault.kind != SetupFaultKind::Hub) {
        return KeyOf(fault.field);
    }
    switch (fault.hub.kind) {
    case calc::HubFaultKind::UnknownPreset:
        return "hub.preset";
    case calc::HubFaultKind::Ratio:
    // A fault in the gears as a whole is laid to the ratios, the list they come from.
    case calc::HubFaultKind::Gears:
        return "hub.ratios";
    case calc::HubFaultKind::MinimumRatio:
        return "hub.minimumInputRatio";
    }
    // Reached only by a kind the switch does not list.
    return "hub";
}

// Expects exactly two whole numbers, minimum first, such as [80, 100]. The order of the two is not
// compared here: [100, 80] is read as it stands, and SetupFaultKind::BandReversed exists for the
// later check.
Read<CadenceBand> ReadBand(const JsonValue& value) {
    constexpr std::string_view key = "cadenceBand";
    if (value.type != Type::Array || value.items.size() != 2) {
        return Refused(Kind::BandForm, key);
    }
    const Read<int> min = WholeNumber(value.items[0], key, Field::CadenceBand);
    if (!min) {
        return calc::Failure{min.error()};
    }
    const Read<int> max = WholeNumber(value.items[1], key, Field::CadenceBand);
    if (!max) {
        return calc::Failure{max.error()};
    }
    return CadenceBand{*min, *max};
}

// Reads each member in turn; the first refusal is the file's.
class SetupReader {
public:
    explicit SetupReader(const JsonValue& object) : object_(object) {}

    // Works in a fixed order: keys, format, version, required members, optional members, then the
    // setup as a whole. When a file has several faults, this order decides which one is reported,
    // not the order of members in the file.
    Read<Setup> Whole() {
        // Keys of both versions pass at this point, because the file's version is not known yet.
        for (const auto& member : object_.members) {
            if (!Holds(kSetupFileKeys, member.key) && !Holds(kSetupFileVersion2Keys, member.key)) {
                return Refused(Kind::UnknownKey, member.key);
            }
        }
        const JsonValue* format = Required("format");
        if (format == nullptr) {
            return Failed();
        }
        // A format that is not text and a text that is not the expected one get the same refusal.
        if (format->type != Type::String || format->text != kSetupFileFormat) {
            return Refused(Kind::WrongFormat, "format");
        }
        const JsonValue* version = Required("version");
        if (version == nullptr) {
            return Failed();
        }
        if (version->type != Type::Number) {
            return Refused(Kind::UnsupportedVersion, "version");
        }
        const ExactDecimal number = Decimal(*version);
        // The order matters: Scaled is called only once the number is known to be whole and small.
        // The last test catches 0 and negative numbers, which a test of magnitude alone lets
        // through.
        if (!number.IsWhole() || number.MagnitudeAbove(0, kLatestSetupFileVersion) ||
            number.Scaled() < kSetupFileVersion) {
            return Refused(Kind::UnsupportedVersion, "version", version->text);
        }
        // Version 1 knows none of the later keys.
        if (number.Scaled() == kSetupFileVersion) {
            // A version-1 file with a hub is thus refused as having an unknown key, while a
            // version-2 file may leave out all the later parts.
            for (const auto& member : object_.members) {
                if (Holds(kSetupFileVersion2Keys, member.key)) {
                    return Refused(Kind::UnknownKey, member.key);
                }
            }
        }

        // The road bike defaults do not show through in the result: each member that has one is
        // required below, and the optional ones start out empty.
        Setup setup;
        // Take passes only the value to its reader, so the lambda supplies the key and field that
        // a fault must name.
        if (!Take("chainrings", setup.chainrings, [](const JsonValue& value) {
                return WholeNumbers(value, "chainrings", Field::Chainrings);
            })) {
            return Failed();
        }
        if (!Take("cassette", setup.cassette, [](const JsonValue& value) {
                return WholeNumbers(value, "cassette", Field::Cassette);
            })) {
            return Failed();
        }
        // A file listing [28, 11] is held as [11, 28], so files that differ only in cassette order
        // give equal setups. Chainrings keep their order.
        setup.cassette = InIncreasingOrder(std::move(setup.cassette));
        // The chain stops at the first false, so no later member is read and the fault kept in
        // fault_ is the first one.
        if (!Take("wheel", setup.wheel, ReadWheel) ||
            !Take("crankLength", setup.crankTenthsMm, CrankTenths) ||
            !Take("cadence", setup.cadence,
                  [](const JsonValue& value) {
                      return WholeNumber(value, "cadence", Field::Cadence);
                  }) ||
            !Take("cadenceBand", setup.cadenceBand, ReadBand)) {
            return Failed();
        }
        if (const JsonValue* name = object_.Member("name")) {
            if (name->type != Type::String) {
                return Refused(Kind::NameNotText, "name");
            }
            setup.name = name->text;
        }
        // Absence is no fault here, but a part that is present must read in full.
        if (!Optional("hub", setup.hub, ReadHub) ||
            !Optional("targetSpeed", setup.targetSpeedTenthsKmh, TargetSpeedTenths) ||
            !Optional("chainline", setup.chainline, ReadChainline)) {
            return Failed();
        }
        // The readers above check form only: a cadence of 300 gets this far. Ranges and how values
        // fit together are checked on the finished setup, and the fault found travels whole inside
        // the file's fault, with the member it belongs to as the key.
        if (const auto sound = FindSetupFault(setup); !sound) {
            calc::Failure<SetupFileFault> refused = Refused(Kind::Unsound, FaultKey(sound.error()));
            refused.error.setup = sound.error();
            return refused;
        }
        return setup;
    }

private:
    // On null the fault is already stored, so the caller has only to return Failed().
    const JsonValue* Required(std::string_view key) {
        const JsonValue* value = object_.Member(key);
        if (value == nullptr) {
            fault_ = Refused(Kind::MissingKey, key).error;
        }
        return value;
    }

    // False means that fault_ is set, either by Required for a missing member or by Assign for a
    // refused value.
    template <class T, class ReadValue> bool Take(std::string_view key, T& into, ReadValue read) {
        const JsonValue* value = Required(key);
        return value != nullptr && Assign(*value, into, read);
    }

    // An absent member returns true and leaves the optional empty, so the caller cannot tell it
    // from a successful read by the return value.
    template <class T, class ReadValue>
    bool Optional(std::string_view key, std::optional<T>& into, ReadValue read) {
        const JsonValue* value = object_.Member(key);
        return value == nullptr || Assign(*value, into, read);
    }

    // Has a meaning only after Required, Take or Optional has failed; before that it would hand
    // out a default fault.
    calc::Failure<SetupFileFault> Failed() const { return calc::Failure{fault_}; }

    // The value read into its place, or the reader's fault kept.
    template <class Into, class ReadValue>
    bool Assign(const JsonValue& value, Into& into, ReadValue read) {
        // On a refusal the target is left as it was.
        auto read_value = read(value);
        if (!read_value) {
            fault_ = read_value.error();
            return false;
        }
        into = std::move(*read_value);
        return true;
    }

    // A reference, so the parsed document must outlive the reader. ReadSetup keeps it in a local
    // variable for the whole call.
    const JsonValue& object_;
    // Written by Required and Assign, handed out by Failed.
    SetupFileFault fault_;
};

// Wider than JSON's own white space, which has no vertical tab or form feed. A file of nothing but
// those therefore counts as blank, not as a syntax error.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

SetupFileFault SyntaxFault(std::string_view bytes, const JsonSyntaxFault& syntax) {
    SetupFileFault fault;
    fault.kind = Kind::Syntax;
    fault.syntax = syntax.syntax;
    const std::string_view before = bytes.substr(0, std::min(syntax.offset, bytes.size()));
    const std::size_t lineStart = before.rfind('\n');
    fault.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    // Columns count code points, not bytes, so an «é» earlier on the line moves the column by one,
    // not two. With no newline before the fault, the line starts at the first byte.
    fault.column = 1 + calc::CountCodePoints(lineStart == std::string_view::npos
                                                 ? before
                                                 : before.substr(lineStart + 1));
    return fault;
}

// A JSON string: quotes, backslashes and control characters escaped, the
// rest as UTF-8 (an ill-formed byte as U+FFFD).
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        // Decodes a whole character at a time, so that a multi-byte character is copied or
        // replaced as a unit.
        const std::optional<calc::CodePoint> point = calc::DecodeCodePoint(text, at);
        if (!point) {
            quoted += "\uFFFD";
            // Steps over one byte only, so a well-formed character right after the bad byte is
            // kept.
            ++at;
            continue;
        }
        const char32_t c = point->value;
        switch (c) {
        case U'"':
            quoted += "\\\"";
            break;
        case U'\\':
            quoted += "\\\\";
            break;
        case U'\b':
            quoted += "\\b";
            break;
        case U'\f':
            quoted += "\\f";
            break;
        case U'\n':
            quoted += "\\n";
            break;
        case U'\r':
            quoted += "\\r";
            break;
        case U'\t':
            quoted += "\\t";
            break;
        default:
            if (c < 0x20) {
                quoted += "\\u00";
                quoted += kHex[c >> 4];
                quoted += kHex[c & 0xF];
            } else {
                // Copies the original bytes, so accented letters stay readable in the file instead
                // of becoming escapes.
                quoted.append(text.substr(at, point->length));
            }
        }
        at += point->length;
    }
    return quoted + "\"";
}

// Gives [50, 34] for two chainrings and [] for an empty list.
std::string NumberList(const std::vector<int>& numbers) {
    std::string list = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        list += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    }
    return list + "]";
}

// A whole number of units as an integer, tenths with their one decimal: «170», «172.5».
std::string TenthsText(int tenths) {
    // 1700 gives «170», without a needless «.0».
    if (tenths % 10 == 0) {
        return std::to_string(tenths / 10);
    }
    // Widened before the sign is changed, because the lowest int has no positive counterpart. The
    // sign is written separately, since -5 tenths divided by 10 is 0 and would lose it; this way
    // the text is «-0.5».
    const long long magnitude = tenths < 0 ? -static_cast<long long>(tenths) : tenths;
    // Appended piece by piece: GCC 12 takes a literal added to a string for
    // an overlapping copy and warns.
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

// A hub as it was given: its preset's ID, or its texts, name and smallest
// input ratio only when there is one.
std::string HubText(const HubChoice& hub) {
    // A preset wins: if typed ratios are set beside it they are not written, which keeps to the
    // two forms ReadHub accepts.
    if (!hub.preset.empty()) {
        return "{\"preset\": " + Quoted(hub.preset) + "}";
    }
    std::string text = "{";
    if (!hub.name.empty()) {
        // The comma can follow at once, because the ratios are written after the name even when
        // the list is empty.
        text += "\"name\": " + Quoted(hub.name) + ", ";
    }
    text += "\"ratios\": [";
    for (std::size_t i = 0; i < hub.ratios.size(); ++i) {
        text += (i == 0 ? "" : ", ") + Quoted(hub.ratios[i]);
    }
    text += "]";
    if (!hub.minimumInputRatio.empty()) {
        text += ", \"minimumInputRatio\": " + Quoted(hub.minimumInputRatio);
    }
    return text + "}";
}

} // namespace

// These paths serve two ends: they name the member in a fault, and ReadChainline takes its member
// names from them. WriteSetup spells its keys out itself, so a change here has to be made there as
// well.
std::string_view KeyOf(Field field) {
    switch (field) {
    case Field::Chainrings:
        return "chainrings";
    case Field::Cassette:
        return "cassette";
    case Field::Tyre:
        return "wheel.tyre";
    case Field::Diameter:
        return "wheel.diameter";
    case Field::Circumference:
        return "wheel.circumference";
    case Field::CrankLength:
        return "crankLength";
    case Field::Cadence:
        return "cadence";
    case Field::CadenceBand:
        return "cadenceBand";
    case Field::Hub:
        return "hub";
    case Field::TargetSpeed:
        return "targetSpeed";
    case Field::ChainlineFront:
        return "chainline.front";
    case Field::ChainlineRear:
        return "chainline.rear";
    case Field::Chainstay:
        return "chainline.chainstay";
    case Field::RingSpacing:
        return "chainline.ringSpacing";
    case Field::CogPitch:
        return "chainline.cogPitch";
    case Field::MaxChainAngle:
        return "chainline.maxAngle";
    }
    return {};
}

// Goes from the cheapest test to the dearest: size, blankness, syntax, top-level type, then the
// members. The size comes first so that an oversized file is never parsed.
calc::Result<Setup, SetupFileFault> ReadSetup(std::string_view bytes) {
    if (bytes.size() > kMaxSetupFileBytes) {
        SetupFileFault fault;
        fault.kind = Kind::TooLarge;
        fault.bytes = bytes.size();
        return calc::Failure{fault};
    }
    // True for no bytes at all too, so an empty file and a blank one get the same fault, the
    // default one.
    if (std::all_of(bytes.begin(), bytes.end(), IsBlank)) {
        return calc::Failure{SetupFileFault{}};
    }
    auto document = ParseJson(bytes);
    if (!document) {
        return calc::Failure{SyntaxFault(bytes, document.error())};
    }
    if (document->type != Type::Object) {
        SetupFileFault fault;
        fault.kind = Kind::NotAnObject;
        return calc::Failure{fault};
    }
    return SetupReader(*document).Whole();
}

// Builds the file as pairs of a key and a value that is already JSON text, then joins them. The
// setup is not checked here: one with faults is still written, though ReadSetup would refuse it.
std::string WriteSetup(const Setup& setup) {
    // Keys in the documented order, and lists on one line.
    std::vector<std::pair<std::string_view, std::string>> members{
        {"format", Quoted(kSetupFileFormat)},
        {"version",
         std::to_string(setup.HasVersion2Parts() ? kLatestSetupFileVersion : kSetupFileVersion)},
    };
    if (!setup.name.empty()) {
        members.emplace_back("name", Quoted(setup.name));
    }
    members.emplace_back("chainrings", NumberList(setup.chainrings));
    // Sorts a copy, so the caller's setup keeps its own order.
    members.emplace_back("cassette", NumberList(InIncreasingOrder(setup.cassette)));
    // Only the size the rider gave is written, never one derived from it, in the one-member form
    // that ReadWheel requires.
    switch (setup.wheel.given) {
    case WheelGiven::Tyre:
        members.emplace_back("wheel", "{\"tyre\": " + Quoted(setup.wheel.tyre) + "}");
        break;
    case WheelGiven::Diameter:
        members.emplace_back("wheel",
                             "{\"diameter\": " + std::to_string(setup.wheel.millimetres) + "}");
        break;
    case WheelGiven::Circumference:
        members.emplace_back(
            "wheel", "{\"circumference\": " + std::to_string(setup.wheel.millimetres) + "}");
        break;
    }
    // 1725 is written as 172.5, which CrankTenths turns back into 1725.
    members.emplace_back("crankLength", TenthsText(setup.crankTenthsMm));
    members.emplace_back("cadence", std::to_string(setup.cadence));
    members.emplace_back("cadenceBand", NumberList({setup.cadenceBand.min, setup.cadenceBand.max}));
    if (setup.hub) {
        members.emplace_back("hub", HubText(*setup.hub));
    }
    if (setup.targetSpeedTenthsKmh) {
        members.emplace_back("targetSpeed", TenthsText(*setup.targetSpeedTenthsKmh));
    }
    if (setup.chainline) {
        const Chainline& frame = *setup.chainline;
        std::string text = "{";
        // All six are written because ReadChainline requires them all, and under the names it
        // looks up.
        for (const auto& [key, tenths] :
             {std::pair{"front", frame.front}, std::pair{"rear", frame.rear},
              std::pair{"chainstay", frame.chainstay}, std::pair{"ringSpacing", frame.ringSpacing},
              std::pair{"cogPitch", frame.cogPitch}, std::pair{"maxAngle", frame.maxAngle}}) {
            // The text starts as a single brace, so a length above 1 means that an entry is
            // already there and a comma is due.
            text += (text.size() > 1 ? ", " : "") + Quoted(key) + ": " + TenthsText(tenths);
        }
        members.emplace_back("chainline", text + "}");
    }

    std::string json = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Keys are quoted here, but values go in as they are; quoting them again would turn lists
        // and objects into strings.
        json += "    " + Quoted(members[i].first) + ": " + members[i].second;
        // JSON allows no comma after the last member.
        json += i + 1 < members.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

} // namespace gearing
