// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/wrapped_label.h"

namespace table {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
}

void WrappedLabel::Follow() const {
    if (text_ != text() || font_ != font()) {
        text_ = text();
        font_ = font();
        sizeHint_ = QSize();
        heights_.clear();
    }
}

QSize WrappedLabel::sizeHint() const {
    Follow();
    if (!sizeHint_.isValid()) {
        // As wide as it may be, or a line of some eighty signs.
        const int width = maximumWidth() < QWIDGETSIZE_MAX
                              ? maximumWidth()
                              : fontMetrics().averageCharWidth() * 80 + Margins().width();
        sizeHint_ = QSize(width, heightForWidth(width));
    }
    return sizeHint_;
}

QSize WrappedLabel::minimumSizeHint() const {
    // Some ten signs on a line: the layout gives it the height its text
    // needs at the width it has.
    return QSize(fontMetrics().averageCharWidth() * 10, fontMetrics().height()) + Margins();
}

QSize WrappedLabel::Margins() const {
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right() + 2 * margin(),
            margins.top() + margins.bottom() + 2 * margin()};
}

int WrappedLabel::heightForWidth(int width) const {
    Follow();
    auto found = heights_.constFind(width);
    if (found == heights_.cend()) {
        found = heights_.insert(width, QLabel::heightForWidth(width));
    }
    return *found;
}

} // namespace table
