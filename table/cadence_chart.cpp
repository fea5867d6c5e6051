// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/cadence_chart.h"

#include "table/hairline.h"
#include "table/language.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <string>

namespace table {
namespace {

constexpr int kCadenceStep = 20; // rpm between the cadence axis's ticks
// Speed ticks: the first step that keeps the axis to this many of them.
constexpr int kSpeedSteps[] = {1, 2, 5, 10, 20, 50};
constexpr int kMostSpeedTicks = 8;
// km/h at one rpm on one metre of development: 60 min an hour, 1000 m a km.
constexpr double kKmhPerRpmMetre = 0.06;

} // namespace

QString TenthsFigure(int tenths) {
    return LocalFigure(std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10));
}

CadenceChart::CadenceChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Graphique des vitesses selon la cadence"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Paint fills the whole widget: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LayOut();
}

void CadenceChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        LayOut();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        gearLines_ = QPixmap();
    }
    QWidget::changeEvent(event);
}

void CadenceChart::SetPlot(CadencePlot plot) {
    if (plot == plot_) {
        return;
    }
    plot_ = std::move(plot);
    gearLines_ = QPixmap();
    LayOut();
    update();
}

void CadenceChart::SetSelectionModel(QItemSelectionModel* selection) {
    if (selection_ != nullptr) {
        disconnect(selection_, nullptr, this, nullptr);
    }
    selection_ = selection;
    if (selection_ != nullptr) {
        connect(selection_, &QItemSelectionModel::currentChanged, this, [this] { update(); });
        connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] { update(); });
    }
    update();
}

std::optional<int> CadenceChart::SelectedLine() const {
    if (selection_ == nullptr) {
        return std::nullopt;
    }
    const QModelIndex current = selection_->currentIndex();
    const auto rings = plot_.rings.size();
    if (!current.isValid() || !selection_->isSelected(current) || current.column() >= rings) {
        return std::nullopt;
    }
    const qsizetype line = current.row() * rings + current.column();
    if (line >= plot_.lines.size()) {
        return std::nullopt;
    }
    return static_cast<int>(line);
}

void CadenceChart::LayOut() {
    cadenceMax_ = std::max(120, (plot_.bandMax + kCadenceStep + kCadenceStep - 1) / kCadenceStep *
                                    kCadenceStep);
    double top = 0;
    for (const CadenceLine& line : std::as_const(plot_.lines)) {
        top = std::max(top, line.metres * cadenceMax_ * kKmhPerRpmMetre);
    }
    if (plot_.targetTenthsKmh) {
        top = std::max(top, *plot_.targetTenthsKmh / 10.0);
    }
    // A little room above the highest line and the target, so that neither
    // lies on the frame; an axis to 5 km/h when there is nothing to draw.
    top = top > 0 ? top * 1.02 : 5.0;
    speedStep_ = kSpeedSteps[std::size(kSpeedSteps) - 1];
    for (const int step : kSpeedSteps) {
        if (std::ceil(top / step) <= kMostSpeedTicks) {
            speedStep_ = step;
            break;
        }
    }
    speedMax_ = static_cast<int>(std::ceil(top / speedStep_)) * speedStep_;

    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    margins_ =
        QMarginsF(line + 6 + metrics.horizontalAdvance(QStringLiteral("000")) + 6, line / 2 + 4,
                  metrics.horizontalAdvance(QStringLiteral("000")) / 2 + 4, line + 4 + line + 6);
    setAccessibleDescription(Describe());
}

QString CadenceChart::Describe() const {
    QString text = tr("Une droite par braquet, %n braquet(s), de la vitesse selon la cadence ; "
                      "plage de cadence de %1 à %2 tr/min.",
                      nullptr, static_cast<int>(plot_.lines.size()))
                       .arg(plot_.bandMin)
                       .arg(plot_.bandMax);
    text += u' ';
    text += plot_.targetTenthsKmh
                ? tr("Vitesse cible : %1 km/h.").arg(TenthsFigure(*plot_.targetTenthsKmh))
                : tr("Pas de vitesse cible.");
    return text;
}

QRectF CadenceChart::PlotArea() const {
    return QRectF(rect()).marginsRemoved(margins_);
}

double CadenceChart::XOf(double rpm) const {
    const QRectF plot = PlotArea();
    return plot.left() + plot.width() * rpm / cadenceMax_;
}

double CadenceChart::YOf(double kmh) const {
    const QRectF plot = PlotArea();
    return plot.bottom() - plot.height() * kmh / speedMax_;
}

QPointF CadenceChart::LineEnd(int line) const {
    const double metres = plot_.lines[line].metres;
    return {XOf(cadenceMax_), YOf(metres * cadenceMax_ * kKmhPerRpmMetre)};
}

QRectF CadenceChart::BandRect() const {
    const QRectF plot = PlotArea();
    return QRectF(QPointF(XOf(plot_.bandMin), plot.top()),
                  QPointF(XOf(plot_.bandMax), plot.bottom()));
}

Qt::PenStyle CadenceChart::RingStyle(int ring) const {
    const int teeth = plot_.rings.value(ring);
    const auto larger = std::count_if(plot_.rings.cbegin(), plot_.rings.cend(),
                                      [teeth](int other) { return other > teeth; });
    constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    return kStyles[std::min<qsizetype>(larger, std::size(kStyles) - 1)];
}

QPen CadenceChart::GearPen(const QColor& colour, int ring) const {
    return QPen(colour, 0, RingStyle(ring));
}

QSize CadenceChart::sizeHint() const {
    return {480, 12 * fontMetrics().height()};
}

QSize CadenceChart::minimumSizeHint() const {
    return {240, 8 * fontMetrics().height()};
}

void CadenceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

const QPixmap& CadenceChart::GearLines(const QRect& pixels, qreal ratio) {
    if (!gearLines_.isNull() && gearLines_.devicePixelRatio() == ratio && gearLinesAt_ == pixels) {
        return gearLines_;
    }
    gearLinesAt_ = pixels;
    gearLines_ = QPixmap(pixels.size());
    gearLines_.setDevicePixelRatio(ratio);
    gearLines_.fill(Qt::transparent);
    QPainter painter(&gearLines_);
    // Whole device pixels off, so that every line falls on the pixels it
    // would take drawn straight on the chart.
    painter.translate(-QPointF(pixels.topLeft()) / ratio);
    const QRectF plot = PlotArea();
    painter.setClipRect(plot);
    const QColor text = palette().color(QPalette::Active, QPalette::Text);
    const QColor dimmed = palette().color(QPalette::Disabled, QPalette::Text);
    const QPointF origin(XOf(0), YOf(0));
    // The gears, one pen per chainring and mark, each drawn in one call. A
    // hairline takes the rasteriser's fast path, which a wide or antialiased
    // dashed pen never does, and straight lines need no smoothing. Many gears
    // of a hub end on the same device pixel: snapped to it, they are the
    // same line, drawn once.
    for (int ring = 0; ring < plot_.rings.size(); ++ring) {
        for (const bool crossChained : {false, true}) {
            QList<QLineF> lines;
            QSet<qint64> ends;
            for (int i = 0; i < plot_.lines.size(); ++i) {
                const CadenceLine& line = plot_.lines[i];
                if (line.ring != ring || line.crossChained != crossChained) {
                    continue;
                }
                const QPointF end = LineEnd(i);
                const qint64 pixel = qRound64(end.y() * ratio);
                if (!ends.contains(pixel)) {
                    ends.insert(pixel);
                    lines.append(QLineF(origin, QPointF(end.x(), pixel / ratio)));
                }
            }
            if (lines.isEmpty()) {
                continue;
            }
            painter.setPen(GearPen(crossChained ? dimmed : text, ring));
            painter.drawLines(lines);
        }
    }
    return gearLines_;
}

void CadenceChart::Paint(QPainter& painter) {
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setFont(font());
    const QRectF plot = PlotArea();
    const QColor text = colours.color(QPalette::Active, QPalette::Text);
    const QColor mid = colours.color(QPalette::Mid);
    const QFontMetricsF metrics(font());

    // The band: a tint and a hatch, which a black and white print keeps.
    const QRectF band = BandRect();
    painter.fillRect(band, colours.color(QPalette::AlternateBase));
    painter.fillRect(band, QBrush(mid, Qt::BDiagPattern));

    // The grid, the ticks' figures and the axes' names.
    const QLocale locale;
    double labelEnd = plot.left() - metrics.horizontalAdvance(QStringLiteral("0"));
    for (int rpm = 0; rpm <= cadenceMax_; rpm += kCadenceStep) {
        const double x = XOf(rpm);
        DrawHairline(painter, QLineF(x, plot.top(), x, plot.bottom()), mid);
        const QString figure = locale.toString(rpm);
        const double width = metrics.horizontalAdvance(figure);
        if (x - width / 2 < labelEnd) {
            continue; // it would run into the one before; its line stays
        }
        painter.setPen(text);
        painter.drawText(QPointF(x - width / 2, plot.bottom() + 4 + metrics.ascent()), figure);
        labelEnd = x + width / 2 + 4;
    }
    for (int kmh = 0; kmh <= speedMax_; kmh += speedStep_) {
        const double y = YOf(kmh);
        DrawHairline(painter, QLineF(plot.left(), y, plot.right(), y), mid);
        const QString figure = locale.toString(kmh);
        painter.setPen(text);
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(figure),
                                 y - metrics.height() / 2 + metrics.ascent()),
                         figure);
    }
    painter.setPen(text);
    const QString cadenceName = tr("Cadence (tr/min)");
    painter.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(cadenceName) / 2,
                             plot.bottom() + 4 + metrics.height() + 2 + metrics.ascent()),
                     cadenceName);
    const QString speedName = tr("Vitesse (km/h)");
    painter.save();
    painter.translate(2 + metrics.ascent(),
                      plot.center().y() + metrics.horizontalAdvance(speedName) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), speedName);
    painter.restore();

    // The band's cadences at its top, where the lines are sparse.
    const QString bandText = tr("%1–%2 tr/min").arg(plot_.bandMin).arg(plot_.bandMax);
    if (metrics.horizontalAdvance(bandText) + 4 <= band.width()) {
        const QRectF box(band.left(), band.top() + 2, band.width(), metrics.height());
        painter.fillRect(box.adjusted(1, 0, -1, 0), colours.color(QPalette::Base));
        painter.drawText(box, Qt::AlignCenter, bandText);
    }

    // The gears, drawn once for the plot as it is: a repaint, such as a
    // gear chosen in the table, copies them.
    painter.setClipRect(plot);
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    const QPointF origin(XOf(0), YOf(0));
    const QRect pixels = QRectF(plot.topLeft() * ratio, plot.size() * ratio).toAlignedRect();
    painter.drawPixmap(QPointF(pixels.topLeft()) / ratio, GearLines(pixels, ratio));

    // The selected gear over the others, as wide as the target speed's line
    // is not, in its ring's style so that the key still names it.
    if (const auto selected = SelectedLine()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen = GearPen(colours.color(QPalette::Highlight), plot_.lines[*selected].ring);
        pen.setWidthF(2);
        painter.setPen(pen);
        painter.drawLine(origin, LineEnd(*selected));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    // The key, top left, where lines through the origin never reach high.
    QList<int> order;
    for (int ring = 0; ring < plot_.rings.size(); ++ring) {
        order.append(ring);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return plot_.rings[a] > plot_.rings[b]; });
    const double sample = 3 * metrics.height();
    double keyWidth = 0;
    for (const int ring : std::as_const(order)) {
        keyWidth =
            std::max(keyWidth, metrics.horizontalAdvance(tr("Plateau %1").arg(plot_.rings[ring])));
    }
    const QRectF key(plot.left() + 6, plot.top() + 6, sample + 18 + keyWidth,
                     order.size() * metrics.height() + 8);

    // The target speed, across the whole plot, thicker than any gear; its
    // figure above it, beside the key, or below it near the top.
    painter.setRenderHint(QPainter::Antialiasing);
    if (plot_.targetTenthsKmh) {
        const double y = YOf(*plot_.targetTenthsKmh / 10.0);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QString target =
            tr("Vitesse cible : %1 km/h").arg(TenthsFigure(*plot_.targetTenthsKmh));
        const double above = y - 3 - metrics.height();
        const QRectF box(order.isEmpty() ? plot.left() + 6 : key.right() + 8,
                         above < plot.top() ? y + 3 : above, metrics.horizontalAdvance(target) + 6,
                         metrics.height());
        painter.fillRect(box, colours.color(QPalette::Base));
        painter.setPen(text);
        painter.drawText(box, Qt::AlignCenter, target);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (!order.isEmpty()) {
        painter.fillRect(key, colours.color(QPalette::Base));
        DrawHairFrame(painter, key, mid);
        for (int i = 0; i < order.size(); ++i) {
            const double y = key.top() + 4 + (i + 0.5) * metrics.height();
            painter.setPen(GearPen(text, order[i]));
            painter.drawLine(QPointF(key.left() + 6, y), QPointF(key.left() + 6 + sample, y));
            painter.setPen(text);
            painter.drawText(
                QPointF(key.left() + 12 + sample, y - metrics.height() / 2 + metrics.ascent()),
                tr("Plateau %1").arg(plot_.rings[order[i]]));
        }
    }
    painter.setClipping(false);
    DrawHairFrame(painter, plot, mid);
}

} // namespace table
