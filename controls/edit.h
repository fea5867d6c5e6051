// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/notify_event.h"
#include "controls/win_control.h"

#include <QLineEdit>

// A single-line edit box. Entering it from the keyboard selects its whole
// text; entering it with a mouse click does not. Its selection is drawn only
// while it has the focus. OnEnter and OnExit run when
// the focus moves into or out of it from or to another control of its window.
class TEdit : public QLineEdit, public TWinControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    QString Text() const { return text(); }
    // Writing the text the box already holds changes nothing, not even the selection.
    void SetText(const QString& text);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void DoEnter(Qt::FocusReason reason) override;
    void DoExit() override;

private:
    void ShowSelection(bool show);

    bool selectionShown_ = true;
    QPalette shownPalette_;
};
