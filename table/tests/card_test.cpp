// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket card: its gears from the smallest development up, the
// cross-chained sign and the line that explains it, its share of gears among
// cards, and the PDF it makes, read back as text by poppler's tools.
#include "gearing/gear_table.h"
#include "table/card/card_content.h"
#include "table/card/card_layout.h"
#include "table/card/card_painter.h"
#include "table/card/card_pdf.h"
#include "table/language.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace table;

namespace {

// A compact double with eleven cogs, so 22 gears, from which the tests start; each changes the
// fields it is about. The wheel comes out at 2111 mm round, the figure behind the expected
// developments below.
gearing::Setup Road() {
    gearing::Setup setup;
    setup.name = "Route";
    setup.chainrings = {50, 34};
    setup.cassette = {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};
    setup.wheel = gearing::Wheel::FromTyre("25-622");
    return setup;
}

// Unwraps the computed table for the tests. An unsound setup is a mistake in the test itself, so
// the run is aborted here instead of going on to read an empty result.
gearing::GearTable Gears(const gearing::Setup& setup) {
    auto gears = gearing::ComputeGearTable(setup);
    if (!gears) {
        qFatal("the test's setup is not sound");
    }
    return *gears;
}

// What a run gave. The status stays at -1 when the PDF could not be written or the tool did not
// finish, so a comparison with 0 fails; that differs from the std::nullopt of a tool not found, on
// which the tests skip.
struct Tool {
    int status = -1;
    QString out;
};

// A poppler tool on a PDF; nothing run when it is not installed.
std::optional<Tool> Poppler(const QString& name, const QByteArray& pdf) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        return std::nullopt;
    }
    // Removed with its contents when the function returns, by which time the tool has ended or
    // been killed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return Tool{};
    }
    // Closing flushes what QFile still buffers; without it the other process could read a
    // truncated PDF.
    file.close();
    QProcess process;
    // pdftotext needs -layout to keep a gear's columns together on one line, and "-" to write to
    // its standard output instead of a file. Another tool, here pdfinfo, gets the path alone and
    // prints by itself.
    const QStringList arguments =
        name == u"pdftotext" ? QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")}
                             : QStringList{path};
    process.start(program, arguments);
    // False on a tool that failed to start as well as on one still running after 30 seconds;
    // either way the caller gets status -1.
    if (!process.waitForFinished(30000)) {
        process.kill();
        return Tool{};
    }
    return Tool{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The blanks Qt writes between groups of digits become plain spaces.
QString Plain(QString text) {
    return text.replace(QChar(0x202f), u' ').replace(QChar(0xa0), u' ');
}

} // namespace

class CardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test. The expected headings and decimal commas below
    // are French, so a test that changes the language has to set it back.
    void initTestCase() { UseLanguage(Language::French); }

    void gears_go_from_the_smallest_development_up_equal_ones_in_table_order() {
        gearing::Setup setup = Road();
        // 34/17 and 50/25 are both 2: the table has 34/17 first (cog 17's row).
        setup.cassette = {25, 17};
        const gearing::GearTable gears = Gears(setup);
        std::vector<std::pair<int, int>> order;
        // The order is a list of indices into gears.cells, not a list of cells, so each one is
        // looked up to get its ring and cog.
        for (const std::size_t i : GearsInDevelopmentOrder(gears)) {
            order.emplace_back(gears.cells[i].chainring, gears.cells[i].cog);
        }
        // The ratios are 1.36, 2, 2 and 2.94. The two equal ones must keep the table's order,
        // though the cassette was given with 25 before 17.
        const std::vector<std::pair<int, int>> wanted{{34, 25}, {34, 17}, {50, 25}, {50, 17}};
        QCOMPARE(order, wanted);
    }

    void with_a_hub_each_gear_names_its_hub_gear_in_a_column_of_its_own() {
        gearing::Setup setup = Road();
        setup.chainrings = {38};
        setup.cassette = {12, 16};
        setup.hub = gearing::HubChoice::FromPreset("shimano-3"); // 0.733, 1, 1.364
        const CardContent card = CardText::Of(setup, Gears(setup), QString());
        // The first heading is empty because that column holds the cross-chained sign. The hub
        // adds a sixth column after the cog, which moves the development from cell 3 to cell 4.
        QCOMPARE(card.headings, (QStringList{"", "Plat.", "Pign.", "Moyeu", "Dév. m", "km/h"}));
        // 38 × 0.733 ÷ 16 lies below 38 × 0.733 ÷ 12, which lies below 38 ÷ 16…
        QStringList order;
        for (const CardRow& row : card.rows) {
            QCOMPARE(row.cells.size(), card.headings.size());
            order.append(row.cells[2] + u'/' + row.cells[3]);
        }
        // Ring × hub ÷ cog gives 1.74, 2.32, 2.38, 3.17, 3.24 and 4.32, so here the hub gears do
        // not overlap: both cogs pass in each before the next hub gear begins.
        QCOMPARE(order, (QStringList{"16/1", "12/1", "16/2", "12/2", "16/3", "12/3"}));
        // 38 × 2111 mm × 0.733 ÷ 16 = 3674.99 mm.
        QCOMPARE(card.rows.first().cells[4], QStringLiteral("3,67"));
    }

    void a_whole_cassette_comes_in_increasing_exact_ratios() {
        gearing::Setup setup = Road();
        setup.chainrings = {53, 39, 30};
        setup.cassette = {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 27, 30, 34};
        const gearing::GearTable gears = Gears(setup);
        const std::vector<std::size_t> order = GearsInDevelopmentOrder(gears);
        // 3 × 14 = 42 gears. The loop below looks just at neighbours, so a gear left out would go
        // unseen without this check.
        QCOMPARE(order.size(), gears.cells.size());
        for (std::size_t i = 1; i < order.size(); ++i) {
            const gearing::GearCell& low = gears.cells[order[i - 1]];
            const gearing::GearCell& high = gears.cells[order[i]];
            // The ratio is worked out again from the teeth, apart from the code under test. Equal
            // ratios may follow each other, hence <= and not <.
            QVERIFY2(static_cast<long double>(low.chainring) / low.cog <=
                         static_cast<long double>(high.chainring) / high.cog,
                     qPrintable(QStringLiteral("%1/%2 before %3/%4")
                                    .arg(low.chainring)
                                    .arg(low.cog)
                                    .arg(high.chainring)
                                    .arg(high.cog)));
        }
    }

    void each_row_gives_ring_cog_development_and_speed_and_the_sign_when_cross_chained() {
        const gearing::Setup setup = Road();
        const CardContent card = CardText::Of(setup, Gears(setup), QStringLiteral("sans nom"));
        // The setup has a name, so the fallback title passed as third argument must not appear.
        QCOMPARE(card.title, QStringLiteral("Route"));
        QCOMPARE(Plain(card.setupInfo.join(u'|')),
                 QStringLiteral("Roue 25-622, 2 111 mm|Vitesses à 90 tr/min"));
        QCOMPARE(card.rows.size(), 22);
        const QString sign(kCrossChainedSign);
        // 34 × 2111 mm ÷ 28 = 2563.4 mm, at 90 tr/min 13.84 km/h; the smallest
        // ring on the largest cogs is not cross-chained, on the smallest it is.
        QCOMPARE(card.rows.first().cells, (QStringList{"", "34", "28", "2,56", "13,84"}));
        // The speed comes from the exact development: 50 × 2111 ÷ 11 = 9595.45 mm, times 90 turns
        // and 60 minutes, is 51.815 km/h, shown as 51,82. Worked out from the rounded 9,60 it
        // would be 51,84.
        QCOMPARE(card.rows.last().cells, (QStringList{"", "50", "11", "9,60", "51,82"}));
        int signs = 0;
        for (const CardRow& row : card.rows) {
            QCOMPARE(row.cells.size(), card.headings.size());
            // The sign cell and the flag must agree in both directions: a plain row has an empty
            // cell there, not a missing one, so the columns keep their places.
            QCOMPARE(row.cells.first(), row.crossChained ? sign : QString());
            signs += row.crossChained ? 1 : 0;
            // The large ring with the two largest cogs, the small ring with the two smallest. That
            // makes the four signs counted after the loop.
            const bool crossed =
                (row.cells[1] == u"50" && (row.cells[2] == u"25" || row.cells[2] == u"28")) ||
                (row.cells[1] == u"34" && (row.cells[2] == u"11" || row.cells[2] == u"12"));
            QCOMPARE(row.crossChained, crossed);
        }
        QCOMPARE(signs, 4);
        QVERIFY(card.signNote.startsWith(sign));
        QVERIFY(!card.headings.contains(QStringLiteral("Moyeu")));
    }

    // A name, or the file's name standing for it, reads in its order: a
    // bidirectional control is printed escaped rather than turning it round.
    void the_title_shows_bidirectional_controls_escaped() {
        gearing::Setup setup = Road();
        setup.name = "Route \u202Egnp.exe \u2066x\u2069";
        // Each control becomes a backslash, a u and four lowercase hexadecimal digits, while the
        // text around it stays as it was.
        QCOMPARE(CardText::Of(setup, Gears(setup), QString()).title,
                 QStringLiteral("Route \\u202egnp.exe \\u2066x\\u2069"));
        setup.name.clear();
        // With the name empty the fallback becomes the title, and it must go through the same
        // escaping.
        QCOMPARE(CardText::Of(setup, Gears(setup), QStringLiteral("route\u200F.json")).title,
                 QStringLiteral("route\\u200f.json"));
    }

    void the_card_speaks_english_too() {
        UseLanguage(Language::English);
        const gearing::Setup setup = Road();
        const CardContent card = CardText::Of(setup, Gears(setup), QString());
        // The card's texts are fixed once it is built, so French can return before the
        // comparisons. A failing QCOMPARE leaves the function at once, and set back any later the
        // language would stay English for the tests that follow.
        UseLanguage(Language::French);
        QCOMPARE(card.headings, (QStringList{"", "Ring", "Cog", "Dev. m", "km/h"}));
        QCOMPARE(card.setupInfo, (QStringList{"Wheel 25-622, 2,111 mm", "Speeds at 90 rpm"}));
        QCOMPARE(card.rows.last().cells, (QStringList{"", "50", "11", "9.60", "51.82"}));
        QCOMPARE(card.signNote,
                 QString(kCrossChainedSign) + QStringLiteral(" cross-chained: best avoided"));
    }

    void the_heading_names_the_wheel_as_it_was_given_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("wanted");
        // The number picks a wheel from the array in the test below. The first two rows share a
        // circumference, since 622 + 2 × 25 = 672 mm and 672 × π = 2111 mm; they differ in how the
        // wheel is named.
        QTest::newRow("tyre") << 0 << "Roue 25-622, 2 111 mm";
        QTest::newRow("diameter") << 1 << "Roue de 672 mm de diamètre, 2 111 mm";
        QTest::newRow("circumference") << 2 << "Roue de 2 105 mm de circonférence";
    }
    void the_heading_names_the_wheel_as_it_was_given() {
        QFETCH(int, given);
        QFETCH(QString, wanted);
        gearing::Setup setup = Road();
        // Without a name the title falls back on the file's name, checked at the end.
        setup.name.clear();
        const gearing::Wheel wheels[] = {gearing::Wheel::FromTyre("25-622"),
                                         gearing::Wheel::FromDiameter(672),
                                         gearing::Wheel::FromCircumference(2105)};
        setup.wheel = wheels[given];
        const CardContent card = CardText::Of(setup, Gears(setup), QStringLiteral("route.json"));
        QCOMPARE(Plain(card.setupInfo.first()), wanted);
        QCOMPARE(card.title, QStringLiteral("route.json"));
    }

    void gears_are_shared_evenly_among_cards_of_a_pocket_size_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cards");
        QTest::newRow("a single speed") << 1 << 1;
        QTest::newRow("a road double") << 22 << 1;
        // These two rows take the limit from the layout and so follow it if it changes. The counts
        // of the others are fixed: 588 gears on 24 cards are 24.5 each, which needs a limit of at
        // least 25.
        QTest::newRow("as many as one card holds") << CardLayout::MaxRowsPerCard() << 1;
        QTest::newRow("one more") << CardLayout::MaxRowsPerCard() + 1 << 2;
        QTest::newRow("3 × 14") << 42 << 2;
        QTest::newRow("3 × 14 on a 14-speed hub") << 588 << 24;
    }
    void gears_are_shared_evenly_among_cards_of_a_pocket_size() {
        QFETCH(int, rows);
        QFETCH(int, cards);
        const CardLayout layout(rows);
        QCOMPARE(layout.Count(), cards);
        QCOMPARE(layout.SizeMm().width(), 50.0);
        QVERIFY(layout.SizeMm().height() >= 90 && layout.SizeMm().height() <= 120);
        // The fixed parts and the first card's rows must fit in the height, which is the same for
        // the whole set of cards.
        QVERIFY(CardLayout::kFixedMm + layout.RowCount(0) * CardLayout::kRowPitchMm <=
                layout.SizeMm().height());
        int next = 0;
        for (int card = 0; card < layout.Count(); ++card) {
            // Each card starts where the one before ended, so no gear is skipped or printed twice;
            // the sum after the loop shows that none is left over.
            QCOMPARE(layout.FirstRow(card), next);
            QVERIFY(layout.RowCount(card) > 0);
            // Even shares: no card holds more than one row over another.
            QVERIFY(layout.RowCount(0) - layout.RowCount(card) <= 1 || card == layout.Count() - 1);
            next += layout.RowCount(card);
        }
        QCOMPARE(next, rows);
    }

    void the_pdf_reads_back_as_the_card_in_order_on_a_page_of_its_size() {
        const gearing::Setup setup = Road();
        const CardContent card = CardText::Of(setup, Gears(setup), QString());
        const auto pdf = CardPdf(card);
        // A failed QVERIFY returns from the test, so the result is not dereferenced below when
        // there is no PDF.
        QVERIFY(pdf);
        QVERIFY(pdf->startsWith("%PDF-"));
        const auto text = Poppler(QStringLiteral("pdftotext"), *pdf);
        const auto info = Poppler(QStringLiteral("pdfinfo"), *pdf);
        // What stands above is checked on any machine; the rest needs both tools.
        if (!text || !info) {
            QSKIP("poppler-utils is not installed: the PDF is not read back");
        }
        QCOMPARE(text->status, 0);
        const QString read = Plain(text->out);
        QVERIFY2(read.contains(u"Route") && read.contains(u"Roue 25-622, 2 111 mm") &&
                     read.contains(u"Vitesses à 90 tr/min"),
                 qPrintable(read));
        QVERIFY2(read.contains(card.signNote), qPrintable(read));
        // Every gear on its own line, in the card's order.
        qsizetype at = 0;
        for (const CardRow& row : card.rows) {
            QStringList figures;
            // The first cell, the sign, is left out here and handled by the start of the pattern.
            // Figures are escaped so that their punctuation counts literally.
            for (const QString& cell : row.cells.mid(1)) {
                figures.append(QRegularExpression::escape(cell));
            }
            // A plain row must begin its line, so a sign wrongly printed before it breaks the
            // match; a cross-chained row must have the sign right before its ring. The first row's
            // pattern amounts to ^\s*34\s+28\s+2,56\s+13,84\s*$.
            const QString start = row.crossChained
                                      ? QString(kCrossChainedSign) + QStringLiteral("\\s+")
                                      : QStringLiteral("^\\s*");
            const QRegularExpression pattern(start + figures.join(QStringLiteral("\\s+")) +
                                                 QStringLiteral("\\s*$"),
                                             QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = pattern.match(read, at);
            QVERIFY2(match.hasMatch(),
                     qPrintable(pattern.pattern() + QStringLiteral(" after ") + read.mid(at)));
            // The next search starts after this row, so a gear printed out of order is not found.
            at = match.capturedEnd();
        }
        QCOMPARE(info->status, 0);
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(info->out);
        QCOMPARE(pages.captured(1), QStringLiteral("1"));
        // 50 mm × 107.4 mm, which Qt's writer gives in whole points.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+) pts"))
                .match(info->out);
        QVERIFY2(size.hasMatch(), qPrintable(info->out));
        // 50 mm is 141.73 points and 107.4 mm is 304.44; half a point of tolerance covers the
        // rounding to whole points.
        QVERIFY(std::abs(size.captured(1).toDouble() - 50 / 25.4 * 72) <= 0.5);
        QVERIFY(std::abs(size.captured(2).toDouble() - 107.4 / 25.4 * 72) <= 0.5);
    }

    void more_gears_than_a_card_holds_go_on_numbered_cards() {
        gearing::Setup setup = Road();
        setup.chainrings = {30, 39, 53};
        setup.cassette = {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 27, 30, 34};
        const CardContent card = CardText::Of(setup, Gears(setup), QString());
        const auto pdf = CardPdf(card);
        QVERIFY(pdf);
        const auto text = Poppler(QStringLiteral("pdftotext"), *pdf);
        if (!text) {
            QSKIP("poppler-utils is not installed: the PDF is not read back");
        }
        // pdftotext ends each page with a form feed, which would leave an empty last part to be
        // counted as a page.
        const QStringList pages = text->out.split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        for (int page = 0; page < 2; ++page) {
            QVERIFY(pages[page].contains(u"Route"));
            QVERIFY(pages[page].contains(QStringLiteral("%1/2").arg(page + 1)));
        }
        // The smallest gear on the first card, the largest on the second.
        QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("^\\s*30\\s+34\\s"),
                                                     QRegularExpression::MultilineOption)));
        // The \b keeps 53 from matching the end of a longer run of digits.
        QVERIFY(pages[1].contains(QRegularExpression(QStringLiteral("\\b53\\s+11\\s"))));

        // On a printer's A4 sheet, both cards side by side on one page.
        QByteArray sheet;
        QBuffer buffer(&sheet);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        {
            // The inner block destroys the writer, so the PDF is finished before its bytes are
            // handed to the tool.
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QVERIFY(PaintCards(writer, card, CardPaper::AsGiven));
        }
        const auto printed = Poppler(QStringLiteral("pdftotext"), sheet);
        // No skip here: the tool was found for the first PDF, so a missing result is a failure.
        QVERIFY(printed);
        QCOMPARE(printed->out.split(u'\f', Qt::SkipEmptyParts).size(), 1);
        QVERIFY(printed->out.contains(u"1/2") && printed->out.contains(u"2/2"));
    }

    void a_card_without_cross_chained_gears_explains_no_sign() {
        gearing::Setup setup = Road();
        // With a single ring no gear is expected to be cross-chained, so neither a row nor the
        // note may print the sign.
        setup.chainrings = {42};
        const CardContent card = CardText::Of(setup, Gears(setup), QString());
        const auto pdf = CardPdf(card);
        QVERIFY(pdf);
        const auto text = Poppler(QStringLiteral("pdftotext"), *pdf);
        if (!text) {
            QSKIP("poppler-utils is not installed: the PDF is not read back");
        }
        // Proves that text was read at all; on empty output the check for a missing sign would
        // pass for nothing.
        QVERIFY(text->out.contains(u"42"));
        QVERIFY2(!text->out.contains(kCrossChainedSign), qPrintable(text->out));
    }
};

// Supplies main() with the application object that fonts need for painting text. The .moc include
// after it is needed because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(CardTest)
#include "card_test.moc"
