// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "web/wasm/json_writer.h"

#include <string>
#include <string_view>

namespace web {

// The table program's model for the page, each answer a JSON text. A setup
// crosses as the text of a setup file, read by the same reader as files are.

// The preset chainsets, cassettes, tyres and hubs:
//   {"chainsets": [[50, 34], …], "cassettes": [[11, 12, …, 28], …],
//    "tyres": [["25-622", "700x25C"], …],
//    "hubs": [["rohloff-14", "…", ["0.279", …], "1.9", false], …]}
// a chainset and a cassette as their teeth, which the page names in its
// language, a hub as its ID, name, ratios, smallest input ratio ("" if none)
// and whether it is combined with a cassette.
std::string TablePresetsJson();

// The setup a new page starts from: {"setup": <the setup as a file>}.
std::string DefaultSetupJson();

// The setup read and written again, as the table program saves it:
// {"file": "{\n    \"format\": …"}, or {"fault": …}.
std::string SetupFileJson(std::string_view setupFile);

// The setup read and its table, or why it has none:
//   {"setup": <the setup as a file>, "table": {"chainrings": […], "cogs": […],
//    "cells": [[development, speed, speedMin, speedMax, ratio, gearInches, gainRatio,
//               crossChained, overlaps, cadenceAtTarget, chainAngle, belowHubMinimum], …]
//    row by row, "steps": […], "hubGears": [1, 2, …] per row ([] without a hub),
//    "version2": true, "range": 245, "wheel": [diameter, circumference]},
//    "schedule": [[row, column, nextRow or -1, cadenceAfter], …]}
// (the schedule as gearing::ShiftSchedule gives it from the band's top), or
//   {"fault": {"kind": "syntax", "line": 3, "column": 7, …}}
std::string TableJson(std::string_view setupFile);

// The table of the setup as CSV, byte for byte as the table program writes
// it: {"csv": "chainring,cog,…\r\n…"}, or {"fault": …}.
std::string CsvJson(std::string_view setupFile);

// The file's setup, kept in `setup`, and its table; a file the reader takes
// gives a sound setup, so the table's own fault is only a safeguard.
calc::Result<gearing::GearTable, gearing::SetupFileFault> ReadTable(std::string_view setupFile,
                                                                    gearing::Setup& setup);

// The "table" object of TableJson.
void WriteTableJson(JsonWriter& json, const gearing::GearTable& table);

} // namespace web
