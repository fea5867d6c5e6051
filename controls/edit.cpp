// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edit.h"

#include "controls/form.h"
#include "controls/guarded.h"

#include <QFocusEvent>
#include <limits>

// Ties a text box's focus changes to its form and to the colours of its selection. Each focus
// event switches the palette and is reported to the TForm, which decides whether the box was
// really entered or left and then calls DoEnter or DoExit, where OnEnter and OnExit run. The
// reports go through Guarded, so an error from a handler does not unwind into Qt.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
}

void TEdit::SetText(const QString& text) {
    if (text != this->text()) {
        setText(text);
    }
}

void TEdit::focusInEvent(QFocusEvent* event) {
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
    Guarded([this, reason = event->reason()] {
        if (TForm* form = TForm::Of(this)) {
            form->ControlFocusIn(this, reason);
        }
    });
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    ShowSelection(false);
    Guarded([this, reason = event->reason()] {
        if (TForm* form = TForm::Of(this)) {
            form->ControlFocusOut(this, reason);
        }
    });
}

// Qt keeps drawing a selection that outlives the focus (the window deactivated,
// an error box open) in its inactive colours; here it is drawn as plain text.
void TEdit::ShowSelection(bool show) {
    // A second hide in a row would otherwise store the hidden colours as shownPalette_, and the
    // selection would stay invisible.
    if (show == selectionShown_) {
        return;
    }
    selectionShown_ = show;
    if (show) {
        setPalette(shownPalette_);
        return;
    }
    // Read anew at each hide, so a palette set since the last one is kept.
    shownPalette_ = palette();
    QPalette hidden = shownPalette_;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        hidden.setColor(group, QPalette::Highlight, hidden.color(group, QPalette::Base));
        hidden.setColor(group, QPalette::HighlightedText, hidden.color(group, QPalette::Text));
    }
    setPalette(hidden);
}

void TEdit::DoEnter(Qt::FocusReason reason) {
    if (reason != Qt::MouseFocusReason) {
        selectAll();
    }
    if (OnEnter) {
        OnEnter(this);
    }
}

void TEdit::DoExit() {
    if (OnExit) {
        OnExit(this);
    }
}
