// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/shift_schedule.h"

#include "calc/cadence_tools.h"

#include <algorithm>
#include <numeric>

namespace gearing {

// Takes the table one chainring column at a time: sorts the row numbers by exact development, then
// walks them in that order and looks ahead for the first longer gear. `rows` is one buffer, used
// again for the next ring.
std::vector<Shift> ShiftSchedule(const GearTable& table, int shiftCadence) {
    std::vector<Shift> schedule;
    schedule.reserve(table.cells.size());
    std::vector<std::size_t> rows(table.Rows());
    for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
        const auto development = [&](std::size_t row) -> const calc::Fraction& {
            return table.Cell(row, column).exactDevelopment;
        };
        // Reset for the next ring, since the stable sort keeps equal gears in row order only if it
        // starts from ascending rows.
        std::iota(rows.begin(), rows.end(), std::size_t{0});
        std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
            return calc::Below(development(a), development(b));
        });
        for (auto at = rows.begin(); at != rows.end(); ++at) {
            Shift shift{*at, column, std::nullopt, 0};
            // The first gear after the run of those as long as this one.
            const auto next = std::find_if(at + 1, rows.end(), [&](std::size_t row) {
                // Strictly longer: of 4, 4 and 5 m, both 4 m gears shift to the 5.
                return calc::Below(development(*at), development(row));
            });
            if (next != rows.end()) {
                shift.nextRow = *next;
                shift.cadenceAfter =
                    calc::CadenceAfterShift(shiftCadence, development(*at), development(*next));
            }
            schedule.push_back(shift);
        }
    }
    return schedule;
}

} // namespace gearing
