// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_measures.h"

#include "calc/decimal_quotient.h"

#include <cstdint>
#include <utility>

namespace calc {

std::string RatioText(int chainring, int cog) {
    return DecimalQuotientText(chainring, cog, 2);
}

// 25.4 mm to the inch: chainring × D × 10 ÷ (cog × 254).
std::string GearInchesText(int chainring, int diameterMm, int cog) {
    return DecimalQuotientText(std::int64_t{chainring} * diameterMm * 10, std::int64_t{cog} * 254,
                               1);
}

// (D ÷ 2) ÷ (crank ÷ 10) × chainring ÷ cog = 5 × D × chainring ÷ (crank × cog).
std::string GainRatioText(int chainring, int diameterMm, int crankTenthsMm, int cog) {
    return DecimalQuotientText(std::int64_t{5} * diameterMm * chainring,
                               std::int64_t{crankTenthsMm} * cog, 2);
}

std::string StepPercentText(int cog, int previousCog) {
    return DecimalQuotientText((std::int64_t{cog} - previousCog) * 100, previousCog, 1);
}

// (highest chainring ÷ highest cog) ÷ (lowest chainring ÷ lowest cog) × 100.
int RangePercent(Gear lowest, Gear highest) {
    return static_cast<int>(RoundedQuotient(std::int64_t{highest.chainring} * lowest.cog * 100,
                                            std::int64_t{highest.cog} * lowest.chainring));
}

// With a ≥ b as ratios: a − b < 0.03 × b, that is 100 × a < 103 × b, in
// cross-multiplied teeth.
bool GearsOverlap(Gear a, Gear b) {
    if (RatioBelow(a, b)) {
        std::swap(a, b);
    }
    return std::int64_t{100} * a.chainring * b.cog < std::int64_t{103} * b.chainring * a.cog;
}

bool RatioBelow(Gear a, Gear b) {
    return std::int64_t{a.chainring} * b.cog < std::int64_t{b.chainring} * a.cog;
}

} // namespace calc
