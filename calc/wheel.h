// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace calc {

// Wheel circumference from its diameter, in millimetres, truncated toward zero.
std::int32_t DiameterToCircumference(std::int16_t diameter);

// Wheel diameter from its circumference, in millimetres, truncated toward zero.
std::int32_t CircumferenceToDiameter(std::int16_t circumference);

} // namespace calc
