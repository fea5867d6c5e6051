// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wasm/calculator_api.h"

#include "calc/development.h"
#include "calc/exceptions.h"
#include "calc/integer_text.h"
#include "calc/presets.h"
#include "web/wasm/json_writer.h"

#include <cstdint>

namespace web {
namespace {

// One input as the page gets it. A null presets pointer marks a field without a preset list, as
// for the circumference.
struct Field {
    std::string_view key;
    int min;
    int max;
    int value;
    const calc::PresetTable* presets;
};

// The desktop calculator's spinners: their ranges and start positions.
const Field kFields[] = {
    {"cog", 5, 50, 11, &calc::CogPresets},
    {"chainring", 5, 70, 52, &calc::ChainringPresets},
    {"diameter", 100, 1000, 700, &calc::WheelPresets},
    {"circumference", 314, 3142, 2199, nullptr},
    {"cadence", 10, 200, 60, &calc::CadencePresets},
};

} // namespace

// Walks the table in order, so a field added there reaches the page without a change here.
std::string CalculatorFieldsJson() {
    JsonWriter json;
    json.BeginObject();
    for (const Field& field : kFields) {
        json.Key(field.key).BeginObject();
        json.Key("min").Integer(field.min).Key("max").Integer(field.max);
        json.Key("value").Integer(field.value);
        // Without presets, both "presets" and "selected" are left out, not written as null, so a
        // reader must test for them.
        if (field.presets != nullptr) {
            json.Key("presets").BeginArray();
            for (const calc::PresetRow& row : field.presets->rows) {
                json.BeginArray().String(row.text).Integer(row.value).EndArray();
            }
            // The selected preset goes out as the table's default row, an index into the array
            // just closed.
            json.EndArray().Key("selected").Integer(field.presets->defaultRow);
        }
        json.EndObject();
    }
    json.EndObject();
    return json.Text();
}

std::string GearJson(int cog, int chainring, int circumference, int cadence) {
    // The casts to 16 bits lose nothing within the field ranges, whose largest value is 3142.
    const auto c = static_cast<std::int16_t>(cog);
    const auto ring = static_cast<std::int16_t>(chainring);
    const auto wheel = static_cast<std::int16_t>(circumference);
    JsonWriter json;
    json.BeginObject();
    // The calc functions take chainring, circumference, cog, not the order of this function's
    // parameters. All are 16-bit integers, so the compiler would not notice two of them swapped.
    json.Key("development").String(calc::DevelopmentText(ring, wheel, c));
    json.Key("speed").String(calc::SpeedText(static_cast<std::int16_t>(cadence), ring, wheel, c));
    json.EndObject();
    return json.Text();
}

std::string ReadIntegerJson(std::string_view text, bool french) {
    const calc::NumberFormat format =
        french ? calc::NumberFormat::French() : calc::NumberFormat::English();
    JsonWriter json;
    json.BeginObject();
    try {
        // The conversion runs before the key is written: if it throws, the object is still empty
        // and the handler can add "fault" as its only member.
        const std::int32_t value = calc::TextToInteger(text, format);
        json.Key("value").Integer(value);
    } catch (const calc::Exception&) {
        json.Key("fault").String("notInteger");
    }
    json.EndObject();
    return json.Text();
}

} // namespace web
