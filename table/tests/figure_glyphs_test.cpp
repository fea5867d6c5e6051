// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures placed from their signs' glyphs are the figures a text layout
// draws, pixel for pixel; any other text is left to the layout.
#include "table/figure_glyphs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTest>

using namespace table;

namespace {

const QStringList kFigures = {
    QStringLiteral("9,60"),      QStringLiteral("10.40"),   QStringLiteral("-14,2 %"),
    QStringLiteral("+0.1%"),     QStringLiteral("37,42 ≈"), QStringLiteral("1 234,56"),
    QStringLiteral("50 × 20"),   QStringLiteral("0"),       QStringLiteral("(3/4)"),
    QStringLiteral("−7\u202F%"), QStringLiteral("88:11"),   QStringLiteral("100,0 \u00A0"),
};

QFont Bold() {
    QFont bold;
    bold.setBold(true);
    return bold;
}

// A text drawn at `at`, its top left corner, through a laid-out text or
// through its placed glyphs, at the screen's density.
QImage Drawn(const QString& text, const QFont& font, QPointF at, bool placed) {
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(QSize(160, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    if (placed) {
        const std::optional<PlacedFigure> figure = FigureGlyphs(font).Place(text);
        painter.drawGlyphRun(at + QPointF(0, figure->ascent), figure->glyphs);
    } else {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        painter.drawStaticText(at, laidOut);
    }
    return image;
}

} // namespace

class FigureGlyphsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_figure_is_placed_as_the_layout_sets_it_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("regular") << QFont();
        QTest::newRow("bold") << Bold();
    }
    // Same pixels and the same size as the laid-out text, at whole and at
    // fractional positions; and the figures of the tables are all placed,
    // or the table would pay for laying each out.
    void a_figure_is_placed_as_the_layout_sets_it() {
        QFETCH(QFont, font);
        const FigureGlyphs glyphs(font);
        int placed = 0;
        for (const QString& text : kFigures) {
            const std::optional<PlacedFigure> figure = glyphs.Place(text);
            if (!figure) {
                continue;
            }
            ++placed;
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
            QCOMPARE(figure->size, laidOut.size());
            for (const QPointF at : {QPointF(3, 4), QPointF(7.25, 5.5), QPointF(11.5, 3.75)}) {
                QVERIFY2(Drawn(text, font, at, true) == Drawn(text, font, at, false),
                         qPrintable(text));
            }
        }
        for (const char* common : {"9,60", "10.40", "-14,2 %", "37,42 ≈", "50 × 20"}) {
            QVERIFY2(glyphs.Place(QString::fromUtf8(common)), common);
        }
        QVERIFY(placed >= 5);
    }

    // Letters shape, other scripts run in their own direction, and an empty
    // text has nothing to place: all left to the layout.
    void any_other_text_is_left_to_the_layout() {
        const FigureGlyphs glyphs{QFont()};
        for (const QString& text : {QStringLiteral("vitesse 3"), QStringLiteral("50 x 20"),
                                    QStringLiteral("١٢٣"), QStringLiteral("12\u05D0"), QString()}) {
            QVERIFY2(!glyphs.Place(text), qPrintable(text));
        }
    }
};

QTEST_MAIN(FigureGlyphsTest)
#include "figure_glyphs_test.moc"
