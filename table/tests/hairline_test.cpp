// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hairline drawn as a fill lights exactly the pixels of the cosmetic line
// it stands for, at any density and position, and stays a line elsewhere.
#include "table/hairline.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

using namespace table;

namespace {

QImage Blank(double ratio) {
    QImage image(QSize(60, 60) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// A blank image at a density, with what draw paints on it.
template <typename Draw> QImage Drawn(double ratio, Draw draw) {
    QImage image = Blank(ratio);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

} // namespace

class HairlineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lights_the_pixels_of_a_cosmetic_line_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPointF>("offset");
        for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (const QPointF offset : {QPointF(0, 0), QPointF(3, 7)}) {
                QTest::addRow("ratio %g, moved by %g, %g", ratio, offset.x(), offset.y())
                    << ratio << offset;
            }
        }
    }
    void lights_the_pixels_of_a_cosmetic_line() {
        QFETCH(double, ratio);
        QFETCH(QPointF, offset);
        // Ends on whole, half and other fractions of a pixel, either way round.
        const double ends[] = {5.0, 5.3, 5.5, 5.75, 33.0, 33.4, 33.5, 33.9};
        const double across[] = {10.0, 10.2, 10.5, 10.6, 10.9, 11.0};
        for (const double at : across) {
            for (const double from : ends) {
                for (const double to : ends) {
                    if (from == to) {
                        continue; // a point, not a line
                    }
                    for (const bool upright : {true, false}) {
                        const QLineF line =
                            upright ? QLineF(at, from, at, to) : QLineF(from, at, to, at);
                        const QImage stroked = Drawn(ratio, [&](QPainter& painter) {
                            painter.translate(offset);
                            painter.setPen(QPen(Qt::black, 0));
                            painter.drawLine(line);
                        });
                        const QImage filled = Drawn(ratio, [&](QPainter& painter) {
                            painter.translate(offset);
                            DrawHairline(painter, line, Qt::black);
                        });
                        QVERIFY2(stroked == filled, qPrintable(QStringLiteral("%1, %2 to %3, %4")
                                                                   .arg(line.x1())
                                                                   .arg(line.y1())
                                                                   .arg(line.x2())
                                                                   .arg(line.y2())));
                    }
                }
            }
        }
    }

    void outlines_a_frame_as_a_cosmetic_pen_does() {
        for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (const QRectF frame : {QRectF(4, 6, 40, 30), QRectF(4.5, 6.25, 40.3, 30.6)}) {
                const QImage stroked = Drawn(ratio, [&](QPainter& painter) {
                    painter.setPen(QPen(Qt::black, 0));
                    painter.drawRect(frame);
                });
                const QImage filled = Drawn(
                    ratio, [&](QPainter& painter) { DrawHairFrame(painter, frame, Qt::black); });
                QVERIFY2(stroked == filled, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
            }
        }
    }

    // Printed or exported, the line is kept as a line, sharp at any scale.
    void stays_a_line_off_the_screen() {
        QPicture kept;
        {
            QPainter painter(&kept);
            DrawHairline(painter, QLineF(10, 5, 10, 30), Qt::black);
        }
        const QImage drawn = Drawn(1, [&](QPainter& painter) {
            painter.scale(2, 2);
            painter.drawPicture(0, 0, kept);
        });
        // Scaled twice, a fill one pixel wide would be two; the line stays one.
        QCOMPARE(qGray(drawn.pixel(20, 30)), 0);
        QCOMPARE(qGray(drawn.pixel(21, 30)), 255);
    }
};

QTEST_MAIN(HairlineTest)
#include "hairline_test.moc"
