// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace table {

// What the table's cells show; the tooltips always give all of them.
enum class Measure { Development, Speed, Ratio, GearInches, GainRatio };

inline constexpr Measure kMeasures[] = {Measure::Development, Measure::Speed, Measure::Ratio,
                                        Measure::GearInches, Measure::GainRatio};

// The chooser's item text: « Développement (m) ».
QString MeasureName(Measure measure);

// The Affichage menu's item, with its mnemonic: « &Développement (m) ».
QString MeasureActionText(Measure measure);

} // namespace table
