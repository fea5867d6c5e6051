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

template <class T> using Read = calc::Result<T, SetupFileFault>;

calc::Failure<SetupFileFault> Refused(Kind kind, std::string_view key = {},
                                      std::string value = {}) {
    SetupFileFault fault;
    fault.kind = kind;
    fault.key = std::string(key);
    fault.value = std::move(value);
    return calc::Failure{std::move(fault)};
}

calc::Failure<SetupFileFault> OutOfRange(Field field, std::string_view key,
                                         const std::string& value) {
    calc::Failure<SetupFileFault> refused = Refused(Kind::OutOfRange, key, value);
    refused.error.field = field;
    return refused;
}

ExactDecimal Decimal(const JsonValue& number) {
    // The parser has checked the grammar already.
    return ExactDecimal::Parse(number.text).value_or(ExactDecimal{});
}

Read<int> WholeNumber(const JsonValue& value, std::string_view key, Field field) {
    if (value.type != Type::Number) {
        return Refused(Kind::NotANumber, key);
    }
    const ExactDecimal number = Decimal(value);
    if (!number.IsWhole()) {
        return Refused(Kind::NotWhole, key, value.text);
    }
    if (number.MagnitudeAbove(0, std::numeric_limits<int>::max())) {
        return OutOfRange(field, key, value.text);
    }
    return static_cast<int>(number.Scaled());
}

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

Read<Wheel> ReadWheel(const JsonValue& value) {
    if (value.type != Type::Object || value.members.size() != 1) {
        return Refused(Kind::WheelForm, "wheel");
    }
    const auto& [key, given] = value.members.front();
    if (key == "tyre") {
        if (given.type != Type::String) {
            return Refused(Kind::TyreNotText, "wheel.tyre");
        }
        return Wheel::FromTyre(given.text);
    }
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

Read<int> CrankTenths(const JsonValue& value) {
    constexpr std::string_view key = "crankLength";
    if (value.type != Type::Number) {
        return Refused(Kind::CrankNotANumber, key);
    }
    const ExactDecimal millimetres = Decimal(value);
    // Far outside the range, the value is only named, never converted.
    if (millimetres.MagnitudeAbove(0, 1'000'000)) {
        return OutOfRange(Field::CrankLength, key, value.text);
    }
    if (!millimetres.IsWhole(1)) {
        return Refused(Kind::CrankNotTenths, key, value.text);
    }
    return static_cast<int>(millimetres.Scaled(1));
}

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

    Read<Setup> Whole() {
        for (const auto& member : object_.members) {
            if (std::find(kSetupFileKeys.begin(), kSetupFileKeys.end(), member.key) ==
                kSetupFileKeys.end()) {
                return Refused(Kind::UnknownKey, member.key);
            }
        }
        const JsonValue* format = Required("format");
        if (format == nullptr) {
            return Failed();
        }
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
        if (!number.IsWhole() || number.MagnitudeAbove(0, kSetupFileVersion) ||
            number.Scaled() != kSetupFileVersion) {
            return Refused(Kind::UnsupportedVersion, "version", version->text);
        }

        Setup setup;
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
        setup.cassette = InIncreasingOrder(std::move(setup.cassette));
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
        if (const auto sound = FindSetupFault(setup); !sound) {
            calc::Failure<SetupFileFault> refused =
                Refused(Kind::Unsound, KeyOf(sound.error().field));
            refused.error.setup = sound.error();
            return refused;
        }
        return setup;
    }

private:
    const JsonValue* Required(std::string_view key) {
        const JsonValue* value = object_.Member(key);
        if (value == nullptr) {
            fault_ = Refused(Kind::MissingKey, key).error;
        }
        return value;
    }

    template <class T, class ReadValue> bool Take(std::string_view key, T& into, ReadValue read) {
        const JsonValue* value = Required(key);
        if (value == nullptr) {
            return false;
        }
        auto read_value = read(*value);
        if (!read_value) {
            fault_ = read_value.error();
            return false;
        }
        into = std::move(*read_value);
        return true;
    }

    calc::Failure<SetupFileFault> Failed() const { return calc::Failure{fault_}; }

    const JsonValue& object_;
    SetupFileFault fault_;
};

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
        const std::optional<calc::CodePoint> point = calc::DecodeCodePoint(text, at);
        if (!point) {
            quoted += "\uFFFD";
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
                quoted.append(text.substr(at, point->length));
            }
        }
        at += point->length;
    }
    return quoted + "\"";
}

std::string NumberList(const std::vector<int>& numbers) {
    std::string list = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        list += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    }
    return list + "]";
}

// Whole millimetres as an integer, tenths with their one decimal: «170», «172.5».
std::string CrankText(int tenths) {
    if (tenths % 10 == 0) {
        return std::to_string(tenths / 10);
    }
    const long long magnitude = tenths < 0 ? -static_cast<long long>(tenths) : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}

} // namespace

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
    }
    return {};
}

calc::Result<Setup, SetupFileFault> ReadSetup(std::string_view bytes) {
    if (bytes.size() > kMaxSetupFileBytes) {
        SetupFileFault fault;
        fault.kind = Kind::TooLarge;
        fault.bytes = bytes.size();
        return calc::Failure{fault};
    }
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

std::string WriteSetup(const Setup& setup) {
    // Keys in the documented order, and lists on one line.
    std::vector<std::pair<std::string_view, std::string>> members{
        {"format", Quoted(kSetupFileFormat)},
        {"version", std::to_string(kSetupFileVersion)},
    };
    if (!setup.name.empty()) {
        members.emplace_back("name", Quoted(setup.name));
    }
    members.emplace_back("chainrings", NumberList(setup.chainrings));
    members.emplace_back("cassette", NumberList(InIncreasingOrder(setup.cassette)));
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
    members.emplace_back("crankLength", CrankText(setup.crankTenthsMm));
    members.emplace_back("cadence", std::to_string(setup.cadence));
    members.emplace_back("cadenceBand", NumberList({setup.cadenceBand.min, setup.cadenceBand.max}));

    std::string json = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        json += "    " + Quoted(members[i].first) + ": " + members[i].second;
        json += i + 1 < members.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

} // namespace gearing
