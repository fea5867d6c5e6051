// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/radio_group.h"

#include "controls/preset_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <qdrawutil.h>

namespace {
constexpr int kMaxColumns = 16;
// Room the group's frame takes beside and below the caption.
constexpr int kSideMargins = 10;
constexpr int kLeftMargin = 8;
constexpr int kCaptionMargins = 5;
} // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::clamp(columns, 1, kMaxColumns);
    ArrangeButtons();
}

void TRadioGroup::AddItem(const QString& item) {
    items_.append(item);
    auto* button = new PresetButton(this, static_cast<int>(buttons_.size()));
    button->setText(item);
    buttons_.append(button);
    ShowSelection();
    ArrangeButtons();
    button->setVisible(true);
}

QAbstractButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= items_.size()) {
        index = -1;
    }
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    ShowSelection();
    if (index >= 0 && OnClick) {
        OnClick(this);
    }
}

void TRadioGroup::ButtonClicked(int index) {
    SetItemIndex(index);
}

void TRadioGroup::MoveFocus(int from, int delta) {
    const auto count = static_cast<int>(buttons_.size());
    const int to = ((from + delta) % count + count) % count;
    buttons_[to]->setFocus(Qt::OtherFocusReason);
    SetItemIndex(to);
}

// Only the selected button takes Tab focus: Tab reaches the group through it.
void TRadioGroup::ShowSelection() {
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        const bool selected = i == itemIndex_;
        buttons_[i]->setChecked(selected);
        buttons_[i]->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// A grid of equal cells below the caption, filled column by column.
void TRadioGroup::ArrangeButtons() {
    const auto count = static_cast<int>(buttons_.size());
    if (count == 0) {
        return;
    }
    const int rows = (count + columns_ - 1) / columns_;
    const int columnWidth = (width() - kSideMargins) / columns_;
    const int captionHeight = QFontMetrics(font()).height();
    const int room = height() - captionHeight - kCaptionMargins;
    const int rowHeight = room / rows;
    const int top = captionHeight + 1 + (room % rows) / 2;
    for (int i = 0; i < count; ++i) {
        buttons_[i]->setGeometry(kLeftMargin + (i / rows) * columnWidth,
                                 top + (i % rows) * rowHeight, columnWidth, rowHeight);
    }
}

// The caption stands on the frame's top line, as a classic group box has it,
// so the first row of buttons, placed just below the caption, stays clear of
// the line. Qt's own styles put the caption above the frame instead.
void TRadioGroup::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Drawn here rather than by the style, which would reserve a caption row
    // above the line: an etched line, as group frames are usually drawn.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    if (!title().isEmpty()) {
        const QRect caption(kLeftMargin, 0, metrics.horizontalAdvance(title()) + 4,
                            metrics.height());
        painter.fillRect(caption, palette().window());
        style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ArrangeButtons();
    }
}
