// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDoubleSpinBox;
class QSpinBox;

namespace table {

// Sets the box's value unless it already shows it: a box set to the value it
// shows is still repainted whole, which every edit of the setup would pay for.
// A text typed and not yet confirmed is replaced, as setValue would.
void ShowValue(QDoubleSpinBox* box, double value);
void ShowValue(QSpinBox* box, int value);

} // namespace table
