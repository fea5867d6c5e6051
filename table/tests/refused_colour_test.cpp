// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The refused field's red against bases from white to black: the WCAG
// ratios worked by hand, and the red kept readable on each.
#include "table/refused_colour.h"

#include <QTest>

class RefusedColourTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_contrast_ratio_is_wcags() {
        QCOMPARE(table::ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(table::ContrastRatio(Qt::white, Qt::white), 1.0);
        // Luminances 0.1218 and 0.1845: 1.05 ÷ 0.1718 and 1.05 ÷ 0.2345.
        QVERIFY(qAbs(table::ContrastRatio(QColor(0xc0, 0x1c, 0x28), Qt::white) - 6.11) < 0.01);
        QVERIFY(qAbs(table::ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
    }

    void the_red_reads_on_any_base_data() {
        QTest::addColumn<QColor>("base");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("light grey") << QColor(0xf0, 0xf0, 0xf0);
        QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77);
        QTest::newRow("a grey as light as the red") << QColor(0x62, 0x62, 0x62);
        QTest::newRow("dark grey") << QColor(0x3d, 0x3d, 0x3d);
        QTest::newRow("dark blue") << QColor(0x1e, 0x22, 0x33);
        QTest::newRow("black") << QColor(Qt::black);
    }
    void the_red_reads_on_any_base() {
        QFETCH(QColor, base);
        const QColor red = table::RefusedTextColour(base);
        QVERIFY2(table::ContrastRatio(red, base) >= 4.5, qPrintable(red.name()));
        // Still a red: on a grey as light as itself, a pale or a deep one.
        QVERIFY2(red.red() > red.green() && red.red() > red.blue(), qPrintable(red.name()));
    }

    void a_light_base_keeps_the_usual_red() {
        QCOMPARE(table::RefusedTextColour(Qt::white), QColor(0xc0, 0x1c, 0x28));
    }
};

QTEST_GUILESS_MAIN(RefusedColourTest)
#include "refused_colour_test.moc"
