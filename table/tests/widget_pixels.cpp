// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tests/widget_pixels.h"

#include <QWidget>
#include <cmath>

// Draws a widget into an image that has the screen's real pixels and carries their ratio, which
// PixelAt then uses to find a logical point.
QImage Render(QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    widget.render(&image);
    return image;
}

QColor PixelAt(const QImage& image, QPointF logical) {
    const qreal ratio = image.devicePixelRatio();
    // At a ratio of 1.5, x = 3 gives 4.5, so column 4.
    return image.pixelColor(static_cast<int>(std::floor(logical.x() * ratio)),
                            static_cast<int>(std::floor(logical.y() * ratio)));
}
