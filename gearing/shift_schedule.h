// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace gearing {

// One gear of the shift schedule and where shifting up from it lands.
struct Shift {
    std::size_t row = 0;    // the gear's cell in the GearTable
    std::size_t column = 0; // its chainring
    // The next gear up, in the same column; none for the ring's longest gear.
    std::optional<std::size_t> nextRow;
    // The cadence × D ÷ D_next the shift lands at, whole rpm, a half away
    // from zero; 0 without a next gear.
    int cadenceAfter = 0;
};

// Shifting up at a cadence (the top of the rider's band), gear by gear.
//
// A rider shifts up by keeping the chainring and taking the next longer gear
// behind it: the next gear up of a gear is the gear of the same chainring
// whose exact development is the smallest one above its own. On a cassette
// that is the next smaller cog; on a hub, the next hub gear; on a hub behind
// a cassette, whichever cog and hub gear give the next development, which may
// change both at once. Gears of equal development are one and the same step,
// so none is the next gear up of another; the ring's longest gear has none.
//
// Chainrings come in the table's column order, each ring's gears by
// increasing development, gears of equal development in row order.
std::vector<Shift> ShiftSchedule(const GearTable& table, int shiftCadence);

} // namespace gearing
