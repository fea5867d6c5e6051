// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    const QString previous = text();
    setText(caption);
    AdjustBounds();
    // Qt reports a new caption only for a label without a name of its own, and
    // as its name. Assistive tools read a label's caption as its text (a value
    // change would be one of a number, which a caption is not).
    QAccessibleTextUpdateEvent textUpdate(this, 0, previous, caption);
    QAccessible::updateAccessibility(&textUpdate);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        AdjustBounds();
    }
}

void TLabel::AdjustBounds() {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}
