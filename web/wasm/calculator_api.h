// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace web {

// The single-gear calculator for the page, each answer a JSON text.

// Its inputs: per field, the range the calculator's spinners hold, the value
// it starts from and its presets (text, value, the preset selected at start).
//   {"cog": {"min": 5, "max": 50, "value": 11, "presets": [["10", 10], …], "selected": 1}, …}
std::string CalculatorFieldsJson();

// The two results, as the calculator writes them:
//   {"development": "10.40 m", "speed": "37.42 km/h"}
// Each value must lie within its field's range.
std::string GearJson(int cog, int chainring, int circumference, int cadence);

// A box's text read as the calculator reads it, with the language's digit
// grouping: {"value": 2199} or {"fault": "notInteger"}.
std::string ReadIntegerJson(std::string_view text, bool french);

} // namespace web
