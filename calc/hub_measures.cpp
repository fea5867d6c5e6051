// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/hub_measures.h"

#include "calc/decimal_quotient.h"
#include "calc/stored_quotient.h"

#include <cstdint>

namespace calc {
namespace {

// Teeth within 5..70, circumferences below 3142 mm and hub terms up to 10000
// keep every product here below 2^42.
std::int64_t Driving(const HubGear& gear) {
    return std::int64_t{gear.chainring} * gear.hub.numerator;
}
std::int64_t Driven(const HubGear& gear) {
    return std::int64_t{gear.cog} * gear.hub.denominator;
}

} // namespace

Fraction ExactDevelopment(const HubGear& gear, int circumferenceMm) {
    return Reduced(Driving(gear) * circumferenceMm, Driven(gear));
}

std::string HubDevelopmentText(const HubGear& gear, int circumferenceMm) {
    return StoredQuotientText(Driving(gear) * circumferenceMm, Driven(gear) * 1000);
}

// m per revolution × revolutions per minute × 60 ÷ 1000, with the circumference in mm.
std::string HubSpeedText(const HubGear& gear, int circumferenceMm, int cadence) {
    return StoredQuotientText(std::int64_t{cadence} * 6 * Driving(gear) * circumferenceMm,
                              Driven(gear) * 100000);
}

std::string HubRatioText(const HubGear& gear) {
    return DecimalQuotientText(Driving(gear), Driven(gear), 2);
}

// 25.4 mm to the inch.
std::string HubGearInchesText(const HubGear& gear, int diameterMm) {
    return DecimalQuotientText(Driving(gear) * diameterMm * 10, Driven(gear) * 254, 1);
}

// (D ÷ 2) ÷ (crank ÷ 10) × ratio = 5 × D × ratio ÷ crank.
std::string HubGainRatioText(const HubGear& gear, int diameterMm, int crankTenthsMm) {
    return DecimalQuotientText(std::int64_t{5} * diameterMm * Driving(gear),
                               std::int64_t{crankTenthsMm} * Driven(gear), 2);
}

// (p/q) ÷ (p'/q') − 1 = (p × q' − p' × q) ÷ (q × p').
std::string HubStepPercentText(const Fraction& gear, const Fraction& gearBelow) {
    return DecimalQuotientText(
        (gear.numerator * gearBelow.denominator - gearBelow.numerator * gear.denominator) * 100,
        gear.denominator * gearBelow.numerator, 1);
}

} // namespace calc
