// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>

class QColor;
class QPainter;

namespace table {

// A line one device pixel wide, level or upright, lighting the pixels that
// a cosmetic pen without antialiasing lights: on a raster device as a fill,
// since the raster engine strokes such a pen pixel by pixel, at a cost that
// for a chart's long grid lines outweighed all its marks; on any other
// device (SVG, PDF, print) as the line itself, a hairline at any scale.
void DrawHairline(QPainter& painter, const QLineF& line, const QColor& colour);

// The outline of a rectangle in such lines, as a cosmetic pen draws it.
void DrawHairFrame(QPainter& painter, const QRectF& frame, const QColor& colour);

} // namespace table
