#include "gearing/csv_text.h"

namespace gearing {

std::string CsvText(const GearTable& table) {
    std::string csv = "chainring,cog,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,"
                      "gear_inches,gain_ratio,step_pct,cross_chained\r\n";
    // Every field is a number or empty, so none needs quoting.
    for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
        for (std::size_t row = 0; row < table.cogs.size(); ++row) {
            const GearCell& cell = table.Cell(row, column);
            for (const std::string& field :
                 {std::to_string(cell.chainring), std::to_string(cell.cog), cell.development,
                  cell.speed, cell.speedMin, cell.speedMax, cell.ratio, cell.gearInches,
                  cell.gainRatio, table.steps[row]}) {
                csv += field;
                csv += ',';
            }
            csv += cell.crossChained ? "1\r\n" : "0\r\n";
        }
    }
    return csv;
}

} // namespace gearing
