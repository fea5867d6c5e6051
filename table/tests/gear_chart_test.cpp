// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on its own: a logarithmic axis, one row per ring, dimmed marks,
// drawn at the screen's density.
#include "table/gear_chart.h"
#include "table/language.h"
#include "table/tests/widget_pixels.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

using namespace table;

namespace {

// Two rings given smallest first, the reverse of the order their rows take. The developments come
// in doublings, 2 to 4 to 8 and 3 to 6, and each ring has one cross-chained mark: the last on the
// 34, the first on the 50. The tests address marks by these positions, so a change here moves what
// they look at.
QList<ChartRing> TwoRings() {
    return {
        {34, {{2.0, false}, {4.0, false}, {8.0, true}}},
        {50, {{3.0, true}, {6.0, false}}},
    };
}

} // namespace

// The tests ask the chart where things lie, through XOf() and MarkCentre(), and check the answers
// against each other or against the pixels of a rendered image, so they hold for other margins and
// row heights.
class GearChartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Its texts as the French program gives them, plural forms included.
    void initTestCase() { UseLanguage(Language::French); }

    void equal_ratios_of_development_lie_equal_distances_apart() {
        GearChart chart;
        chart.resize(500, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        QVERIFY(chart.AxisMin() < 2.0 && chart.AxisMax() > 8.0);
        // 2 to 4, 4 to 8 and 3 to 6 are all a factor of two, so a logarithmic axis gives the three
        // pairs one distance. A linear axis would make the second twice the first.
        const double first = chart.XOf(4.0) - chart.XOf(2.0);
        QVERIFY(first > 0);
        QCOMPARE(chart.XOf(8.0) - chart.XOf(4.0), first);
        QCOMPARE(chart.XOf(6.0) - chart.XOf(3.0), first);
        QVERIFY(chart.XOf(chart.AxisMin()) >= 0);
        QVERIFY(chart.XOf(chart.AxisMax()) <= chart.width());
    }

    void the_largest_ring_has_the_top_row_whatever_the_order_given() {
        GearChart chart;
        chart.resize(500, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        // Rings are numbered in the order given to SetRings(), not by row: ring 1 is the 50, and
        // its smaller y puts it on top.
        QVERIFY(chart.MarkCentre(1, 0).y() < chart.MarkCentre(0, 0).y());
        QCOMPARE(chart.MarkCentre(0, 0).y(), chart.MarkCentre(0, 2).y());
    }

    void marks_are_drawn_in_the_text_colour_and_cross_chained_ones_dimmed() {
        GearChart chart;
        QPalette palette = chart.palette();
        // The colours lie far apart, so that a pixel tells which palette role painted it.
        palette.setColor(QPalette::Active, QPalette::Text, QColor(10, 20, 30));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(150, 160, 170));
        palette.setColor(QPalette::Base, QColor(250, 250, 250));
        chart.setPalette(palette);
        chart.resize(500, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        const QImage image = Render(chart);
        // The image is in device pixels: at a ratio of 2, this chart 500 wide gives an image 1000
        // wide.
        QCOMPARE(image.width(), qRound(500 * chart.devicePixelRatioF()));
        const QList<ChartRing>& rings = chart.Rings();
        for (int ring = 0; ring < rings.size(); ++ring) {
            for (int mark = 0; mark < rings[ring].marks.size(); ++mark) {
                const QColor wanted = rings[ring].marks[mark].crossChained ? QColor(150, 160, 170)
                                                                           : QColor(10, 20, 30);
                QCOMPARE(PixelAt(image, chart.MarkCentre(ring, mark)), wanted);
            }
        }
        // Between two marks of a row lies the row's line, not a mark.
        const QPointF between = (chart.MarkCentre(0, 0) + chart.MarkCentre(0, 1)) / 2;
        // On this axis the midpoint of 2.0 and 4.0 stands for about 2.83, where the 34 has no
        // mark; the nearby 3.0 belongs to the other row.
        QVERIFY(PixelAt(image, between) != QColor(10, 20, 30));
    }

    void new_rings_take_their_rows_and_their_description_at_once() {
        GearChart chart;
        chart.resize(500, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        // Other teeth, as many rings and marks: the 50 is now the first ring.
        chart.SetRings({{50, {{2.0, false}, {4.0, false}, {8.0, true}}}, {34, {{3.0, true}}}});
        // The 34 goes from one mark to two, so the rows again hold three marks and two, as in
        // TwoRings(), with only the teeth exchanged.
        chart.SetRings(
            {{50, {{2.0, false}, {4.0, false}, {8.0, true}}}, {34, {{3.0, true}, {6.0, false}}}});
        QVERIFY(chart.MarkCentre(0, 0).y() < chart.MarkCentre(1, 0).y());
        QCOMPARE(chart.accessibleDescription(),
                 QStringLiteral("Plateau 50 : 3 braquets. Plateau 34 : 2 braquets."));
        // The same teeth with one mark fewer.
        chart.SetRings({{50, {{2.0, false}, {4.0, false}}}, {34, {{3.0, true}, {6.0, false}}}});
        // Only a count differs from the call before, so a description renewed on new teeth alone
        // would still say 3 braquets.
        QCOMPARE(chart.accessibleDescription(),
                 QStringLiteral("Plateau 50 : 2 braquets. Plateau 34 : 2 braquets."));
    }

    void a_taller_chart_for_three_rings_and_one_for_none() {
        GearChart chart;
        chart.SetRings(TwoRings());
        const int two = chart.sizeHint().height();
        chart.SetRings({{50, {{5.0, false}}}, {39, {{4.0, false}}}, {30, {{3.0, false}}}});
        QVERIFY(chart.sizeHint().height() > two);
        // Without rings there is no development to take a range from, yet the axis must keep two
        // distinct ends.
        chart.SetRings({});
        chart.resize(300, chart.sizeHint().height());
        QVERIFY(!Render(chart).isNull()); // nothing to draw, and no division by zero
        QVERIFY(chart.AxisMax() > chart.AxisMin());
    }

    void a_compared_setup_takes_rows_below_with_hollow_marks_and_a_legend() {
        GearChart chart;
        QPalette palette = chart.palette();
        palette.setColor(QPalette::Active, QPalette::Text, QColor(10, 20, 30));
        palette.setColor(QPalette::Base, QColor(250, 250, 250));
        chart.setPalette(palette);
        chart.SetRings(TwoRings());
        const int alone = chart.sizeHint().height();
        // 1.5 and 9.0 lie outside the 2.0 to 8.0 of the main rings, so the axis has to widen at
        // both ends. The last name is the compared setup's, the one the description gives.
        chart.SetComparedRings({{46, {{1.5, false}, {9.0, false}}}}, QStringLiteral("Route"),
                               QStringLiteral("Gravel"));
        QVERIFY(chart.sizeHint().height() > alone); // a row and the legend
        // The height is asked for again because the comparison has raised the size hint.
        chart.resize(500, chart.sizeHint().height());
        QVERIFY(chart.AxisMin() < 1.5 && chart.AxisMax() > 9.0); // both setups on one axis
        const QPointF hollow = chart.ComparedMarkCentre(0, 0);
        QVERIFY(hollow.y() > chart.MarkCentre(0, 0).y() && hollow.y() > chart.MarkCentre(1, 0).y());
        QCOMPARE(chart.ComparedMarkCentre(0, 1).y(), hollow.y());
        QCOMPARE(chart.ComparedMarkCentre(0, 1).x() - hollow.x(), chart.XOf(9.0) - chart.XOf(1.5));

        const QImage image = Render(chart);
        QCOMPARE(PixelAt(image, chart.MarkCentre(0, 0)), QColor(10, 20, 30)); // still a disc
        QCOMPARE(PixelAt(image, hollow), QColor(250, 250, 250));              // a ring: open
        // Rows this tall give marks of 5 px; the ring is the outer 1.5 px.
        QVERIFY2(qGray(PixelAt(image, hollow + QPointF(4.25, 0)).rgb()) < 128,
                 "no ring around the compared mark");
        QCOMPARE(chart.accessibleDescription(),
                 QStringLiteral("Plateau 34 : 3 braquets. Plateau 50 : 2 braquets. "
                                "Comparaison avec Gravel : Plateau 46 : 2 braquets."));

        // An empty list ends the comparison: its row, the legend and its part of the description
        // all go.
        chart.SetComparedRings({}, {}, {});
        QCOMPARE(chart.sizeHint().height(), alone);
        QCOMPARE(chart.accessibleDescription(),
                 QStringLiteral("Plateau 34 : 3 braquets. Plateau 50 : 2 braquets."));
    }
};

QTEST_MAIN(GearChartTest)
#include "gear_chart_test.moc"
