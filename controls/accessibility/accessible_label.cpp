// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessibility/accessible_label.h"

#include "controls/label.h"

#include <QFontMetrics>
#include <QScrollArea>

AccessibleLabel::AccessibleLabel(TLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

const TLabel* AccessibleLabel::label() const {
    return static_cast<const TLabel*>(widget());
}

QString AccessibleLabel::text(QAccessible::Text t) const {
    const QString name = label()->accessibleName();
    switch (t) {
    case QAccessible::Name:
        return name.isEmpty() ? label()->Caption() : name;
    case QAccessible::Value:
        // A caption that is its own name is no value besides.
        return name.isEmpty() ? QString() : label()->Caption();
    default:
        return QAccessibleWidget::text(t);
    }
}

void* AccessibleLabel::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleLabel::text(int startOffset, int endOffset) const {
    return label()->Caption().mid(startOffset, endOffset - startOffset);
}

int AccessibleLabel::characterCount() const {
    return static_cast<int>(label()->Caption().size());
}

// The caption is drawn on one line from the label's left edge, centred
// vertically; the label is as wide as the caption.
QRect AccessibleLabel::characterRect(int offset) const {
    const QString caption = label()->Caption();
    if (offset < 0 || offset >= caption.size()) {
        return {};
    }
    const QFontMetrics metrics(label()->font());
    const int left = metrics.horizontalAdvance(caption, offset);
    const int right = metrics.horizontalAdvance(caption, offset + 1);
    const int top = (label()->height() - metrics.height()) / 2;
    return {label()->mapToGlobal(QPoint(left, top)), QSize(right - left, metrics.height())};
}

int AccessibleLabel::offsetAtPoint(const QPoint& point) const {
    const QPoint local = label()->mapFromGlobal(point);
    if (!label()->rect().contains(local)) {
        return -1;
    }
    const QString caption = label()->Caption();
    const QFontMetrics metrics(label()->font());
    for (int offset = 0; offset < caption.size(); ++offset) {
        if (local.x() < metrics.horizontalAdvance(caption, offset + 1)) {
            return offset;
        }
    }
    return -1;
}

void AccessibleLabel::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

// A label scrolled out of a small window is brought back into view.
void AccessibleLabel::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {
    QWidget* window = widget()->window();
    if (auto* area = qobject_cast<QScrollArea*>(window)) {
        area->ensureWidgetVisible(widget(), 0, 0);
    }
}

// Plain text: one run without attributes.
QString AccessibleLabel::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    const bool inside = offset >= 0 && offset < count;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? count : -1;
    return {};
}
