// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/gear_chart.h"

#include "table/hairline.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace table {

namespace {

// Axis labels at these developments, in metres, whenever they fall inside the axis.
constexpr double kTicks[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20};

} // namespace

// The height is fixed to what sizeHint asks for, and only the width stretches. The tick labels are
// laid out here because changeEvent does so only once the font changes, and the same call sets the
// line height and margins that PlotArea and sizeHint rely on.
GearChart::GearChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Graphique des développements"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Paint fills the whole widget: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LayOutTickLabels();
}

void GearChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        LayOutTickLabels();
        LayOutRingLabels();
    }
    // The rings' images hold the background colour too.
    if (event->type() == QEvent::PaletteChange) {
        // Mark compares the pixel ratio, the mark's colour and the radius, but not the background,
        // so a change of Base alone would go unseen. A null pixmap forces it to draw the image
        // again.
        for (MarkImage& mark : marks_) {
            mark.pixmap = QPixmap();
        }
    }
    // The base class asks for a repaint and, after a font change, for a new layout. It comes last
    // so that the new line height and margins are already in place.
    QWidget::changeEvent(event);
}

// Measures all that depends on the font alone. Paint reads tickLabels_ with its index into kTicks,
// so the list holds one label for each tick, in the same order, even for ticks outside the present
// axis.
void GearChart::LayOutTickLabels() {
    const QFontMetrics metrics = fontMetrics();
    lineHeight_ = metrics.height();
    // Left: room for a three-digit tooth count, a space and 8 pixels. Right: half of a two-digit
    // tick label, since labels are centred on their lines and one at the axis end sticks out by
    // half. Bottom: one line of labels and 8 pixels.
    margins_ = QMarginsF(metrics.horizontalAdvance(QStringLiteral("000 ")) + 8, 4,
                         metrics.horizontalAdvance(QStringLiteral("00 m")) / 2.0 + 4,
                         metrics.height() + 8);
    tickLabels_.clear();
    for (const double tick : kTicks) {
        // The default locale writes the decimal separator, so 1.5 reads « 1,5 m » in French.
        tickLabels_.append(QStaticText(QLocale().toString(tick) + QStringLiteral(" m")));
        tickLabels_.back().prepare(QTransform(), font());
    }
}

// Works from rings_, compared_ and names_, so the setters must store the new values before calling
// it. The label lists run parallel to the ring lists, and Paint indexes both with the same number.
void GearChart::LayOutRingLabels() {
    const auto labels = [this](const QList<ChartRing>& rings) {
        QList<QStaticText> laidOut;
        for (const ChartRing& ring : rings) {
            laidOut.append(QStaticText(QString::number(ring.teeth)));
            laidOut.back().prepare(QTransform(), font());
        }
        return laidOut;
    };
    ringLabels_ = labels(rings_);
    comparedLabels_ = labels(compared_);
    for (int i = 0; i < 2; ++i) {
        legend_[i] = QStaticText(names_[i]);
        // Set before prepare, which lays the text out: a name holding something like <b> then
        // shows as typed instead of being read as rich text.
        legend_[i].setTextFormat(Qt::PlainText);
        legend_[i].prepare(QTransform(), font());
    }
}

namespace {

// Compares tooth counts in order and ignores the marks. With both ends given, lists of different
// lengths are simply unequal, and two empty lists are equal.
bool SameTeeth(const QList<ChartRing>& a, const QList<ChartRing>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const ChartRing& x, const ChartRing& y) { return x.teeth == y.teeth; });
}

} // namespace

// A ring's row is the number of rings with more teeth, which puts the largest at the top whatever
// the order of the list: 30, 50, 39 gives rows 2, 0, 1. Rings with equal teeth get the same row.
// The result is indexed like the rings themselves.
QList<int> GearChart::RowsOf(const QList<ChartRing>& rings) {
    QList<int> rows;
    for (const ChartRing& ring : rings) {
        rows.append(static_cast<int>(
            std::count_if(rings.cbegin(), rings.cend(),
                          [&](const ChartRing& other) { return other.teeth > ring.teeth; })));
    }
    return rows;
}

// Fits one logarithmic axis around the marks of both setups, so that they can be compared by eye.
// It must run after either list changes, because XIn uses the logarithms stored here.
void GearChart::UpdateAxis() {
    double low = 0;
    double high = 0;
    for (const QList<ChartRing>* setup : {&rings_, &compared_}) {
        for (const ChartRing& ring : *setup) {
            for (const ChartMark& mark : ring.marks) {
                // Zero stands for no mark seen yet; without that test the minimum would stay at 0.
                low = low == 0 ? mark.metres : std::min(low, mark.metres);
                high = std::max(high, mark.metres);
            }
        }
    }
    // With no marks at all the axis still needs a positive range, so it is built as if they ran
    // from 1 to 10 metres.
    if (low <= 0) {
        low = 1;
        high = 10;
    }
    // 4 % of room on each side keeps the end marks off the frame.
    axisMin_ = std::floor(low / 1.04 * 10) / 10;
    // Rounded outwards to a tenth of a metre: marks from 2 to 9 give 19.23 down to 19 and 93.6 up
    // to 94, so an axis from 1.9 to 9.4.
    axisMax_ = std::ceil(high * 1.04 * 10) / 10;
    // A smallest mark of 0.05 would round down to 0, whose logarithm is minus infinity.
    axisMin_ = std::max(axisMin_, 0.1);
    // Keeps the span above zero, as XIn divides by it. If the largest mark is also 0.05, both ends
    // come to 0.1 and the upper one moves to 0.2.
    if (axisMax_ <= axisMin_) {
        axisMax_ = axisMin_ + 0.1;
    }
    logMin_ = std::log(axisMin_);
    logSpan_ = std::log(axisMax_) - logMin_;
}

// Replaces the first setup and redoes only what the change touches: the axis on each call, rows,
// labels and size when the tooth counts differ, and the description when those or the number of
// marks differ.
void GearChart::SetRings(QList<ChartRing> rings) {
    const bool sameRings = SameTeeth(rings, rings_);
    // This form of std::equal takes the second list's length on trust; sameRings, tested first,
    // guarantees that the lengths match. Both comparisons must come before the move below, which
    // overwrites the old rings.
    const bool sameMarks = sameRings && std::equal(rings.cbegin(), rings.cend(), rings_.cbegin(),
                                                   [](const ChartRing& a, const ChartRing& b) {
                                                       return a.marks.size() == b.marks.size();
                                                   });
    rings_ = std::move(rings);
    UpdateAxis();
    // Only schedules a repaint, so the rows and labels below are in step with rings_ again by the
    // time paintEvent runs.
    update();
    // A new wheel or cadence moves the marks alone; the rest follows the rings.
    if (sameMarks) {
        // The description holds only tooth counts and numbers of marks, so it is still right.
        return;
    }
    if (!sameRings) {
        rows_ = RowsOf(rings_);
        LayOutRingLabels();
        updateGeometry();
    }
    Describe();
}

// Sets the second setup and both legend names; an empty list ends the comparison. The old values
// are compared before they are overwritten.
void GearChart::SetComparedRings(QList<ChartRing> rings, const QString& firstName,
                                 const QString& secondName) {
    const bool sameRings = SameTeeth(rings, compared_);
    const bool sameNames = names_[0] == firstName && names_[1] == secondName;
    // Whether there is a comparison at all decides if the legend takes up height.
    const bool sameRoom = rings.isEmpty() == compared_.isEmpty();
    compared_ = std::move(rings);
    names_[0] = firstName;
    names_[1] = secondName;
    if (!sameRings) {
        comparedRows_ = RowsOf(compared_);
    }
    // The legend's names are laid out together with the ring labels, so a new name alone also
    // needs this.
    if (!sameRings || !sameNames) {
        LayOutRingLabels();
    }
    if (!sameRings || !sameRoom) {
        updateGeometry();
    }
    UpdateAxis();
    Describe();
    update();
}

// Builds the text that assistive technology reads in place of the picture: one sentence per ring,
// then the compared setup after its name. The count passed to tr fills in %n and lets a
// translation choose singular or plural.
void GearChart::Describe() {
    const auto rings = [](const QList<ChartRing>& setup) {
        QString description;
        for (const ChartRing& ring : setup) {
            description +=
                tr("Plateau %1 : %n braquet(s).", nullptr, static_cast<int>(ring.marks.size()))
                    .arg(ring.teeth) +
                u' ';
        }
        return description;
    };
    QString description = rings(rings_);
    if (!compared_.isEmpty()) {
        description += tr("Comparaison avec %1 :").arg(names_[1]) + u' ' + rings(compared_);
    }
    setAccessibleDescription(description.trimmed());
}

void GearChart::SetSelectionModel(QItemSelectionModel* selection) {
    if (selection_ != nullptr) {
        // Drops every connection from the old model to this chart, which would otherwise go on
        // asking for repaints.
        disconnect(selection_, nullptr, this, nullptr);
    }
    selection_ = selection;
    if (selection_ != nullptr) {
        // Both signals are needed, since SelectedMark depends on the current cell and on whether
        // that cell is selected, and either can change without the other.
        connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] { update(); });
        connect(selection_, &QItemSelectionModel::currentChanged, this, [this] { update(); });
    }
    update();
}

// Maps the table's current cell to a mark: columns are rings, rows are their marks. It gives
// nothing if the cell is current but not selected, or lies beyond the chart's own data, such as
// column 2 with two rings.
std::optional<GearChart::MarkAt> GearChart::SelectedMark() const {
    if (selection_ == nullptr) {
        return std::nullopt;
    }
    const QModelIndex current = selection_->currentIndex();
    // The order matters: the column is checked against rings_ before it is used to index it.
    if (!current.isValid() || !selection_->isSelected(current) || current.column() < 0 ||
        current.column() >= rings_.size() ||
        current.row() >= rings_[current.column()].marks.size()) {
        return std::nullopt;
    }
    return MarkAt{current.column(), current.row()};
}

void GearChart::mousePressEvent(QMouseEvent* event) {
    if (selection_ == nullptr || selection_->model() == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The nearest mark within a row's half height of the click.
    const double reach = PlotArea().height() / RowCount() / 2;
    std::optional<MarkAt> nearest;
    // Distances are compared squared, which spares the root. Starting at the square of the reach
    // also sets the limit: in rows 40 pixels high it is 400, so a mark 12 across and 9 down, at
    // 225, is within it.
    double best = reach * reach;
    for (int ring = 0; ring < rings_.size(); ++ring) {
        for (int mark = 0; mark < rings_[ring].marks.size(); ++mark) {
            const QPointF offset = MarkCentre(ring, mark) - event->position();
            const double distance = QPointF::dotProduct(offset, offset);
            // On a tie the later mark wins, which is also the one Paint draws on top.
            if (distance <= best) {
                best = distance;
                nearest = MarkAt{ring, mark};
            }
        }
    }
    if (!nearest) {
        // A click away from the marks goes to the base class, which ignores it so that the parent
        // widget may have it.
        QWidget::mousePressEvent(event);
        return;
    }
    const QModelIndex cell = selection_->model()->index(nearest->mark, nearest->ring);
    // Makes the cell both current and selected, as SelectedMark requires. The repaint comes
    // through the signals connected in SetSelectionModel.
    selection_->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    event->accept();
}

// Returns the cached image of a mark, drawn anew only when its pixel ratio, colour or radius has
// changed. Kinds 0 and 1 are discs, 2 and 3 rings; each has its own slot, so plain and dimmed
// marks do not push each other out.
const QPixmap& GearChart::Mark(int kind, const QColor& colour, double radius) {
    MarkImage& mark = marks_[kind];
    const qreal ratio = devicePixelRatioF();
    if (mark.pixmap.isNull() || mark.pixmap.devicePixelRatio() != ratio || mark.colour != colour ||
        mark.radius != radius) {
        // One pixel of room around the disc for its antialiased edge.
        const double side = 2 * (std::ceil(radius) + 1);
        // The pixmap is sized in device pixels: a radius of 5 gives a side of 12, or 24 pixels at
        // a ratio of 2. The ratio is set before the painter opens, so the drawing below can keep
        // to logical coordinates.
        mark.pixmap = QPixmap(QSizeF(side, side).toSize() * ratio);
        mark.pixmap.setDevicePixelRatio(ratio);
        mark.pixmap.fill(Qt::transparent);
        QPainter painter(&mark.pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (kind >= 2) {
            DrawHollowMark(painter, QPointF(side / 2, side / 2), colour,
                           palette().color(QPalette::Base), radius);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(side / 2, side / 2), radius, radius);
        }
        mark.colour = colour;
        mark.radius = radius;
    }
    return mark.pixmap;
}

void GearChart::DrawHollowMark(QPainter& painter, QPointF centre, const QColor& colour,
                               const QColor& fill, double radius) {
    // A ring whose outer edge is the disc's: the same size, told apart in
    // black and white; filled with the background, so no line runs through it.
    constexpr double kWidth = 1.5;
    painter.setPen(QPen(colour, kWidth));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius - kWidth / 2, radius - kWidth / 2);
}

// Never less than 1, because the plot's height is divided by it even when there are no rings.
int GearChart::RowCount() const {
    return std::max<int>(1, static_cast<int>(rings_.size() + compared_.size()));
}

double GearChart::LegendHeight() const {
    return compared_.isEmpty() ? 0 : lineHeight_ + 4;
}

int GearChart::RowHeight() const {
    return lineHeight_ + 8;
}

// Worked out from the widget's present size on each call. Painting and clicks both start from it,
// which keeps the marks seen and the marks hit in the same place.
QRectF GearChart::PlotArea() const {
    return QRectF(rect()).marginsRemoved(margins_).adjusted(0, LegendHeight(), 0, 0);
}

double GearChart::XOf(double metres) const {
    return XIn(PlotArea(), metres);
}

// Equal ratios take equal widths: on an axis from 2 to 8 metres, 4 falls exactly in the middle.
// Metres must be above zero, and UpdateAxis must have set the span.
double GearChart::XIn(const QRectF& plot, double metres) const {
    return plot.left() + plot.width() * (std::log(metres) - logMin_) / logSpan_;
}

// With three rows in a height of 120, row 1 is centred 60 below the top.
double GearChart::RowCentre(const QRectF& plot, double row) const {
    return plot.top() + plot.height() / RowCount() * (row + 0.5);
}

// The compared rows follow all of the first setup's: with three rings above, compared row 0 is row
// 3 of the plot.
double GearChart::ComparedRowCentre(const QRectF& plot, int ring) const {
    return RowCentre(plot, static_cast<double>(rings_.size() + comparedRows_[ring]));
}

QPointF GearChart::MarkCentre(int ring, int mark) const {
    const QRectF plot = PlotArea();
    return {XIn(plot, rings_[ring].marks[mark].metres), RowCentre(plot, rows_[ring])};
}

QPointF GearChart::ComparedMarkCentre(int ring, int mark) const {
    const QRectF plot = PlotArea();
    return {XIn(plot, compared_[ring].marks[mark].metres), ComparedRowCentre(plot, ring)};
}

// With a line height of 16 and three rows this is 3 × 24 + 16 + 16 = 104. Comparing with two more
// rings makes it 5 × 24 + 32 + 20 = 172.
QSize GearChart::sizeHint() const {
    return {480, RowCount() * RowHeight() + fontMetrics().height() + 16 +
                     static_cast<int>(std::ceil(LegendHeight()))};
}

QSize GearChart::minimumSizeHint() const {
    return {240, sizeHint().height()};
}

void GearChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, ChartPaint::Screen);
}

// Draws the whole chart in the widget's coordinates, back to front: background, grid, rows with
// their marks, legend, selection, frame. On screen the marks are cached images; otherwise they are
// drawn as shapes and the selection is left out.
void GearChart::Paint(QPainter& painter, ChartPaint how) {
    // Lines and the frame run along the pixel grid, crisp without
    // antialiasing; only the marks are round, and they come antialiased.
    const QPalette& colours = palette();
    // The widget is declared opaque, so Qt clears nothing beforehand and old pixels would stay
    // wherever this did not paint.
    painter.fillRect(rect(), colours.color(QPalette::Base));

    const QRectF plot = PlotArea();
    // The colour groups are named outright: dimmed must come from the disabled group although the
    // widget is enabled.
    const QColor text = colours.color(QPalette::Active, QPalette::Text);
    const QColor dimmed = colours.color(QPalette::Disabled, QPalette::Text);
    const QColor grid = colours.color(QPalette::Mid);

    // Grid lines and the axis labels under them.
    painter.setFont(font());
    const double labelTop = plot.bottom() + 4;
    // Starting at 0 also leaves out a label that would begin left of the widget's edge.
    double labelEnd = 0;
    for (std::size_t i = 0; i < std::size(kTicks); ++i) {
        if (kTicks[i] < axisMin_ || kTicks[i] > axisMax_) {
            continue;
        }
        const double x = XOf(kTicks[i]);
        DrawHairline(painter, QLineF(x, plot.top(), x, plot.bottom()), grid);
        painter.setPen(text);
        // A label that would run into the one before it is left out; its line stays.
        const QStaticText& label = tickLabels_[i];
        const double left = x - label.size().width() / 2;
        if (left < labelEnd) {
            continue;
        }
        painter.drawStaticText(QPointF(left, labelTop), label);
        // Moves only when a label is drawn. If one ends at 100, the next must start at 104 or
        // later, and a skipped label does not hold back the one after it.
        labelEnd = left + label.size().width() + 4;
    }

    const double rowHeight = plot.height() / RowCount();
    // A quarter of the row, at most 5 pixels: rows of 16 give 4, rows of 24 give 5.
    const double markRadius = std::min(rowHeight / 4, 5.0);
    const bool onScreen = how == ChartPaint::Screen;
    const QPixmap& plainMark = Mark(0, text, markRadius);
    const QPixmap& dimmedMark = Mark(1, dimmed, markRadius);
    const QSizeF markSize = plainMark.deviceIndependentSize();
    // drawPixmap wants the top left corner, so the centre is shifted by half the image's logical
    // size, whatever the pixel ratio.
    const QPointF toCorner(-markSize.width() / 2, -markSize.height() / 2);
    for (int ring = 0; ring < rings_.size(); ++ring) {
        const double y = RowCentre(plot, rows_[ring]);
        painter.setPen(text);
        const QStaticText& label = ringLabels_[ring];
        painter.drawStaticText(
            QPointF(plot.left() - 8 - label.size().width(), y - label.size().height() / 2), label);
        // Drawn before the row's marks, so that they cover the line.
        DrawHairline(painter, QLineF(plot.left(), y, plot.right(), y), grid);
        for (int mark = 0; mark < rings_[ring].marks.size(); ++mark) {
            const bool crossChained = rings_[ring].marks[mark].crossChained;
            if (onScreen) {
                painter.drawPixmap(QPointF(XIn(plot, rings_[ring].marks[mark].metres), y) +
                                       toCorner,
                                   crossChained ? dimmedMark : plainMark);
                continue;
            }
            // A picture keeps each mark a disc of its own, sharp at any scale.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(crossChained ? dimmed : text);
            painter.drawEllipse(MarkCentre(ring, mark), markRadius, markRadius);
            // Switched off again after each mark, so that the lines of the next row stay crisp.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setBrush(Qt::NoBrush);
        }
    }
    if (!compared_.isEmpty()) {
        // The compared setup's rows, below a line that parts them from the first's.
        const double top = plot.top() + rowHeight * static_cast<double>(rings_.size());
        DrawHairline(painter, QLineF(plot.left(), top, plot.right(), top), text);
        const QPixmap& plainRing = Mark(2, text, markRadius);
        const QPixmap& dimmedRing = Mark(3, dimmed, markRadius);
        for (int ring = 0; ring < compared_.size(); ++ring) {
            const double y = ComparedRowCentre(plot, ring);
            painter.setPen(text);
            const QStaticText& label = comparedLabels_[ring];
            painter.drawStaticText(
                QPointF(plot.left() - 8 - label.size().width(), y - label.size().height() / 2),
                label);
            DrawHairline(painter, QLineF(plot.left(), y, plot.right(), y), grid);
            for (int mark = 0; mark < compared_[ring].marks.size(); ++mark) {
                const bool crossChained = compared_[ring].marks[mark].crossChained;
                if (onScreen) {
                    painter.drawPixmap(QPointF(XIn(plot, compared_[ring].marks[mark].metres), y) +
                                           toCorner,
                                       crossChained ? dimmedRing : plainRing);
                    continue;
                }
                painter.setRenderHint(QPainter::Antialiasing);
                DrawHollowMark(painter, ComparedMarkCentre(ring, mark),
                               crossChained ? dimmed : text, colours.color(QPalette::Base),
                               markRadius);
                painter.setRenderHint(QPainter::Antialiasing, false);
            }
        }
        PaintLegend(painter, text, markRadius);
    }
    // The table's selected gear, ringed in the palette's highlight.
    if (const auto selected = onScreen ? SelectedMark() : std::nullopt) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // With marks of radius 5 the circle has radius 8, and its pen of 2 covers 7 to 9: a gap of
        // 2 pixels sets it off from the disc.
        painter.drawEllipse(MarkCentre(selected->ring, selected->mark), markRadius + 3,
                            markRadius + 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    DrawHairFrame(painter, plot, grid);
}

void GearChart::PaintLegend(QPainter& painter, const QColor& text, double radius) {
    // Above the plot: a disc and the first setup's name, a ring and the second's.
    const double y = margins_.top() + LegendHeight() / 2 - 2;
    double x = PlotArea().left() + radius;
    for (int i = 0; i < 2; ++i) {
        painter.setRenderHint(QPainter::Antialiasing);
        if (i == 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(text);
            painter.drawEllipse(QPointF(x, y), radius, radius);
        } else {
            DrawHollowMark(painter, QPointF(x, y), text, palette().color(QPalette::Base), radius);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(text);
        const QStaticText& name = legend_[i];
        painter.drawStaticText(QPointF(x + radius + 6, y - name.size().height() / 2), name);
        // From one mark's centre to the next: past the name, then 24 pixels of space and the
        // radius of the second mark.
        x += radius + 6 + name.size().width() + 24 + radius;
    }
}

} // namespace table
