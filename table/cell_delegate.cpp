// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <optional>

namespace table {

namespace {

// Far more than any table shows; past them, the cache starts again.
constexpr qsizetype kMostFonts = 8;
constexpr qsizetype kMostTexts = 4096;

// What only the style can draw. Without any of it, the style's cell is its
// background brush alone, and the delegate fills it itself: the style's
// general path costs more than the cell's text.
bool NeedsTheStyle(const QStyleOptionViewItem& cell) {
    return (cell.state &
            (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) ||
           (cell.features &
            (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration));
}

} // namespace

CellDelegate::CellDelegate(QTableView* view) : QStyledItemDelegate(view), drawsGrid_(true) {
    view->setShowGrid(false);
}

QRect CellDelegate::DrawGrid(QPainter* painter, const QStyleOptionViewItem& option) {
    // Where the view draws it: along the cell's bottom, and its right, or
    // its left from right to left.
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const QColor grid = QColor::fromRgba(static_cast<QRgb>(
        style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    const QRect& whole = option.rect;
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    painter->fillRect(
        QRect(rightToLeft ? whole.left() : whole.right(), whole.top(), 1, whole.height()), grid);
    painter->fillRect(QRect(whole.left(), whole.bottom(), whole.width(), 1), grid);
    return whole.adjusted(rightToLeft ? 1 : 0, 0, rightToLeft ? 0 : -1, -1);
}

CellDelegate::FontTexts& CellDelegate::TextsIn(const QFont& font) const {
    auto sameFont = std::find_if(fonts_.begin(), fonts_.end(),
                                 [&](const FontTexts& laidOut) { return laidOut.font == font; });
    if (sameFont == fonts_.end()) {
        if (fonts_.size() >= kMostFonts) {
            fonts_.clear();
        }
        fonts_.append({font, {}, FigureGlyphs(font)});
        sameFont = fonts_.end() - 1;
    }
    return *sameFont;
}

const QStaticText& CellDelegate::LaidOut(const QString& text, const QFont& font) const {
    QHash<QString, QStaticText>& texts = TextsIn(font).texts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        if (texts.size() >= kMostTexts) {
            texts.clear();
        }
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = texts.insert(text, laidOut);
    }
    return *found;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    if (drawsGrid_) {
        cell.rect = DrawGrid(painter, option);
    }
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them; then the text.
    QRect area = cell.rect;
    if (NeedsTheStyle(cell)) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    } else if (cell.backgroundBrush.style() != Qt::NoBrush) {
        painter->fillRect(cell.rect, cell.backgroundBrush);
    }
    if (text.isEmpty()) {
        return;
    }
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    const std::optional<PlacedFigure> figure = TextsIn(cell.font).figures.Place(text);
    const QStaticText* laidOut = figure ? nullptr : &LaidOut(text, cell.font);
    // The style's text margin, as the standard delegate keeps it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QSizeF size = figure ? figure->size : laidOut->size();
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    // A text too long for its cell is cut at the cell's edge.
    if (size.width() > area.width() - 2 * margin || size.height() > area.height()) {
        painter->setClipRect(area, Qt::IntersectClip);
    }
    // Where the model puts it: figures right, names left.
    const Qt::Alignment alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    const double x = alignment & Qt::AlignLeft ? area.left() + margin
                     : alignment & Qt::AlignHCenter
                         ? area.left() + (area.width() - size.width()) / 2
                         : area.right() + 1 - margin - size.width();
    const QPointF topLeft(x, area.top() + (area.height() - size.height()) / 2);
    if (figure) {
        painter->drawGlyphRun(topLeft + QPointF(0, figure->ascent), figure->glyphs);
    } else {
        painter->drawStaticText(topLeft, *laidOut);
    }
    painter->restore();
}

} // namespace table
