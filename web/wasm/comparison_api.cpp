// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wasm/comparison_api.h"

#include "gearing/comparison.h"
#include "web/wasm/fault_json.h"
#include "web/wasm/json_writer.h"
#include "web/wasm/table_api.h"

#include <cstddef>

namespace web {
namespace {

// One end of both ranges: [gearOfFirst, gearOfSecond, "difference"].
void WriteExtreme(JsonWriter& json, std::string_view key, std::size_t first, std::size_t second,
                  const std::string& differencePercent) {
    // The casts fit the indices to the writer's one integer type; the percentage stays a string,
    // so its sign and decimals reach the page as the core wrote them.
    json.Key(key)
        .BeginArray()
        .Integer(static_cast<long long>(first))
        .Integer(static_cast<long long>(second))
        .String(differencePercent)
        .EndArray();
}

} // namespace

// Reads both files, then writes either one fault or the whole comparison. Indices in "matches" and
// "summary" count into the two tables, so they mean something only beside the tables made from
// these same files.
std::string ComparisonJson(std::string_view firstFile, std::string_view secondFile) {
    gearing::Setup firstSetup;
    gearing::Setup secondSetup;
    const auto first = ReadTable(firstFile, firstSetup);
    // The second file is read only once the first is accepted. Otherwise the first result is
    // copied, which gives both branches one type and leaves second failed as well.
    const auto second = first ? ReadTable(secondFile, secondSetup) : first;
    JsonWriter json;
    json.BeginObject();
    if (!first || !second) {
        json.Key("fault");
        // Since a failed first also makes second fail, first is the one to ask: a bad first file
        // gives "which" 1, even if the second is bad too, and 2 means that the first was accepted.
        WriteSetupFileFault(json, first ? second.error() : first.error());
        json.Key("which").Integer(first ? 2 : 1);
        json.EndObject();
        return json.Text();
    }
    json.Key("second").BeginObject();
    // WriteSetup already gives JSON text, so it goes in raw; as a string it would arrive quoted
    // and escaped.
    json.Key("setup").Raw(gearing::WriteSetup(secondSetup));
    json.Key("table");
    WriteTableJson(json, *second);
    json.EndObject();
    json.Key("matches").BeginArray();
    // From here on both results are known to hold a table, so they are dereferenced without
    // another test.
    for (const gearing::GearMatch& match : gearing::CompareGears(*first, *second)) {
        json.BeginArray()
            .Integer(static_cast<long long>(match.gear))
            .Integer(static_cast<long long>(match.nearest))
            .String(match.differencePercent)
            .EndArray();
    }
    json.EndArray();
    // The table program's own summary, so that both name the same gears.
    const gearing::ExtremesComparison extremes = gearing::CompareExtremes(*first, *second);
    json.Key("summary").BeginObject();
    WriteExtreme(json, "lowest", extremes.firstLowest, extremes.secondLowest,
                 extremes.lowestDifferencePercent);
    WriteExtreme(json, "highest", extremes.firstHighest, extremes.secondHighest,
                 extremes.highestDifferencePercent);
    json.Key("range")
        .BeginArray()
        .Integer(first->rangePercent)
        .Integer(second->rangePercent)
        .EndArray();
    json.EndObject();
    json.Key("csv").String(gearing::ComparisonCsvText(*first, *second));
    json.EndObject();
    return json.Text();
}

} // namespace web
