#include "table/gear_chart.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

// Axis labels at these developments, in metres, whenever they fall inside the axis.
constexpr double kTicks[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20};

} // namespace

GearChart::GearChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Graphique des développements"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    LayOutTexts();
}

void GearChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        LayOutTexts();
    }
    QWidget::changeEvent(event);
}

void GearChart::LayOutTexts() {
    const QFontMetrics metrics = fontMetrics();
    margins_ = QMarginsF(metrics.horizontalAdvance(QStringLiteral("000 ")) + 8, 4,
                         metrics.horizontalAdvance(QStringLiteral("00 m")) / 2.0 + 4,
                         metrics.height() + 8);
    tickLabels_.clear();
    for (const double tick : kTicks) {
        tickLabels_.append(QStaticText(QLocale().toString(tick) + QStringLiteral(" m")));
        tickLabels_.back().prepare(QTransform(), font());
    }
    ringLabels_.clear();
    for (const ChartRing& ring : std::as_const(rings_)) {
        ringLabels_.append(QStaticText(QString::number(ring.teeth)));
        ringLabels_.back().prepare(QTransform(), font());
    }
}

void GearChart::SetRings(QList<ChartRing> rings) {
    rings_ = std::move(rings);
    double low = 0;
    double high = 0;
    for (const ChartRing& ring : std::as_const(rings_)) {
        for (const ChartMark& mark : ring.marks) {
            low = low == 0 ? mark.metres : std::min(low, mark.metres);
            high = std::max(high, mark.metres);
        }
    }
    if (low <= 0) {
        low = 1;
        high = 10;
    }
    // 4 % of room on each side keeps the end marks off the frame.
    axisMin_ = std::floor(low / 1.04 * 10) / 10;
    axisMax_ = std::ceil(high * 1.04 * 10) / 10;
    axisMin_ = std::max(axisMin_, 0.1);
    if (axisMax_ <= axisMin_) {
        axisMax_ = axisMin_ + 0.1;
    }
    rows_.clear();
    for (const ChartRing& ring : std::as_const(rings_)) {
        rows_.append(static_cast<int>(
            std::count_if(rings_.cbegin(), rings_.cend(),
                          [&](const ChartRing& other) { return other.teeth > ring.teeth; })));
    }
    LayOutTexts();
    QString description;
    for (const ChartRing& ring : std::as_const(rings_)) {
        description +=
            QStringLiteral("Plateau %1 : %2 braquets. ").arg(ring.teeth).arg(ring.marks.size());
    }
    setAccessibleDescription(description.trimmed());
    updateGeometry();
    update();
}

int GearChart::RowHeight() const {
    return fontMetrics().height() + 8;
}

QRectF GearChart::PlotArea() const {
    return QRectF(rect()).marginsRemoved(margins_);
}

double GearChart::XOf(double metres) const {
    const QRectF plot = PlotArea();
    const double span = std::log(axisMax_) - std::log(axisMin_);
    return plot.left() + plot.width() * (std::log(metres) - std::log(axisMin_)) / span;
}

QPointF GearChart::MarkCentre(int ring, int mark) const {
    const QRectF plot = PlotArea();
    const double rowHeight = plot.height() / std::max<qsizetype>(1, rings_.size());
    return {XOf(rings_[ring].marks[mark].metres), plot.top() + rowHeight * (rows_[ring] + 0.5)};
}

QSize GearChart::sizeHint() const {
    const int rows = std::max<int>(1, rings_.size());
    return {480, rows * RowHeight() + fontMetrics().height() + 16};
}

QSize GearChart::minimumSizeHint() const {
    return {240, sizeHint().height()};
}

void GearChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));

    const QRectF plot = PlotArea();
    const QColor text = colours.color(QPalette::Active, QPalette::Text);
    const QColor dimmed = colours.color(QPalette::Disabled, QPalette::Text);
    const QColor grid = colours.color(QPalette::Mid);

    // Grid lines and the axis labels under them.
    painter.setFont(font());
    const double labelTop = plot.bottom() + 4;
    double labelEnd = 0;
    for (std::size_t i = 0; i < std::size(kTicks); ++i) {
        if (kTicks[i] < axisMin_ || kTicks[i] > axisMax_) {
            continue;
        }
        const double x = XOf(kTicks[i]);
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(text);
        // A label that would run into the one before it is left out; its line stays.
        const QStaticText& label = tickLabels_[i];
        const double left = x - label.size().width() / 2;
        if (left < labelEnd) {
            continue;
        }
        painter.drawStaticText(QPointF(left, labelTop), label);
        labelEnd = left + label.size().width() + 4;
    }

    const double rowHeight = plot.height() / std::max<qsizetype>(1, rings_.size());
    const double markRadius = std::min(rowHeight / 4, 5.0);
    for (int ring = 0; ring < rings_.size(); ++ring) {
        const double y = plot.top() + rowHeight * (rows_[ring] + 0.5);
        painter.setPen(text);
        const QStaticText& label = ringLabels_[ring];
        painter.drawStaticText(
            QPointF(plot.left() - 8 - label.size().width(), y - label.size().height() / 2), label);
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        for (int mark = 0; mark < rings_[ring].marks.size(); ++mark) {
            const QColor colour = rings_[ring].marks[mark].crossChained ? dimmed : text;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(MarkCentre(ring, mark), markRadius, markRadius);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(grid, 0));
    painter.drawRect(plot);
}
