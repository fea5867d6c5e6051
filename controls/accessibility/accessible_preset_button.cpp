// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessibility/accessible_preset_button.h"

#include <QAbstractButton>

// Presents a button to assistive tools as a radio button, reading its name and state from the
// widget at each query and turning the press action into a click.
AccessiblePresetButton::AccessiblePresetButton(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {}

QAbstractButton* AccessiblePresetButton::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString AccessiblePresetButton::text(QAccessible::Text t) const {
    // A name set explicitly on the button wins, through the base class; the button's text serves
    // only when there is none.
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        return button()->text();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessiblePresetButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

QStringList AccessiblePresetButton::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// As a mouse click: the button takes the focus, then its group selects it.
void AccessiblePresetButton::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // For a disabled button the press is dropped here, without reaching the base class.
        if (button()->isEnabled()) {
            button()->setFocus(Qt::OtherFocusReason);
            button()->click();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
