// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// Metres travelled per crank revolution, as «10.40 m».
std::string DevelopmentText(std::int16_t chainring, std::int16_t circumference, std::int16_t cog);

// Road speed at the cadence (crank revolutions per minute), as «37.42 km/h».
std::string SpeedText(std::int16_t cadence, std::int16_t chainring, std::int16_t circumference,
                      std::int16_t cog);

} // namespace calc
