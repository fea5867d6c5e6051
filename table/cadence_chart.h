// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMarginsF>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

class QItemSelectionModel;
class QPainter;

namespace table {

// One gear as a line of the cadence chart: its development in metres (a
// position, never a shown result), its chainring's place in CadencePlot::rings
// and whether it is cross-chained.
struct CadenceLine {
    double metres = 0;
    int ring = 0;
    bool crossChained = false;
    bool operator==(const CadenceLine&) const = default;
};

// What the chart draws: every gear, the rider's cadence band and the target
// speed if the setup has one.
struct CadencePlot {
    QList<int> rings; // teeth, in the setup's order
    QList<CadenceLine> lines;
    int bandMin = 80; // rpm
    int bandMax = 100;
    std::optional<int> targetTenthsKmh;
    bool operator==(const CadencePlot&) const = default;
};

// Speed against cadence: one straight line through the origin per gear, its
// slope the development; the cadence band shaded and hatched, the target speed
// drawn across it. Each chainring has a line style of its own (solid, dashed,
// dotted, the largest ring solid) named in a key, so that the chart reads in
// black and white; cross-chained gears are dimmed. Every text on it is a
// whole number of the axes or a figure of the setup, never a computed result.
// It shares the table's selection: the selected gear's line is drawn over the
// others in the highlight colour.
class CadenceChart : public QWidget {
    Q_OBJECT

public:
    explicit CadenceChart(QWidget* parent = nullptr);

    void SetPlot(CadencePlot plot);
    const CadencePlot& Plot() const { return plot_; }

    // The table's selection, whose current cell (ring = column, gear = row)
    // the chart shows.
    void SetSelectionModel(QItemSelectionModel* selection);
    // The line of the table's current, selected cell, if any.
    std::optional<int> SelectedLine() const;

    // The axes: cadence from 0 to CadenceMax() rpm, 20 rpm past the band's
    // top at least; speed from 0 to SpeedMax() km/h, a whole number of ticks
    // that holds every line's end and the target speed.
    int CadenceMax() const { return cadenceMax_; }
    int SpeedMax() const { return speedMax_; }
    int SpeedStep() const { return speedStep_; }

    QRectF PlotArea() const;
    double XOf(double rpm) const;
    double YOf(double kmh) const;
    // Where a gear's line leaves the plot: at the largest cadence shown.
    QPointF LineEnd(int line) const;
    // The band, the plot's whole height between its two cadences.
    QRectF BandRect() const;

    void Paint(QPainter& painter);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut();
    // The style of a chainring's lines: the largest solid, then dashed, then dotted.
    Qt::PenStyle RingStyle(int ring) const;
    // A gear's line: a hairline of its ring's style, in the key as on the plot.
    QPen GearPen(const QColor& colour, int ring) const;
    QString Describe() const;
    // The gears' lines over the plot's device pixels, transparent between
    // them, kept until the plot, the font or the palette changes, or the plot
    // covers other pixels (a new size or density): hundreds of lines the
    // width of the plot cost far more than a copy.
    const QPixmap& GearLines(const QRect& pixels, qreal ratio);

    CadencePlot plot_;
    QPixmap gearLines_;
    QRect gearLinesAt_; // the device pixels it covers
    QPointer<QItemSelectionModel> selection_;
    QMarginsF margins_;
    int cadenceMax_ = 120;
    int speedMax_ = 50;
    int speedStep_ = 10;
};

// A target speed's figure, in tenths, as the language writes it: « 25,5 ».
QString TenthsFigure(int tenths);

} // namespace table
