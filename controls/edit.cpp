#include "controls/edit.h"

#include "controls/form.h"
#include "controls/guarded.h"

#include <QFocusEvent>
#include <limits>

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
    QLineEdit::focusInEvent(event);
    Guarded([this, reason = event->reason()] {
        if (TForm* form = TForm::Of(this)) {
            form->ControlFocusIn(this, reason);
        }
    });
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Guarded([this, reason = event->reason()] {
        if (TForm* form = TForm::Of(this)) {
            form->ControlFocusOut(this, reason);
        }
    });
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
