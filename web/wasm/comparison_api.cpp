#include "web/wasm/comparison_api.h"

#include "calc/nearest_gear.h"
#include "gearing/comparison.h"
#include "web/wasm/fault_json.h"
#include "web/wasm/json_writer.h"
#include "web/wasm/table_api.h"

#include <cstddef>

namespace web {
namespace {

// The cell of the smallest or the largest exact development; the first of equals.
std::size_t Extreme(const gearing::GearTable& table, bool highest) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < table.cells.size(); ++i) {
        const calc::Fraction& candidate = table.cells[i].exactDevelopment;
        const calc::Fraction& kept = table.cells[best].exactDevelopment;
        if (highest ? calc::Below(kept, candidate) : calc::Below(candidate, kept)) {
            best = i;
        }
    }
    return best;
}

void WriteExtremes(JsonWriter& json, const gearing::GearTable& first,
                   const gearing::GearTable& second, bool highest) {
    const std::size_t a = Extreme(first, highest);
    const std::size_t b = Extreme(second, highest);
    json.BeginArray()
        .Integer(static_cast<long long>(a))
        .Integer(static_cast<long long>(b))
        .String(calc::DifferencePercentText(first.cells[a].exactDevelopment,
                                            second.cells[b].exactDevelopment))
        .EndArray();
}

} // namespace

std::string ComparisonJson(std::string_view firstFile, std::string_view secondFile) {
    gearing::Setup firstSetup;
    gearing::Setup secondSetup;
    const auto first = ReadTable(firstFile, firstSetup);
    const auto second = first ? ReadTable(secondFile, secondSetup) : first;
    JsonWriter json;
    json.BeginObject();
    if (!first || !second) {
        json.Key("fault");
        WriteSetupFileFault(json, first ? second.error() : first.error());
        json.Key("which").Integer(first ? 2 : 1);
        json.EndObject();
        return json.Text();
    }
    json.Key("second").BeginObject();
    json.Key("setup").Raw(gearing::WriteSetup(secondSetup));
    json.Key("table");
    WriteTableJson(json, *second);
    json.EndObject();
    json.Key("matches").BeginArray();
    for (const gearing::GearMatch& match : gearing::CompareGears(*first, *second)) {
        json.BeginArray()
            .Integer(static_cast<long long>(match.gear))
            .Integer(static_cast<long long>(match.nearest))
            .String(match.differencePercent)
            .EndArray();
    }
    json.EndArray();
    json.Key("summary").BeginObject();
    json.Key("lowest");
    WriteExtremes(json, *first, *second, false);
    json.Key("highest");
    WriteExtremes(json, *first, *second, true);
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
