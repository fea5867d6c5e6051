// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wasm/fault_json.h"

#include <string_view>

namespace web {
namespace {

// The names are part of the contract with the page's script, so changing a spelling here means
// changing it there. The views point to string literals and stay valid after the return. The
// switch has no default, which lets a compiler that checks enum switches report a new enumerator
// without a case.
std::string_view FieldName(gearing::Field field) {
    using gearing::Field;
    switch (field) {
    case Field::Chainrings:
        return "chainrings";
    case Field::Cassette:
        return "cassette";
    case Field::Tyre:
        return "tyre";
    case Field::Diameter:
        return "diameter";
    case Field::Circumference:
        return "circumference";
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
        return "chainlineFront";
    case Field::ChainlineRear:
        return "chainlineRear";
    case Field::Chainstay:
        return "chainstay";
    case Field::RingSpacing:
        return "ringSpacing";
    case Field::CogPitch:
        return "cogPitch";
    case Field::MaxChainAngle:
        return "maxChainAngle";
    }
    // Reached only by a value that no case lists; it gives the function a result on every path, as
    // the last return of each function below does.
    return "chainrings";
}

// Some names also occur among the fields, such as "tyre" and "hub". The key they are written
// under, "kind" or "field", tells them apart.
std::string_view SetupKindName(gearing::SetupFaultKind kind) {
    using gearing::SetupFaultKind;
    switch (kind) {
    case SetupFaultKind::Count:
        return "count";
    case SetupFaultKind::OutOfRange:
        return "outOfRange";
    case SetupFaultKind::Repeated:
        return "repeated";
    case SetupFaultKind::Tyre:
        return "tyre";
    case SetupFaultKind::TyreDiameter:
        return "tyreDiameter";
    case SetupFaultKind::BandReversed:
        return "bandReversed";
    case SetupFaultKind::Hub:
        return "hub";
    }
    return "outOfRange";
}

// Names the reason within the nested "tyre" object, apart from the setup's own kind: a setup kind
// of "tyre" says that the marking is at fault, and this name says how.
std::string_view TyreKindName(calc::TyreFaultKind kind) {
    using calc::TyreFaultKind;
    switch (kind) {
    case TyreFaultKind::InvalidText:
        return "invalidText";
    case TyreFaultKind::Unrecognised:
        return "unrecognised";
    case TyreFaultKind::BeadSeatFirst:
        return "beadSeatFirst";
    case TyreFaultKind::WidthOutOfRange:
        return "widthOutOfRange";
    case TyreFaultKind::BeadSeatOutOfRange:
        return "beadSeatOutOfRange";
    }
    return "unrecognised";
}

// The outermost reason for refusing a file. Two kinds point further into the fault: "syntax" is
// refined by the name from SyntaxName, and "unsound" by a whole setup fault. "outOfRange" here is
// a kind of its own, separate from the setup kind and the ratio fault of the same name.
std::string_view FileKindName(gearing::SetupFileFaultKind kind) {
    using gearing::SetupFileFaultKind;
    switch (kind) {
    case SetupFileFaultKind::TooLarge:
        return "tooLarge";
    case SetupFileFaultKind::Empty:
        return "empty";
    case SetupFileFaultKind::Syntax:
        return "syntax";
    case SetupFileFaultKind::NotAnObject:
        return "notAnObject";
    case SetupFileFaultKind::UnknownKey:
        return "unknownKey";
    case SetupFileFaultKind::MissingKey:
        return "missingKey";
    case SetupFileFaultKind::WrongFormat:
        return "wrongFormat";
    case SetupFileFaultKind::UnsupportedVersion:
        return "unsupportedVersion";
    case SetupFileFaultKind::NotANumber:
        return "notANumber";
    case SetupFileFaultKind::NotWhole:
        return "notWhole";
    case SetupFileFaultKind::NotAList:
        return "notAList";
    case SetupFileFaultKind::WheelForm:
        return "wheelForm";
    case SetupFileFaultKind::TyreNotText:
        return "tyreNotText";
    case SetupFileFaultKind::CrankNotANumber:
        return "crankNotANumber";
    case SetupFileFaultKind::CrankNotTenths:
        return "crankNotTenths";
    case SetupFileFaultKind::BandForm:
        return "bandForm";
    case SetupFileFaultKind::NameNotText:
        return "nameNotText";
    case SetupFileFaultKind::OutOfRange:
        return "outOfRange";
    case SetupFileFaultKind::Unsound:
        return "unsound";
    case SetupFileFaultKind::HubForm:
        return "hubForm";
    case SetupFileFaultKind::NotText:
        return "notText";
    case SetupFileFaultKind::RatiosNotAList:
        return "ratiosNotAList";
    case SetupFileFaultKind::ChainlineForm:
        return "chainlineForm";
    case SetupFileFaultKind::TenthsNotANumber:
        return "tenthsNotANumber";
    case SetupFileFaultKind::NotTenths:
        return "notTenths";
    }
    return "syntax";
}

// Refines the file kind "syntax". The name is written for other kinds too, so it carries a meaning
// only when the kind calls for it.
std::string_view SyntaxName(gearing::JsonSyntax syntax) {
    using gearing::JsonSyntax;
    switch (syntax) {
    case JsonSyntax::InvalidUtf8:
        return "invalidUtf8";
    case JsonSyntax::IllegalValue:
        return "illegalValue";
    case JsonSyntax::IllegalNumber:
        return "illegalNumber";
    case JsonSyntax::TruncatedNumber:
        return "truncatedNumber";
    case JsonSyntax::NumberTooLarge:
        return "numberTooLarge";
    case JsonSyntax::IllegalEscape:
        return "illegalEscape";
    case JsonSyntax::ControlCharacter:
        return "controlCharacter";
    case JsonSyntax::UnterminatedString:
        return "unterminatedString";
    case JsonSyntax::ExpectedName:
        return "expectedName";
    case JsonSyntax::ExpectedColon:
        return "expectedColon";
    case JsonSyntax::UnterminatedObject:
        return "unterminatedObject";
    case JsonSyntax::UnterminatedArray:
        return "unterminatedArray";
    case JsonSyntax::TooDeep:
        return "tooDeep";
    case JsonSyntax::TextAfterEnd:
        return "textAfterEnd";
    }
    return "illegalValue";
}

// Names what is wrong with a hub. "ratio" and "gears" each have a further detail, written beside
// the kind as "ratio" and "increasing".
std::string_view HubKindName(calc::HubFaultKind kind) {
    using calc::HubFaultKind;
    switch (kind) {
    case HubFaultKind::UnknownPreset:
        return "unknownPreset";
    case HubFaultKind::Ratio:
        return "ratio";
    case HubFaultKind::Gears:
        return "gears";
    case HubFaultKind::MinimumRatio:
        return "minimumRatio";
    }
    return "unknownPreset";
}

// Tells why the text of one ratio was refused; it belongs to the hub kind "ratio".
std::string_view RatioFaultName(calc::RatioTextFault fault) {
    using calc::RatioTextFault;
    switch (fault) {
    case RatioTextFault::Malformed:
        return "malformed";
    case RatioTextFault::TooManyDecimals:
        return "tooManyDecimals";
    case RatioTextFault::TermOutOfRange:
        return "termOutOfRange";
    case RatioTextFault::OutOfRange:
        return "outOfRange";
    }
    return "malformed";
}

// Writes the pair as [min, max]. It is a value, so the caller must have written its key first when
// inside an object.
void WriteRange(JsonWriter& json, int min, int max) {
    json.BeginArray().Integer(min).Integer(max).EndArray();
}

} // namespace

// Writes one object as the next value, so it can stand alone or behind a key. The members up to
// "tyre" are written for every kind, whether or not that kind uses them; a reader must look at
// "kind" before trusting the rest.
void WriteSetupFault(JsonWriter& json, const gearing::SetupFault& fault) {
    json.BeginObject();
    json.Key("kind").String(SetupKindName(fault.kind));
    json.Key("field").String(FieldName(fault.field));
    json.Key("value").Integer(fault.value);
    json.Key("other").Integer(fault.other);
    json.Key("range");
    WriteRange(json, fault.range.min, fault.range.max);
    json.Key("marking").String(fault.marking);
    // The nested object repeats the names "kind", "marking" and "range" for the tyre's own fault.
    // Its range is a separate pair from the one above.
    json.Key("tyre").BeginObject();
    json.Key("kind").String(TyreKindName(fault.tyre.kind));
    json.Key("marking").String(fault.tyre.marking);
    json.Key("widthMm").Integer(fault.tyre.widthMm);
    json.Key("beadSeatMm").Integer(fault.tyre.beadSeatMm);
    json.Key("range");
    WriteRange(json, fault.tyre.min, fault.tyre.max);
    json.EndObject();
    // Only a hub fault carries "text" and "hub", so a reader must not expect them for other kinds.
    if (fault.kind == gearing::SetupFaultKind::Hub) {
        // The ratio at fault from 1, as the rider counts them.
        json.Key("text").String(fault.text);
        json.Key("hub").BeginObject();
        json.Key("kind").String(HubKindName(fault.hub.kind));
        // Index 0 goes out as 1. The cast comes before the addition, so the sum is made in the
        // signed type that the writer takes.
        json.Key("index").Integer(static_cast<long long>(fault.hub.index) + 1);
        json.Key("ratio").String(RatioFaultName(fault.hub.ratio));
        // True only for NotIncreasing; the other gear faults all give false, so it has a meaning
        // only with the hub kind "gears".
        json.Key("increasing").Boolean(fault.hub.gears == calc::HubGearsFault::NotIncreasing);
        json.EndObject();
    }
    json.EndObject();
}

// Writes every parameter flat beside the kind, including those that the kind does not use. The
// byte count, line and column are passed on as the core gives them, with no shift like that of the
// hub's index.
void WriteSetupFileFault(JsonWriter& json, const gearing::SetupFileFault& fault) {
    json.BeginObject();
    json.Key("kind").String(FileKindName(fault.kind));
    json.Key("key").String(fault.key);
    json.Key("value").String(fault.value);
    json.Key("field").String(FieldName(fault.field));
    json.Key("bytes").Integer(static_cast<long long>(fault.bytes));
    json.Key("syntax").String(SyntaxName(fault.syntax));
    json.Key("line").Integer(static_cast<long long>(fault.line));
    json.Key("column").Integer(static_cast<long long>(fault.column));
    // Unsound is the kind whose reason lies in the setup itself, so the setup's fault is nested
    // whole. For other kinds the "setup" key is absent.
    if (fault.kind == gearing::SetupFileFaultKind::Unsound) {
        json.Key("setup");
        WriteSetupFault(json, fault.setup);
    }
    json.EndObject();
}

} // namespace web
