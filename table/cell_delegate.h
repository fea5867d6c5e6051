// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/figure_glyphs.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QStyledItemDelegate>

class QTableView;

namespace table {

// Draws a cell like the standard delegate. A figure is placed from the glyphs
// of its signs, any other text comes from a cache of laid-out texts: a table
// of figures repaints the same few names over and over, and laying each text
// out again at every paint costs more than the whole recompute.
// The text keeps the model's alignment across the cell, figures right and
// names left; it is centred on the cell's height.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Draws the cells only, for a view that draws its own grid, if any.
    explicit CellDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    // Draws a table view's cells and, in the view's place, its grid: the
    // same pixels, filled along each cell's edge. The view strokes each line
    // pixel by pixel, which took a tenth of an edit of a large table.
    explicit CellDelegate(QTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& LaidOut(const QString& text, const QFont& font) const;
    // The grid's pixels on the cell's edges; returns what is left for the cell.
    static QRect DrawGrid(QPainter* painter, const QStyleOptionViewItem& option);

    bool drawsGrid_ = false;

    // The texts laid out in one font: a table shows two or three fonts, and
    // comparing fonts costs far less than making a key of each.
    struct FontTexts {
        QFont font;
        QHash<QString, QStaticText> texts;
        FigureGlyphs figures;
    };
    FontTexts& TextsIn(const QFont& font) const;
    mutable QList<FontTexts> fonts_;
};

} // namespace table
