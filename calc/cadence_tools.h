// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"

namespace calc {

// The cadence (whole crank revolutions per minute, a half away from zero)
// that rides a development (mm per revolution, ExactDevelopment) at a target
// speed in tenths of km/h: speed ÷ (60 × development in m ÷ 1000).
int CadenceAtSpeed(int speedTenthsKmh, const Fraction& development);

// Shifting up from `from` to `to` at a cadence lands at cadence × from ÷ to,
// in whole revolutions per minute, a half away from zero.
int CadenceAfterShift(int cadence, const Fraction& from, const Fraction& to);

} // namespace calc
