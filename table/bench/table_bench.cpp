// One full recompute of a 3 × 14 table after an edit, and the window's repaint.
#include "gearing/gear_table.h"
#include "table/gear_chart.h"
#include "table/table_window.h"

#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

using namespace table;

namespace {

gearing::Setup LargestTable() {
    gearing::Setup setup;
    setup.chainrings = {50, 39, 30};
    setup.cassette = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23, 25, 28, 32};
    return setup;
}

} // namespace

class TableBench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window reads and writes settings: never the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void the_table_alone() {
        const gearing::Setup setup = LargestTable();
        QBENCHMARK {
            const auto table = gearing::ComputeGearTable(setup);
            QCOMPARE(table->cells.size(), std::size_t{42});
        }
    }

    // A typed tyre confirmed: the form read, the setup checked, the table,
    // the model, the chart and the range recomputed, then the table and the
    // chart painted, the widgets that the edit changes.
    void an_edit_recomputed_and_repainted() {
        TableWindow window;
        window.resize(1100, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* chainrings = window.findChild<QLineEdit*>(QStringLiteral("chainrings"));
        auto* cassette = window.findChild<QLineEdit*>(QStringLiteral("cassette"));
        auto* tyre = window.findChild<QLineEdit*>(QStringLiteral("tyre"));
        auto* view = window.findChild<QTableView*>(QStringLiteral("table"));
        auto* chart = window.findChild<GearChart*>(QStringLiteral("chart"));
        chainrings->setText(QStringLiteral("50/39/30"));
        cassette->setText(QStringLiteral("11-12-13-14-15-16-17-18-19-21-23-25-28-32"));
        Q_EMIT cassette->editingFinished();
        QCOMPARE(window.CurrentSetup(), LargestTable());
        const QString tyres[] = {QStringLiteral("28-622"), QStringLiteral("25-622")};
        int turn = 0;
        QBENCHMARK {
            tyre->setText(tyres[turn++ % 2]);
            Q_EMIT tyre->editingFinished();
            view->repaint();
            chart->repaint();
        }
        QVERIFY(window.isWindowModified());
    }
};

QTEST_MAIN(TableBench)
#include "table_bench.moc"
