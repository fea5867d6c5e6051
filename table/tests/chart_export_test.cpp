// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as a picture to keep: SVG that reads as XML with every mark a
// shape and every ring named, PNG that loads at the widget's size and
// density; the format chosen by the file's suffix.
#include "table/chart_export.h"
#include "table/gear_chart.h"
#include "table/language.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTest>
#include <QXmlStreamReader>

using namespace table;

namespace {

// Five gears, two of them cross-chained.
QList<ChartRing> TwoRings() {
    // Each mark is its development in metres and whether it is cross-chained. The tests rely on
    // the places: mark 0 of ring 0 is plain, mark 0 of ring 1 is cross-chained.
    return {
        {34, {{2.0, false}, {4.0, false}, {8.0, true}}},
        {50, {{3.0, true}, {6.0, false}}},
    };
}

} // namespace

class ChartExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseLanguage(Language::French); }

    void the_file_name_chooses_the_format_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("svg") << "braquets.svg" << int(ChartFormat::Svg);
        // A path with directories and a suffix in capitals must be accepted as well.
        QTest::newRow("PNG in capitals") << "/tmp/Braquets.PNG" << int(ChartFormat::Png);
        QTest::newRow("another picture") << "braquets.jpg" << -1;
        QTest::newRow("no suffix, only the word") << "svg" << -1;
    }
    void the_file_name_chooses_the_format() {
        QFETCH(QString, name);
        QFETCH(int, format);
        const auto chosen = ChartFormatOf(name);
        // An empty result is turned into -1 so that the table of cases can hold it as a plain
        // number.
        QCOMPARE(chosen ? int(*chosen) : -1, format);
    }

    void svg_is_xml_with_a_shape_for_each_mark_and_the_rings_named() {
        GearChart chart;
        // The chart is never shown, so no layout gives it a size; the width set here is the one
        // expected in the viewBox.
        chart.resize(500, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        const auto svg = ChartPicture(chart, ChartFormat::Svg);
        QVERIFY(svg);
        QXmlStreamReader xml(*svg);
        int shapes = 0;
        QStringList texts;
        QString viewBox;
        // A parse error also ends this loop, which is why hasError() is checked before the counts
        // are believed.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"svg") {
                viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            } else if (xml.name() == u"ellipse" || xml.name() == u"circle") {
                ++shapes;
            } else if (xml.name() == u"text") {
                // Gathers text split over child elements too, and moves the reader on to the
                // element's end.
                texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Three marks on the first ring and two on the second. Any other circle or ellipse in the
        // picture would break the count.
        QCOMPARE(shapes, 5);
        QVERIFY2(texts.contains(u"34") && texts.contains(u"50"), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(u"2 m"), qPrintable(texts.join(u'|')));
        QCOMPARE(viewBox, QStringLiteral("0 0 500 %1").arg(chart.height()));
    }

    void the_selected_gear_is_not_ringed_in_a_picture() {
        GearChart chart;
        chart.resize(500, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        // Three rows for the longest ring's marks and two columns for the rings.
        QStandardItemModel cells(3, 2);
        QItemSelectionModel selection(&cells);
        chart.SetSelectionModel(&selection);
        selection.setCurrentIndex(cells.index(1, 0), QItemSelectionModel::ClearAndSelect);
        // Without a mark really selected, the count below would be 5 in any case and prove
        // nothing.
        QVERIFY(chart.SelectedMark());
        const auto svg = ChartPicture(chart, ChartFormat::Svg);
        QVERIFY(svg);
        // A ring drawn round the selected mark would make a sixth shape.
        QCOMPARE(svg->count("<ellipse") + svg->count("<circle"), 5);
    }

    void png_loads_at_the_widget_size_and_density_with_its_marks() {
        GearChart chart;
        chart.resize(480, chart.sizeHint().height());
        chart.SetRings(TwoRings());
        const auto png = ChartPicture(chart, ChartFormat::Png);
        QVERIFY(png);
        // The first four bytes of the PNG signature.
        QVERIFY(png->startsWith("\x89PNG"));
        const QImage image = QImage::fromData(*png, "PNG");
        QVERIFY(!image.isNull());
        const qreal ratio = chart.devicePixelRatioF();
        // On a screen of density 2 the 480-wide chart must give 960 pixels.
        QCOMPARE(image.size(), (chart.size() * ratio));
        // A plain mark's centre has the text's colour, a cross-chained one the dimmed colour.
        const auto at = [&](int ring, int mark) {
            // Mark centres are in widget coordinates, so they are scaled to the image's pixels
            // before the colour is read.
            const QPointF centre = chart.MarkCentre(ring, mark) * ratio;
            return image.pixelColor(qRound(centre.x()), qRound(centre.y()));
        };
        // An exact comparison, which holds at the centre, away from the blended pixels of the
        // mark's edge.
        QCOMPARE(at(0, 0), chart.palette().color(QPalette::Active, QPalette::Text));
        QCOMPARE(at(1, 0), chart.palette().color(QPalette::Disabled, QPalette::Text));
    }
};

// The chart is a widget, so the application made here has to be a QApplication.
QTEST_MAIN(ChartExportTest)
#include "chart_export_test.moc"
