#pragma once

class QDoubleSpinBox;

namespace table {

// Sets the box's value unless it already shows it: a box set to the value it
// shows is still repainted whole, which every edit of the setup would pay for.
void ShowValue(QDoubleSpinBox* box, double value);

} // namespace table
