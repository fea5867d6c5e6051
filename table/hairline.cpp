// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/hairline.h"

#include <QColor>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace table {

void DrawHairline(QPainter& painter, const QLineF& line, const QColor& colour) {
    // Neither level nor upright, or both: a slanted line, or a point.
    const bool level = line.p1().y() == line.p2().y();
    const bool upright = line.p1().x() == line.p2().x();
    const bool raster =
        painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster;
    const QTransform& device = painter.deviceTransform();
    if (!raster || level == upright || device.type() > QTransform::TxScale ||
        painter.testRenderHint(QPainter::Antialiasing)) {
        painter.save();
        painter.setPen(QPen(colour, 0));
        painter.drawLine(line);
        painter.restore();
        return;
    }
    // The device pixels the stroke lights: the one holding each end, and
    // all those between them.
    const QPointF from = device.map(line.p1());
    const QPointF to = device.map(line.p2());
    const double left = std::floor(std::min(from.x(), to.x()));
    const double right = std::floor(std::max(from.x(), to.x()));
    const double top = std::floor(std::min(from.y(), to.y()));
    const double bottom = std::floor(std::max(from.y(), to.y()));
    const QRectF pixels(left, top, right - left + 1, bottom - top + 1);
    painter.fillRect(device.inverted().mapRect(pixels), colour);
}

void DrawHairFrame(QPainter& painter, const QRectF& frame, const QColor& colour) {
    DrawHairline(painter, QLineF(frame.topLeft(), frame.topRight()), colour);
    DrawHairline(painter, QLineF(frame.topRight(), frame.bottomRight()), colour);
    DrawHairline(painter, QLineF(frame.bottomLeft(), frame.bottomRight()), colour);
    DrawHairline(painter, QLineF(frame.topLeft(), frame.bottomLeft()), colour);
}

} // namespace table
