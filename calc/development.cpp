// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/development.h"

#include "calc/stored_quotient.h"

namespace calc {

// The products are exact in 64 bits for every 16-bit input, and within the
// spinners' ranges they give the same texts as 32-bit ones.
std::string DevelopmentText(std::int16_t chainring, std::int16_t circumference, std::int16_t cog) {
    const std::int64_t dividend = std::int64_t{chainring} * circumference;
    const std::int64_t divisor = std::int64_t{cog} * 1000;
    return StoredQuotientText(dividend, divisor) + " m";
}

std::string SpeedText(std::int16_t cadence, std::int16_t chainring, std::int16_t circumference,
                      std::int16_t cog) {
    const std::int64_t dividend = std::int64_t{cadence} * 6 * chainring * circumference;
    const std::int64_t divisor = std::int64_t{cog} * 100000;
    return StoredQuotientText(dividend, divisor) + " km/h";
}

} // namespace calc
