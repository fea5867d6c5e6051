// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/win_control.h"

#include <QRadioButton>

class TForm;
class TRadioGroup;

// One preset of a TRadioGroup. Its group decides what a click or an arrow key
// does; Qt's own exclusive-group handling is left out, as it neither wraps nor
// selects. A class of its own for Qt's meta-object system too: assistive tools
// are told it is a radio button (AccessiblePresetButton), which Qt's interface
// says only of auto-exclusive ones.
class PresetButton : public QRadioButton, public TWinControl {
    Q_OBJECT

public:
    PresetButton(TRadioGroup* group, int index);

protected:
    // The whole cell answers the mouse, not only the indicator and the text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // Qt calls this on a click (mouse release over the button, or Space).
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Report(void (TForm::*report)(QWidget*, Qt::FocusReason), Qt::FocusReason reason);

    TRadioGroup* group_;
    int index_;
};
