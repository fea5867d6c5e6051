// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/spin_box_value.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>

namespace table {
namespace {

// Sets the value unless the box holds it and shows `figure`, the text the
// box writes for it.
template <class Box, class Value>
void SetUnlessShown(Box* box, Value value, const QString& figure) {
    const bool special = !box->specialValueText().isEmpty() && value == box->minimum();
    const QString shown =
        special ? box->specialValueText() : box->prefix() + figure + box->suffix();
    if (box->value() != value || box->text() != shown) {
        box->setValue(value);
    }
}

} // namespace

void ShowValue(QDoubleSpinBox* box, double value) {
    SetUnlessShown(box, value, box->textFromValue(value));
}

void ShowValue(QSpinBox* box, int value) {
    // As QSpinBox writes a figure in base ten; its own textFromValue is not
    // public. Should this differ, the box is only set when it need not be.
    QString figure = box->locale().toString(value);
    if (!box->isGroupSeparatorShown()) {
        figure.remove(box->locale().groupSeparator());
    }
    SetUnlessShown(box, value, figure);
}

} // namespace table
