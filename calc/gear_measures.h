// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace calc {

// One gear: a chainring against a cog, both in teeth (positive).
struct Gear {
    int chainring;
    int cog;
};

// The texts below are exact rational values rounded once, a half away from
// zero, with "." as separator and no unit (the caller adds it).

// Chainring ÷ cog, 2 decimals: 52 × 11 gives «4.73».
std::string RatioText(int chainring, int cog);

// Gear inches, chainring × D ÷ (cog × 25.4) for a wheel diameter D in mm, 1 decimal.
std::string GearInchesText(int chainring, int diameterMm, int cog);

// Gain ratio, (D ÷ 2) ÷ crank length × chainring ÷ cog, 2 decimals; the crank
// length is in tenths of a millimetre (1725 for 172.5 mm).
std::string GainRatioText(int chainring, int diameterMm, int crankTenthsMm, int cog);

// The step from the previous cog, (cog − previous) ÷ previous × 100, 1 decimal.
std::string StepPercentText(int cog, int previousCog);

// The range of a drivetrain, the highest gear's ratio ÷ the lowest gear's
// ratio × 100, as a whole percentage rounded to nearest, a half away from zero.
int RangePercent(Gear lowest, Gear highest);

// Whether the two ratios differ by less than 3 % of the smaller one, exactly.
bool GearsOverlap(Gear a, Gear b);

// Whether the first gear's ratio is below the second's, exactly.
bool RatioBelow(Gear a, Gear b);

} // namespace calc
