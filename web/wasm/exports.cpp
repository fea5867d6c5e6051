// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page's script calls. Texts cross as UTF-8: the script
// writes its argument into the buffer that dev_input returns, and reads the
// answer, a JSON text, from the returned pointer, valid until the next call.
#include "calc/wheel.h"
#include "web/wasm/calculator_api.h"
#include "web/wasm/comparison_api.h"
#include "web/wasm/table_api.h"

#include <cstdint>
#include <emscripten.h>
#include <string>

namespace {

std::string input;
std::string second; // a second setup's file, to compare with the input's
std::string answer;

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* dev_input(int bytes) {
    input.assign(static_cast<std::size_t>(bytes), '\0');
    return input.data();
}

EMSCRIPTEN_KEEPALIVE char* dev_second_input(int bytes) {
    second.assign(static_cast<std::size_t>(bytes), '\0');
    return second.data();
}

EMSCRIPTEN_KEEPALIVE const char* dev_calculator_fields() {
    return Answer(web::CalculatorFieldsJson());
}

EMSCRIPTEN_KEEPALIVE const char* dev_gear(int cog, int chainring, int circumference, int cadence) {
    return Answer(web::GearJson(cog, chainring, circumference, cadence));
}

EMSCRIPTEN_KEEPALIVE const char* dev_read_integer(int french) {
    return Answer(web::ReadIntegerJson(input, french != 0));
}

EMSCRIPTEN_KEEPALIVE int dev_diameter_to_circumference(int diameter) {
    return calc::DiameterToCircumference(static_cast<std::int16_t>(diameter));
}

EMSCRIPTEN_KEEPALIVE int dev_circumference_to_diameter(int circumference) {
    return calc::CircumferenceToDiameter(static_cast<std::int16_t>(circumference));
}

EMSCRIPTEN_KEEPALIVE const char* dev_table_presets() {
    return Answer(web::TablePresetsJson());
}

// The input holds a setup file's text.
EMSCRIPTEN_KEEPALIVE const char* dev_table() {
    return Answer(web::TableJson(input));
}

EMSCRIPTEN_KEEPALIVE const char* dev_default_setup() {
    return Answer(web::DefaultSetupJson());
}

EMSCRIPTEN_KEEPALIVE const char* dev_setup_file() {
    return Answer(web::SetupFileJson(input));
}

EMSCRIPTEN_KEEPALIVE const char* dev_csv() {
    return Answer(web::CsvJson(input));
}

// The input holds the first setup's file, the second input the other's.
EMSCRIPTEN_KEEPALIVE const char* dev_compare() {
    return Answer(web::ComparisonJson(input, second));
}

} // extern "C"
