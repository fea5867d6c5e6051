// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessibility/accessible_up_down.h"

#include "controls/edit.h"
#include "controls/guarded.h"
#include "controls/up_down.h"

// Gives assistive tools a spinner's position, bounds and step as numbers, each read from the
// control when asked. A new value is not stored here: it goes to the control's StepToward, run
// inside Guarded.
AccessibleUpDown::AccessibleUpDown(TUpDown* spinner)
    : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

TUpDown* AccessibleUpDown::spinner() const {
    return static_cast<TUpDown*>(widget());
}

void* AccessibleUpDown::interface_cast(QAccessible::InterfaceType t) {
    // The cast to the second base must happen before the pointer becomes void*, which could no
    // longer be adjusted to it.
    if (t == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

// The position as it stands: asking must not take up half-typed text.
QVariant AccessibleUpDown::currentValue() const {
    // The braces make the variant hold an int and reject a narrowing conversion at compile time.
    return int{spinner()->HeldPosition()};
}

void AccessibleUpDown::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const int target = value.toInt(&ok);
    // A value that does not convert to an int leaves the spinner untouched.
    if (ok) {
        Guarded([this, target] { spinner()->StepToward(target); });
    }
}

QVariant AccessibleUpDown::maximumValue() const {
    return int{spinner()->Max()};
}

QVariant AccessibleUpDown::minimumValue() const {
    return int{spinner()->Min()};
}

QVariant AccessibleUpDown::minimumStepSize() const {
    return spinner()->Increment();
}
