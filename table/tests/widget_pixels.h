// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QWidget;

// A widget as the screen gets it, at the screen's density.
QImage Render(QWidget& widget);

// The pixel that holds a point of the widget, in its logical coordinates.
QColor PixelAt(const QImage& image, QPointF logical);
