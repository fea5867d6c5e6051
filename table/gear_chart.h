// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMarginsF>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <cmath>
#include <optional>

class QItemSelectionModel;
class QPainter;

namespace table {

// One gear on the chart: its development in metres (a position on the axis,
// never a shown result) and whether it is cross-chained.
struct ChartMark {
    double metres = 0;
    bool crossChained = false;
};

// One row of marks: a chainring and its gears, smallest cog first.
struct ChartRing {
    int teeth = 0;
    QList<ChartMark> marks;
};

// What a painting of the chart is for: the window, where marks come from a
// cache of images and the table's selected gear is ringed, or a picture to
// keep (SVG, PNG), every mark drawn as a shape and no selection shown.
enum class ChartPaint { Screen, Picture };

// Every gear's development on a logarithmic axis, one row of marks per
// chainring, cross-chained gears dimmed. Draws from plain values only. It
// shares the table's selection: a gear selected in the table is ringed on the
// chart, and a click on a mark selects its cell (ring = column, mark = row).
// A second setup compared with the first has rows of its own below the
// first's, on the same axis, its marks hollow, and a legend names both.
class GearChart : public QWidget {
    Q_OBJECT

public:
    explicit GearChart(QWidget* parent = nullptr);

    void SetRings(QList<ChartRing> rings);
    // The compared setup's rings and both setups' names for the legend; no
    // rings, no comparison.
    void SetComparedRings(QList<ChartRing> rings, const QString& firstName,
                          const QString& secondName);
    // The table's selection, which the chart shows and sets.
    void SetSelectionModel(QItemSelectionModel* selection);

    struct MarkAt {
        int ring;
        int mark;
        bool operator==(const MarkAt&) const = default;
    };
    // The mark of the table's current, selected cell, if any.
    std::optional<MarkAt> SelectedMark() const;
    const QList<ChartRing>& Rings() const { return rings_; }
    const QList<ChartRing>& ComparedRings() const { return compared_; }

    // The axis ends, in metres: a little beyond the shortest and the longest
    // development, rounded out to whole tenths of a metre.
    double AxisMin() const { return axisMin_; }
    double AxisMax() const { return axisMax_; }
    // The horizontal position of a development inside the widget.
    double XOf(double metres) const;
    // Where a gear's mark is drawn: its ring's row (the largest ring at the
    // top, as a chainset is seen from the side) and its development.
    QPointF MarkCentre(int ring, int mark) const;
    // The same for a gear of the compared setup, whose rows follow the first's.
    QPointF ComparedMarkCentre(int ring, int mark) const;

    // The chart as the widget shows it, on any painter whose device is the
    // widget's size: the window's, an SVG generator's, an image's.
    void Paint(QPainter& painter, ChartPaint how);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF PlotArea() const;
    // XOf in a plot area already worked out: a paint places every mark in the same one.
    double XIn(const QRectF& plot, double metres) const;
    // The height of a row's centre in a plot area, the first setup's rows
    // counted from the top, then the compared setup's under them.
    double RowCentre(const QRectF& plot, double row) const;
    double ComparedRowCentre(const QRectF& plot, int ring) const;
    int RowHeight() const;
    // Rows of both setups, at least one.
    int RowCount() const;
    // Room above the plot for the legend, while there is a comparison.
    double LegendHeight() const;
    // The axis over both setups' marks, each setup's rows, the description.
    void UpdateAxis();
    static QList<int> RowsOf(const QList<ChartRing>& rings);
    void Describe();
    void PaintLegend(QPainter& painter, const QColor& text, double radius);
    // The texts' layouts and the margins they need, kept until the font or
    // the rings change: shaping text at every paint would cost more than the
    // drawing.
    void LayOutTickLabels();
    void LayOutRingLabels();
    // A mark of this colour and radius at the widget's density, drawn once:
    // copying it costs a fraction of rasterising an antialiased disc.
    // Kinds: plain and dimmed discs, then plain and dimmed rings for the compared setup.
    const QPixmap& Mark(int kind, const QColor& colour, double radius);
    // A compared gear's mark as a shape, for pictures and the legend.
    static void DrawHollowMark(QPainter& painter, QPointF centre, const QColor& colour,
                               const QColor& fill, double radius);

    QMarginsF margins_;
    QList<QStaticText> tickLabels_;
    QList<QStaticText> ringLabels_;
    struct MarkImage {
        QPixmap pixmap;
        QColor colour;
        double radius = 0;
    };
    MarkImage marks_[4]; // plain and dimmed discs, plain and dimmed rings
    // The row of each ring, from the top; the compared setup's after the first's.
    QList<int> rows_;
    QList<int> comparedRows_;
    QList<QStaticText> comparedLabels_;
    QStaticText legend_[2];

    QList<ChartRing> rings_;
    QList<ChartRing> compared_;
    QString names_[2];
    QPointer<QItemSelectionModel> selection_;
    double axisMin_ = 1;
    double axisMax_ = 10;
    // The axis's logarithms, and the font's line height, worked out once
    // rather than for each of hundreds of marks at every paint.
    double logMin_ = 0;
    double logSpan_ = std::log(10.0);
    int lineHeight_ = 0;
};

} // namespace table
