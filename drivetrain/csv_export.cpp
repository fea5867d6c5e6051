/*
 * Turns a computed gear table into CSV text, a header line and then one line per gear, each ended
 * by a carriage return and line feed.
 */
#include "drivetrain/csv_export.h"

namespace drivetrain {

QByteArray CsvText(const GearTable& table) {
    QByteArray csv = "chainring,cog,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,"
                     "gear_inches,gain_ratio,step_pct,cross_chained\r\n";
    // Every field is a number or empty, so none needs quoting.
    for (qsizetype column = 0; column < table.chainrings.size(); ++column) {
        for (qsizetype row = 0; row < table.cogs.size(); ++row) {
            const GearCell& cell = table.Cell(static_cast<int>(row), static_cast<int>(column));
            // The order must match the header's column names. The step belongs to the cog, so it
            // repeats for each chainring and is empty for the first cog.
            const QStringList fields{QString::number(cell.chainring),
                                     QString::number(cell.cog),
                                     cell.development,
                                     cell.speed,
                                     cell.speedMin,
                                     cell.speedMax,
                                     cell.ratio,
                                     cell.gearInches,
                                     cell.gainRatio,
                                     table.steps[row],
                                     cell.crossChained ? QStringLiteral("1") : QStringLiteral("0")};
            csv += fields.join(QLatin1Char(',')).toUtf8();
            csv += "\r\n";
        }
    }
    return csv;
}

} // namespace drivetrain
