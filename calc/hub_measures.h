// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"

#include <string>

namespace calc {

// One gear through a hub: a chainring against a sprocket (or cog), both in
// teeth, then a hub gear of ratio p/q (1/1 without a hub). Every text is the
// exact value rounded once, a half away from zero, "." as separator, no unit;
// with the ratio 1/1 each gives the same text as its counterpart without a hub.
struct HubGear {
    int chainring;
    int cog;
    Fraction hub{1, 1};
};

// Millimetres per crank revolution, exactly: chainring × p × C ÷ (cog × q).
Fraction ExactDevelopment(const HubGear& gear, int circumferenceMm);

// Metres per crank revolution, as DevelopmentText rounds it («10.40»).
std::string HubDevelopmentText(const HubGear& gear, int circumferenceMm);

// km/h at the cadence (crank revolutions per minute), as SpeedText rounds it.
std::string HubSpeedText(const HubGear& gear, int circumferenceMm, int cadence);

// Wheel turns per crank turn, 2 decimals.
std::string HubRatioText(const HubGear& gear);

// Gear inches for a wheel diameter in mm, 1 decimal.
std::string HubGearInchesText(const HubGear& gear, int diameterMm);

// Gain ratio for a crank length in tenths of a millimetre, 2 decimals.
std::string HubGainRatioText(const HubGear& gear, int diameterMm, int crankTenthsMm);

// A hub gear's step from the one below, (r_g ÷ r_(g−1) − 1) × 100, 1 decimal.
std::string HubStepPercentText(const Fraction& gear, const Fraction& gearBelow);

} // namespace calc
