#include "table/spin_box_value.h"

#include <QDoubleSpinBox>

namespace table {

void ShowValue(QDoubleSpinBox* box, double value) {
    // The text it would show, as the box writes it; a text typed and not yet
    // confirmed differs, and is replaced as setValue would.
    const bool special = !box->specialValueText().isEmpty() && value == box->minimum();
    const QString shown = special ? box->specialValueText()
                                  : box->prefix() + box->textFromValue(value) + box->suffix();
    if (box->value() != value || box->text() != shown) {
        box->setValue(value);
    }
}

} // namespace table
