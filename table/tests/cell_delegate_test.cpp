// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cells as the view paints them: figures right-aligned, names where the
// model puts them, cross-chained ones dimmed, the selected one highlighted.
#include "gearing/gear_table.h"
#include "table/cell_delegate.h"
#include "table/gear_table_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace table;

namespace {

const QColor kText(200, 0, 0);
const QColor kDimmed(0, 0, 200);
const QColor kHighlight(0, 160, 0);

// Pure colours apart, so that a pixel tells which colour painted it.
QPalette Plain() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, kText);
    palette.setColor(QPalette::Disabled, QPalette::Text, kDimmed);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

struct Inked {
    int text = 0;        // pixels mostly of the text colour
    int dimmed = 0;      // ... of the dimmed one
    int highlight = 0;   // ... of the highlight
    int rightmost = -1;  // the last column with ink, from the cell's left
    int leftmost = 1000; // the first
};

Inked InkOf(const QImage& image, const QRect& cell) {
    Inked inked;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int red = pixel.red(), green = pixel.green(), blue = pixel.blue();
            const bool text = red > 120 && green < 80 && blue < 80;
            const bool dimmed = blue > 120 && red < 80 && green < 80;
            inked.text += text;
            inked.dimmed += dimmed;
            inked.highlight += green > 120 && red < 80 && blue < 80;
            if (text || dimmed) {
                inked.rightmost = std::max(inked.rightmost, x - cell.left());
                inked.leftmost = std::min(inked.leftmost, x - cell.left());
            }
        }
    }
    return inked;
}

} // namespace

class CellDelegateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cells_are_right_aligned_dimmed_when_cross_chained_and_highlighted_when_selected() {
        QApplication::setPalette(Plain());
        gearing::Setup setup;
        setup.chainrings = {50, 34};
        setup.cassette = {11, 13, 15, 17, 19, 21, 24, 28};
        GearTableModel model;
        model.SetTable(setup, *gearing::ComputeGearTable(setup));
        QTableView view;
        view.setModel(&model);
        view.setItemDelegate(new CellDelegate(&view));
        view.horizontalHeader()->setDefaultSectionSize(120);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The smallest ring on the smallest cog is cross-chained; the largest
        // ring on it is not.
        QVERIFY(model.Table().Cell(0, 1).crossChained);
        QVERIFY(!model.Table().Cell(0, 0).crossChained);
        view.setCurrentIndex(model.index(4, 1));

        const QImage image = view.viewport()->grab().toImage();
        const auto cell = [&](int row, int column) {
            const QRect rect = view.visualRect(model.index(row, column));
            return QRect(rect.topLeft() * image.devicePixelRatio(),
                         rect.size() * image.devicePixelRatio());
        };
        const Inked crossed = InkOf(image, cell(0, 1));
        QVERIFY(crossed.dimmed > 0);
        QCOMPARE(crossed.text, 0);
        const Inked plain = InkOf(image, cell(0, 0));
        QVERIFY(plain.text > 0);
        QCOMPARE(plain.dimmed, 0);
        // Figures end near the cell's right edge and leave its left half empty.
        const int width = cell(0, 0).width();
        QVERIFY2(plain.rightmost > width - 12 * image.devicePixelRatio(),
                 qPrintable(QString::number(plain.rightmost)));
        QVERIFY(plain.leftmost > width / 2);
        // The selected cell takes the highlight, its figure the highlighted text colour.
        const Inked selected = InkOf(image, cell(4, 1));
        QVERIFY(selected.highlight > cell(4, 1).width() * cell(4, 1).height() / 2);
        QCOMPARE(selected.text, 0);
    }

    // The grid the delegate draws in the view's place is the view's, pixel
    // for pixel, with a cell selected and current, from left to right and
    // from right to left.
    void draws_the_grid_the_view_would_data() {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int{Qt::LeftToRight};
        QTest::newRow("right to left") << int{Qt::RightToLeft};
    }
    void draws_the_grid_the_view_would() {
        QFETCH(int, direction);
        gearing::Setup setup;
        setup.chainrings = {50, 34};
        setup.cassette = {11, 13, 15, 17, 19, 21, 24, 28};
        GearTableModel model;
        model.SetTable(setup, *gearing::ComputeGearTable(setup));
        const auto paint = [&](bool delegateDrawsGrid) {
            QTableView view;
            view.setLayoutDirection(static_cast<Qt::LayoutDirection>(direction));
            view.setModel(&model);
            // The plain delegate leaves the grid to the view.
            view.setItemDelegate(delegateDrawsGrid
                                     ? new CellDelegate(&view)
                                     : new CellDelegate(static_cast<QObject*>(&view)));
            view.resize(500, 300);
            view.show();
            view.setCurrentIndex(model.index(3, 1));
            return view.viewport()->grab().toImage();
        };
        const QImage byTheView = paint(false);
        const QImage byTheDelegate = paint(true);
        QCOMPARE(byTheDelegate.size(), byTheView.size());
        QVERIFY(byTheDelegate == byTheView);
    }

    // A name the model aligns left starts at the cell's left edge, a centred
    // one leaves both edges clear, as the standard delegate draws them.
    void texts_keep_the_models_alignment_data() {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int{Qt::AlignLeft | Qt::AlignVCenter};
        QTest::newRow("centre") << int{Qt::AlignCenter};
        QTest::newRow("right") << int{Qt::AlignRight | Qt::AlignVCenter};
    }
    void texts_keep_the_models_alignment() {
        QFETCH(int, alignment);
        QApplication::setPalette(Plain());
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("50 × 16"));
        model.setData(model.index(0, 0), alignment, Qt::TextAlignmentRole);
        QTableView view;
        view.setModel(&model);
        view.setItemDelegate(new CellDelegate(&view));
        view.horizontalHeader()->setDefaultSectionSize(200);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.viewport()->grab().toImage();
        const QRect rect = view.visualRect(model.index(0, 0));
        const QRect cell(rect.topLeft() * image.devicePixelRatio(),
                         rect.size() * image.devicePixelRatio());
        const Inked inked = InkOf(image, cell);
        QVERIFY(inked.text > 0);
        const int width = cell.width();
        const int margin = 12 * image.devicePixelRatio();
        const bool left = alignment & Qt::AlignLeft;
        const bool right = alignment & Qt::AlignRight;
        QCOMPARE(inked.leftmost < margin, left);
        QCOMPARE(inked.rightmost > width - margin, right);
        if (!left && !right) {
            // Centred: as much room on either side, to a pixel or two.
            QVERIFY(std::abs(inked.leftmost - (width - 1 - inked.rightmost)) <= 3);
        }
    }
};

QTEST_MAIN(CellDelegateTest)
#include "cell_delegate_test.moc"
