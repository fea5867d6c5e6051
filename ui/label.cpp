/*
 * A plain-text label that fits its size to its text when the caption or the font changes.
 */
#include "ui/label.h"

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
    setText(caption);
    AdjustBounds();
}

void TLabel::changeEvent(QEvent* event) {
    // The base class handles the change first, so the measuring below follows it.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        AdjustBounds();
    }
}

void TLabel::AdjustBounds() {
    const QFontMetrics metrics(font());
    // The height is that of one line of the font, whatever the text holds.
    resize(metrics.horizontalAdvance(text()), metrics.height());
}
