// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cadence chart on plain values: its axes, where a gear's line ends and
// where the band lies, and what it paints in the palette it is given.
#include "table/cadence_chart.h"
#include "table/language.h"
#include "table/tests/widget_pixels.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QPalette>
#include <QStandardItemModel>
#include <QTest>
#include <QtMath>
#include <cmath>
#include <utility>

using namespace table;

namespace {

// Whether a square of the image around a point holds a pixel of that colour.
bool Holds(const QImage& image, QPointF logical, const QColor& colour, int half = 4) {
    const qreal ratio = image.devicePixelRatio();
    const int cx = qRound(logical.x() * ratio);
    const int cy = qRound(logical.y() * ratio);
    const int reach = qRound(half * ratio);
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (image.valid(x, y) && image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// A dark theme's colours, none of them Qt's defaults.
QPalette Dark() {
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(20, 22, 24));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 60));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Mid, QColor(90, 90, 90));
    palette.setColor(QPalette::Highlight, QColor(40, 160, 250));
    return palette;
}

} // namespace

class CadenceChartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseLanguage(Language::French); }

    void the_axes_hold_the_band_every_line_and_the_target_data() {
        QTest::addColumn<int>("bandMax");
        QTest::addColumn<QList<double>>("metres");
        QTest::addColumn<int>("target"); // tenths of km/h, 0 for none
        QTest::addColumn<int>("cadenceMax");
        QTest::addColumn<int>("speedStep");
        QTest::addColumn<int>("speedMax");
        // At 120 rpm, 10 m go 72 km/h: 2 % over, eight ticks of 10.
        QTest::newRow("road") << 100 << QList<double>{5, 10} << 0 << 120 << 10 << 80;
        // 20 rpm past the band's top, to a whole tick: 125 → 140; 84 km/h.
        QTest::newRow("high band") << 105 << QList<double>{10} << 0 << 140 << 20 << 100;
        // The target above every line: 99.9 km/h and 2 %.
        QTest::newRow("fast target") << 100 << QList<double>{2} << 999 << 120 << 20 << 120;
        QTest::newRow("slow gears") << 100 << QList<double>{0.5} << 30 << 120 << 1 << 4;
        QTest::newRow("nothing") << 90 << QList<double>{} << 0 << 120 << 1 << 5;
        QTest::newRow("band top 200") << 200 << QList<double>{1} << 0 << 220 << 2 << 14;
    }
    void the_axes_hold_the_band_every_line_and_the_target() {
        QFETCH(int, bandMax);
        QFETCH(QList<double>, metres);
        QFETCH(int, target);
        CadencePlot plot;
        plot.rings = {40};
        for (const double m : metres) {
            plot.lines.append({m, 0, false});
        }
        plot.bandMin = 60;
        plot.bandMax = bandMax;
        if (target > 0) {
            plot.targetTenthsKmh = target;
        }
        CadenceChart chart;
        chart.SetPlot(plot);
        QTEST(chart.CadenceMax(), "cadenceMax");
        QTEST(chart.SpeedStep(), "speedStep");
        QTEST(chart.SpeedMax(), "speedMax");
    }

    void a_line_ends_at_its_speed_at_the_largest_cadence_and_the_band_spans_the_plot() {
        CadenceChart chart;
        chart.resize(600, 300);
        chart.SetPlot({{50, 34}, {{5, 1, false}, {10, 0, false}}, 80, 100, std::nullopt});
        const QRectF plot = chart.PlotArea();
        QVERIFY(plot.width() > 300 && plot.height() > 150);
        QVERIFY(QRectF(chart.rect()).contains(plot));
        // 120 rpm on an axis of 0..80 km/h: 36 and 72 km/h.
        QCOMPARE(chart.LineEnd(0), QPointF(plot.right(), plot.bottom() - plot.height() * 36 / 80));
        QCOMPARE(chart.LineEnd(1), QPointF(plot.right(), plot.bottom() - plot.height() * 72 / 80));
        QCOMPARE(chart.XOf(0), plot.left());
        QCOMPARE(chart.YOf(0), plot.bottom());
        const QRectF band = chart.BandRect();
        QCOMPARE(band.left(), plot.left() + plot.width() * 80 / 120);
        QCOMPARE(band.right(), plot.left() + plot.width() * 100 / 120);
        QCOMPARE(band.top(), plot.top());
        QCOMPARE(band.bottom(), plot.bottom());
        // A resize moves them with the plot.
        chart.resize(400, 200);
        QCOMPARE(chart.LineEnd(1).x(), chart.PlotArea().right());
        QVERIFY(chart.BandRect().width() < band.width());
    }

    // The band tinted and hatched, gear lines in the text colour or dimmed,
    // the target in the highlight: all from the palette, here a dark one.
    void paints_the_band_the_lines_and_the_target_in_the_palettes_colours() {
        CadenceChart chart;
        const QPalette dark = Dark();
        chart.setPalette(dark);
        chart.resize(800, 400);
        // 0.5 m at 120 rpm is 3.6 km/h, on an axis to 4; 0.25 m, cross-chained, 1.8.
        chart.SetPlot({{44}, {{0.5, 0, false}, {0.25, 0, true}}, 80, 100, std::optional<int>(30)});
        QCOMPARE(chart.SpeedMax(), 4);
        const QImage image = Render(chart);
        QCOMPARE(image.width(), qRound(800 * chart.devicePixelRatioF()));
        const QRectF band = chart.BandRect();
        const QColor base = dark.color(QPalette::Base);
        // Inside the band, above the lines and below the target: tint and hatch.
        const QPointF inBand(band.center().x(), chart.YOf(3.3));
        QVERIFY(Holds(image, inBand, dark.color(QPalette::AlternateBase)));
        QVERIFY(Holds(image, inBand, dark.color(QPalette::Mid)));
        QVERIFY(!Holds(image, inBand, base, 3));
        // Outside, the same height, under the key: the plain background.
        QCOMPARE(PixelAt(image, QPointF(chart.XOf(10), chart.YOf(3.3))), base);
        // Part way along each line, off the grid: its own colour exactly, as
        // nothing blends a line's pixels, and never the other line's.
        const QColor text = dark.color(QPalette::Active, QPalette::Text);
        const QColor dimmed = dark.color(QPalette::Disabled, QPalette::Text);
        const QPointF onPlain(chart.XOf(50), chart.YOf(1.5));
        const QPointF onDimmed(chart.XOf(50), chart.YOf(0.75));
        QVERIFY(Holds(image, onPlain, text, 1));
        QVERIFY(!Holds(image, onPlain, dimmed, 1));
        QVERIFY(Holds(image, onDimmed, dimmed, 1));
        QVERIFY(!Holds(image, onDimmed, text, 1));
        // The target across the plot, band included.
        const QColor highlight = dark.color(QPalette::Highlight);
        for (const double rpm : {90.0, 115.0}) {
            QCOMPARE(PixelAt(image, QPointF(chart.XOf(rpm), chart.YOf(3))), highlight);
        }
        // Without a target, nothing of the highlight is left.
        chart.SetPlot({{44}, {{0.5, 0, false}}, 80, 100, std::nullopt});
        const QImage without = Render(chart);
        QVERIFY(!Holds(without, QPointF(chart.XOf(115), chart.YOf(3)), highlight, 6));
    }

    // The largest ring's lines solid, the next ring's dashed: along a solid
    // line every column of pixels holds it, along a dashed one the gaps do
    // not. A gear whose line another already draws leaves the others drawn.
    void each_ring_draws_its_lines_in_its_own_style() {
        CadenceChart chart;
        const QPalette dark = Dark();
        chart.setPalette(dark);
        chart.resize(800, 400);
        chart.SetPlot({{34, 50},
                       {{0.25, 0, false}, {0.5, 1, false}, {0.25, 0, false}, {0.2, 0, false}},
                       80,
                       100,
                       std::nullopt});
        const QImage image = Render(chart);
        const QColor text = dark.color(QPalette::Active, QPalette::Text);
        const qreal ratio = image.devicePixelRatio();
        // The columns under the key's right and left of the band, off the grid's lines.
        const auto columnsHolding = [&](double metres) {
            int holding = 0;
            int columns = 0;
            for (int x = qCeil(chart.XOf(42) * ratio); x < chart.XOf(58) * ratio; ++x) {
                const double rpm = (x / ratio - chart.XOf(0)) / (chart.XOf(1) - chart.XOf(0));
                // km/h at that cadence: metres a turn, 60 turns an hour, 1000 m a km.
                const int y = qRound(chart.YOf(metres * rpm * 0.06) * ratio);
                bool held = false;
                for (int dy = -2; dy <= 2; ++dy) {
                    held = held || image.pixelColor(x, y + dy) == text;
                }
                holding += held ? 1 : 0;
                ++columns;
            }
            return std::pair(holding, columns);
        };
        const auto [solid, solidColumns] = columnsHolding(0.5);
        QCOMPARE(solid, solidColumns);
        for (const double metres : {0.25, 0.2}) {
            const auto [dashed, dashedColumns] = columnsHolding(metres);
            QVERIFY2(
                dashed > dashedColumns / 2 && dashed < dashedColumns,
                qPrintable(
                    QStringLiteral("%1 m: %2 of %3").arg(metres).arg(dashed).arg(dashedColumns)));
        }
    }

    // The table's selected cell is its gear's line in the highlight colour;
    // a cell of no gear (the steps' column) and no selection draw none.
    void the_tables_selected_gear_is_highlighted() {
        CadenceChart chart;
        const QPalette dark = Dark();
        chart.setPalette(dark);
        chart.resize(800, 400);
        chart.SetPlot({{44}, {{0.5, 0, false}, {0.25, 0, false}}, 80, 100, std::nullopt});
        QStandardItemModel table(2, 2); // a ring's column and the steps'
        QItemSelectionModel selection(&table);
        chart.SetSelectionModel(&selection);
        const QColor highlight = dark.color(QPalette::Highlight);
        const QPointF onFirst(chart.XOf(50), chart.YOf(1.5));
        const QPointF onSecond(chart.XOf(50), chart.YOf(0.75));
        QCOMPARE(chart.SelectedLine(), std::nullopt);
        QVERIFY(!Holds(Render(chart), onSecond, highlight, 2));

        selection.setCurrentIndex(table.index(1, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(chart.SelectedLine(), std::optional<int>(1));
        const QImage selected = Render(chart);
        QVERIFY(Holds(selected, onSecond, highlight, 2));
        QVERIFY(!Holds(selected, onFirst, highlight, 2));

        selection.setCurrentIndex(table.index(1, 1), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(chart.SelectedLine(), std::nullopt);
        selection.clearSelection();
        QCOMPARE(chart.SelectedLine(), std::nullopt);
        QVERIFY(!Holds(Render(chart), onSecond, highlight, 2));
    }

    // The lines are kept between paints: a new plot, palette or size draws them again.
    void a_new_plot_palette_or_size_draws_the_lines_again() {
        CadenceChart chart;
        QPalette dark = Dark();
        chart.setPalette(dark);
        chart.resize(800, 400);
        const CadencePlot one{{44}, {{0.5, 0, false}}, 80, 100, std::nullopt};
        CadencePlot other = one;
        other.lines.append({0.25, 0, false}); // the same axes: 3.6 km/h the highest
        chart.SetPlot(one);
        const QColor text = dark.color(QPalette::Active, QPalette::Text);
        const auto onLine = [&](double metres) {
            return QPointF(chart.XOf(50), chart.YOf(metres * 50 * 0.06));
        };
        QVERIFY(!Holds(Render(chart), onLine(0.25), text, 1));
        chart.SetPlot(other);
        QVERIFY(Holds(Render(chart), onLine(0.25), text, 1));
        const QColor green(0, 200, 0);
        dark.setColor(QPalette::Active, QPalette::Text, green);
        chart.setPalette(dark);
        QVERIFY(Holds(Render(chart), onLine(0.25), green, 1));
        chart.resize(600, 300);
        const QImage smaller = Render(chart);
        QVERIFY(Holds(smaller, onLine(0.25), green, 1));
        QVERIFY(Holds(smaller, onLine(0.5), green, 1));
    }

    void says_what_it_shows_with_the_languages_figures() {
        CadenceChart chart;
        QVERIFY(!chart.accessibleName().isEmpty());
        chart.SetPlot({{50, 34}, {{5, 0, false}, {4, 1, false}}, 85, 105, std::optional<int>(255)});
        const QString described = chart.accessibleDescription();
        QVERIFY2(described.contains(QStringLiteral("2 braquets")), qPrintable(described));
        QVERIFY2(described.contains(QStringLiteral("de 85 à 105 tr/min")), qPrintable(described));
        QVERIFY2(described.contains(QStringLiteral("Vitesse cible : 25,5 km/h")),
                 qPrintable(described));
        chart.SetPlot({{50}, {{5, 0, false}}, 85, 105, std::nullopt});
        QVERIFY2(chart.accessibleDescription().contains(QStringLiteral("1 braquet,")),
                 qPrintable(chart.accessibleDescription()));
        QVERIFY(chart.accessibleDescription().contains(QStringLiteral("Pas de vitesse cible")));
    }

    void tenths_are_written_with_the_languages_decimal_point() {
        QCOMPARE(TenthsFigure(255), QStringLiteral("25,5"));
        QCOMPARE(TenthsFigure(10), QStringLiteral("1,0"));
        QCOMPARE(TenthsFigure(999), QStringLiteral("99,9"));
        UseLanguage(Language::English);
        QCOMPARE(TenthsFigure(255), QStringLiteral("25.5"));
        UseLanguage(Language::French);
    }
};

QTEST_MAIN(CadenceChartTest)
#include "cadence_chart_test.moc"
