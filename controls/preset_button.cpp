// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preset_button.h"

#include "controls/form.h"
#include "controls/guarded.h"
#include "controls/radio_group.h"

#include <QKeyEvent>

// Turns clicks, arrow keys and focus changes on one radio button into calls on its group and its
// form, each run inside Guarded. The index given here is how the group knows which button is
// calling.
PresetButton::PresetButton(TRadioGroup* group, int index)
    : QRadioButton(group), group_(group), index_(index) {
    // Qt refuses to uncheck the checked button of an auto-exclusive set, which ShowSelection must
    // do when the index goes back to -1.
    setAutoExclusive(false);
    setFocusPolicy(Qt::ClickFocus);
    setObjectName(group->objectName() + QStringLiteral("_Button") + QString::number(index));
}

// Does not toggle the button: ShowSelection sets the check mark, and a click on the selected
// button leaves it checked.
void PresetButton::nextCheckState() {
    Guarded([this] { group_->ButtonClicked(index_); });
}

void PresetButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        Guarded([this] { group_->MoveFocus(index_, 1); });
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        Guarded([this] { group_->MoveFocus(index_, -1); });
        break;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void PresetButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    Report(&TForm::ControlFocusIn, event->reason());
}

void PresetButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    Report(&TForm::ControlFocusOut, event->reason());
}

void PresetButton::Report(void (TForm::*report)(QWidget*, Qt::FocusReason),
                          Qt::FocusReason reason) {
    Guarded([this, report, reason] {
        if (TForm* form = TForm::Of(this)) {
            (form->*report)(this, reason);
        }
    });
}
