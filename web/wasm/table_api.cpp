// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wasm/table_api.h"

#include "calc/drivetrain_presets.h"
#include "calc/hub_presets.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "gearing/shift_schedule.h"
#include "web/wasm/fault_json.h"
#include "web/wasm/json_writer.h"

#include <span>
#include <utility>

namespace web {
namespace {

// Answers the page's requests about gear tables as JSON text. The requests that take a setup file
// go through ReadTable, which reads the setup, computes its table and gives one fault type for a
// failure in either step; the caller then writes its result or a "fault" member into an object of
// its own. The small writers each add one value to a writer passed in, so they must be called
// right after a key or inside an open array. Nothing is kept from one call to the next.
void WriteTeeth(JsonWriter& json, std::span<const int> teeth) {
    json.BeginArray();
    for (const int count : teeth) {
        json.Integer(count);
    }
    json.EndArray();
}

// Cells go out as one flat array without row breaks, so a reader finds a cell's row from its index
// and the length of a row.
void WriteTable(JsonWriter& json, const gearing::GearTable& table) {
    json.BeginObject();
    json.Key("chainrings");
    WriteTeeth(json, table.chainrings);
    json.Key("cogs");
    WriteTeeth(json, table.cogs);
    json.Key("cells").BeginArray();
    for (const gearing::GearCell& cell : table.cells) {
        // These twelve values carry no names and are told apart by position alone, in the order
        // the header lists; one inserted before the end would shift those after it.
        json.BeginArray()
            .String(cell.development)
            .String(cell.speed)
            .String(cell.speedMin)
            .String(cell.speedMax)
            .String(cell.ratio)
            .String(cell.gearInches)
            .String(cell.gainRatio)
            .Boolean(cell.crossChained)
            .Boolean(cell.overlaps)
            .String(cell.cadenceAtTarget)
            .String(cell.chainAngle)
            .Boolean(cell.belowHubMinimum)
            .EndArray();
    }
    json.EndArray();
    json.Key("steps").BeginArray();
    for (const std::string& step : table.steps) {
        json.String(step);
    }
    json.EndArray();
    json.Key("hubGears");
    WriteTeeth(json, table.hubGears);
    json.Key("version2").Boolean(table.version2Parts);
    json.Key("range").Integer(table.rangePercent);
    json.Key("wheel")
        .BeginArray()
        .Integer(table.wheel.diameterMm)
        .Integer(table.wheel.circumferenceMm)
        .EndArray();
    json.EndObject();
}

// The shift schedule from the band's top, as the table program lists it:
// [row, column, the next gear up's row or -1, the cadence it lands at].
void WriteSchedule(JsonWriter& json, const gearing::GearTable& table, int shiftCadence) {
    json.BeginArray();
    for (const gearing::Shift& shift : gearing::ShiftSchedule(table, shiftCadence)) {
        // The row is cast before the choice is made, so -1 stays a signed -1 whatever the type of
        // the index.
        json.BeginArray()
            .Integer(static_cast<long long>(shift.row))
            .Integer(static_cast<long long>(shift.column))
            .Integer(shift.nextRow ? static_cast<long long>(*shift.nextRow) : -1)
            .Integer(shift.cadenceAfter)
            .EndArray();
    }
    json.EndArray();
}

} // namespace

// `setup` is written between the two steps: a file that cannot be read leaves it as it was, while
// a setup without a table is already stored when the fault is returned.
calc::Result<gearing::GearTable, gearing::SetupFileFault> ReadTable(std::string_view file,
                                                                    gearing::Setup& setup) {
    auto read = gearing::ReadSetup(file);
    if (!read) {
        return calc::Failure{read.error()};
    }
    setup = std::move(*read);
    auto table = gearing::ComputeGearTable(setup);
    if (!table) {
        gearing::SetupFileFault fault;
        fault.kind = gearing::SetupFileFaultKind::Unsound;
        fault.setup = table.error();
        return calc::Failure{fault};
    }
    return std::move(*table);
}

void WriteTableJson(JsonWriter& json, const gearing::GearTable& table) {
    WriteTable(json, table);
}

std::string TablePresetsJson() {
    JsonWriter json;
    json.BeginObject();
    json.Key("chainsets").BeginArray();
    for (const calc::ChainsetPreset& preset : calc::ChainsetPresets) {
        WriteTeeth(json, preset.chainrings);
    }
    json.EndArray();
    json.Key("cassettes").BeginArray();
    for (const calc::CassettePreset& preset : calc::CassettePresets) {
        WriteTeeth(json, preset.cogs);
    }
    json.EndArray();
    json.Key("tyres").BeginArray();
    for (const calc::TyrePreset& preset : calc::TyrePresets) {
        json.BeginArray().String(calc::IsoMarking(preset.size)).String(preset.usual).EndArray();
    }
    json.EndArray();
    json.Key("hubs").BeginArray();
    for (const calc::HubPreset& preset : calc::HubPresets()) {
        // Two arrays are open after this chain, the hub's and its ratios'; the first EndArray
        // below closes the ratios, and the minimum ratio and the flag then join the hub's.
        json.BeginArray().String(preset.id).String(preset.name).BeginArray();
        for (const std::string_view ratio : preset.ratios) {
            json.String(ratio);
        }
        json.EndArray().String(preset.minimumInputRatio).Boolean(preset.withCassette).EndArray();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

std::string TableJson(std::string_view setupFile) {
    gearing::Setup setup;
    const auto table = ReadTable(setupFile, setup);
    JsonWriter json;
    json.BeginObject();
    if (table) {
        // WriteSetup's text is JSON itself, so it is nested here as an object; SetupFileJson
        // passes the same text to String, which makes it one quoted string.
        json.Key("setup").Raw(gearing::WriteSetup(setup));
        json.Key("table");
        WriteTable(json, *table);
        json.Key("schedule");
        WriteSchedule(json, *table, setup.cadenceBand.max);
    } else {
        json.Key("fault");
        WriteSetupFileFault(json, table.error());
    }
    json.EndObject();
    return json.Text();
}

// A default Setup supplies the answer, so changing a default in that type changes what a new page
// starts from.
std::string DefaultSetupJson() {
    JsonWriter json;
    json.BeginObject().Key("setup").Raw(gearing::WriteSetup(gearing::Setup{})).EndObject();
    return json.Text();
}

// The table is computed though it is not written, so a setup that reads well but gives no table is
// answered with its fault instead of a file.
std::string SetupFileJson(std::string_view setupFile) {
    gearing::Setup setup;
    const auto table = ReadTable(setupFile, setup);
    JsonWriter json;
    json.BeginObject();
    if (table) {
        json.Key("file").String(gearing::WriteSetup(setup));
    } else {
        json.Key("fault");
        WriteSetupFileFault(json, table.error());
    }
    json.EndObject();
    return json.Text();
}

std::string CsvJson(std::string_view setupFile) {
    gearing::Setup setup;
    const auto table = ReadTable(setupFile, setup);
    JsonWriter json;
    json.BeginObject();
    if (table) {
        json.Key("csv").String(gearing::CsvText(*table));
    } else {
        json.Key("fault");
        WriteSetupFileFault(json, table.error());
    }
    json.EndObject();
    return json.Text();
}

} // namespace web
