// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/csv_text.h"

namespace gearing {

// Writes a gear table as CSV text, chainring by chainring and row by row within each, with
// version2Parts choosing both the header and the matching extra fields of each record.
std::string CsvText(const GearTable& table) {
    const bool v2 = table.version2Parts;
    std::string csv =
        v2 ? "chainring,cog,hub_gear,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,"
             "gear_inches,gain_ratio,step_pct,cross_chained,cadence_at_target_rpm,"
             "chain_angle_deg\r\n"
           : "chainring,cog,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,"
             "gear_inches,gain_ratio,step_pct,cross_chained\r\n";
    // Every field is a number or empty, so none needs quoting.
    for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
        for (std::size_t row = 0; row < table.Rows(); ++row) {
            const GearCell& cell = table.Cell(row, column);
            csv += std::to_string(cell.chainring) + ',' + std::to_string(cell.cog) + ',';
            if (v2) {
                // The comma is written even when the hub gear is empty, so that the later fields
                // stay under their names.
                csv += (cell.hubGear == 0 ? std::string() : std::to_string(cell.hubGear)) + ',';
            }
            // Same order as the header names from development_m to step_pct. The step belongs to
            // the row, so it repeats under each chainring.
            for (const std::string* field :
                 {&cell.development, &cell.speed, &cell.speedMin, &cell.speedMax, &cell.ratio,
                  &cell.gearInches, &cell.gainRatio, &table.steps[row]}) {
                csv += *field;
                csv += ',';
            }
            csv += cell.crossChained ? "1" : "0";
            if (v2) {
                // The commas lead here because cross_chained was written without one after it.
                csv += ',' + cell.cadenceAtTarget + ',' + cell.chainAngle;
            }
            csv += "\r\n";
        }
    }
    return csv;
}

} // namespace gearing
