// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/chart_export.h"

#include "table/gear_chart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace table {
namespace {

// Turns the chart into the bytes of a picture file, held in memory. ChartFormatOf picks a format
// from a file name's suffix, and ChartPicture hands the chart to the writer for that format. Both
// writers run the same GearChart::Paint in Picture mode, one on an SVG generator and one on an
// image, and give nothing when a step they check fails.
std::optional<QByteArray> Svg(GearChart& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(chart.size());
    generator.setViewBox(QRect(QPoint(), chart.size()));
    // Points become the same user units as on screen, where the chart was laid out.
    generator.setResolution(chart.logicalDpiX());
    generator.setTitle(chart.accessibleName());
    generator.setDescription(chart.accessibleDescription());
    QPainter painter;
    if (!painter.begin(&generator)) {
        return std::nullopt;
    }
    chart.Paint(painter, ChartPaint::Picture);
    // The generator writes its document to the buffer when painting ends, so the bytes are
    // complete only after end().
    if (!painter.end() || bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> Png(GearChart& chart) {
    const qreal ratio = chart.devicePixelRatioF();
    // In device pixels: at a ratio of 2, an 800 × 500 chart gets a 1600 × 1000 image.
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return std::nullopt;
    }
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image)) {
        return std::nullopt;
    }
    chart.Paint(painter, ChartPaint::Picture);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<ChartFormat> ChartFormatOf(const QString& fileName) {
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return ChartFormat::Svg;
    }
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return ChartFormat::Png;
    }
    return std::nullopt;
}

std::optional<QByteArray> ChartPicture(GearChart& chart, ChartFormat format) {
    return format == ChartFormat::Svg ? Svg(chart) : Png(chart);
}

} // namespace table
