// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One full recompute of a 3 × 14 table after an edit, and the window's
// repaint; the same for a 3 × 14 setup through a 14-speed hub, alone and
// compared with another such setup.
#include "gearing/gear_table.h"
#include "table/cadence_chart.h"
#include "table/gear_chart.h"
#include "table/result_tabs.h"
#include "table/setup_writing.h"
#include "table/table_window.h"
#include "table/tests/paint_counter.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace table;

namespace {

gearing::Setup LargestTable() {
    gearing::Setup setup;
    setup.chainrings = {50, 39, 30};
    setup.cassette = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23, 25, 28, 32};
    return setup;
}

// Three rings by fourteen cogs through a fourteen-speed hub: 588 gears.
gearing::Setup HubSetup(int ringShift) {
    gearing::Setup setup;
    setup.chainrings = {26 + ringShift, 36 + ringShift, 48 + ringShift};
    setup.cassette = {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28, 31, 34};
    setup.wheel = gearing::Wheel::FromTyre("50-559");
    setup.hub = gearing::HubChoice::FromPreset("rohloff-14");
    setup.targetSpeedTenthsKmh = 255;
    setup.chainline = gearing::Chainline{435, 435, 4300, 65, 39, 26};
    return setup;
}

// The tyre of an edit: fifty widths in turn on one rim, so that an edit's
// figures are new to the views' caches of laid-out texts, as a rider's are,
// and no edit's wheel is the one before's.
QString TyreOfEdit(int edit, int rim) {
    return QStringLiteral("%1-%2").arg(25 + edit % 50).arg(rim);
}

// What the event loop does next after an edit: the window paints what the
// edit changed, once, every widget in one pass.
void PaintWhatChanged(QWidget& window) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

// Measures a repeated edit after one first edit that is not measured: the
// first paint lays the views out for the setup just opened, restored or
// shown, which is not an edit's cost. Each measured edit must paint each of
// the painted widgets once.
template <typename Edit> void MeasureAfterAFirst(Edit edit, const QList<QWidget*>& painted) {
    edit();
    PaintCounter counter(painted);
    int edits = 0;
    QBENCHMARK {
        edit();
        ++edits;
    }
    QVERIFY2(counter.EachPainted(edits),
             qPrintable(QStringLiteral("%1 edits painted %2").arg(edits).arg(counter.Counts())));
}

} // namespace

class TableBench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window reads and writes settings: never the user's, and none kept
    // from the last run, whose tab would decide what this one paints.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }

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
        int turn = 0;
        const auto edit = [&] {
            tyre->setText(TyreOfEdit(turn++, 622));
            Q_EMIT tyre->editingFinished();
            PaintWhatChanged(window);
        };
        MeasureAfterAFirst(edit, {view->viewport(), chart});
        QVERIFY(window.isWindowModified());
    }

    void a_hub_setup_edited_data() {
        QTest::addColumn<bool>("compared");
        QTest::newRow("alone") << false;
        QTest::newRow("compared") << true;
    }
    // The same edit of a 588-gear setup, alone or compared with another of
    // 588 gears: with the comparison, every gear's nearest, the summary and
    // the compared chart's marks recomputed too, and the comparison's table
    // painted as well.
    void a_hub_setup_edited() {
        QFETCH(bool, compared);
        QTemporaryDir dir;
        const std::string first = dir.filePath(QStringLiteral("a.json")).toStdString();
        const QString second = dir.filePath(QStringLiteral("b.json"));
        QVERIFY(table::WriteSetupFile(first, HubSetup(0)));
        QVERIFY(table::WriteSetupFile(second.toStdString(), HubSetup(2)));
        TableWindow window;
        window.SetFileChooser([&](TableWindow::FileRequest, const QString&) { return second; });
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.OpenSystemPath(first));
        if (compared) {
            for (QAction* action : window.findChildren<QAction*>()) {
                if (action->text() == QStringLiteral("&Comparer avec…")) {
                    action->trigger();
                }
            }
        }
        auto* tyre = window.findChild<QLineEdit*>(QStringLiteral("tyre"));
        auto* view = window.findChild<QTableView*>(QStringLiteral("table"));
        auto* comparison = window.findChild<QTableView*>(QStringLiteral("comparison"));
        auto* chart = window.findChild<GearChart*>(QStringLiteral("chart"));
        QCOMPARE(view->model()->rowCount(), 14 * 14);
        QCOMPARE(comparison->isVisible(), compared);
        QCOMPARE(comparison->model()->rowCount(), compared ? 588 : 0);
        QCOMPARE(chart->ComparedRings().size(), compared ? 3 : 0);
        int turn = 0;
        const auto edit = [&] {
            tyre->setText(TyreOfEdit(turn++, 559));
            Q_EMIT tyre->editingFinished();
            PaintWhatChanged(window);
        };
        QList<QWidget*> painted{view->viewport(), chart};
        if (compared) {
            painted.append(comparison->viewport());
        }
        MeasureAfterAFirst(edit, painted);
        QVERIFY(window.isWindowModified());
    }

    // The same edit of 588 gears with the cadence chart or the shift schedule
    // shown in place of the chart: the table and the tab shown painted.
    void a_hub_setup_edited_under_a_cadence_tab_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("cadences") << int{ResultTabs::Cadences};
        QTest::newRow("shifts") << int{ResultTabs::Shifts};
    }
    void a_hub_setup_edited_under_a_cadence_tab() {
        QFETCH(int, tab);
        TableWindow window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.RestoreUnsaved(HubSetup(0));
        auto* tyre = window.findChild<QLineEdit*>(QStringLiteral("tyre"));
        auto* view = window.findChild<QTableView*>(QStringLiteral("table"));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("results"));
        QCOMPARE(view->model()->rowCount(), 14 * 14);
        tabs->setCurrentIndex(tab);
        // What the tab paints: the chart itself, or the schedule's cells.
        QWidget* shown =
            tab == ResultTabs::Cadences
                ? static_cast<QWidget*>(
                      window.findChild<CadenceChart*>(QStringLiteral("cadenceChart")))
                : window.findChild<QTableView*>(QStringLiteral("shiftSchedule"))->viewport();
        QVERIFY(shown->isVisible());
        int turn = 0;
        const auto edit = [&] {
            tyre->setText(TyreOfEdit(turn++, 559));
            Q_EMIT tyre->editingFinished();
            PaintWhatChanged(window);
        };
        MeasureAfterAFirst(edit, {view->viewport(), shown});
        QVERIFY(window.CurrentSetup().hub.has_value());
    }

    // Another gear of the 588 chosen in the table under the cadence chart:
    // its line drawn over the others, which have not changed.
    void a_gear_selected_under_the_cadence_chart() {
        TableWindow window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.RestoreUnsaved(HubSetup(0));
        auto* view = window.findChild<QTableView*>(QStringLiteral("table"));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("results"));
        auto* cadence = window.findChild<CadenceChart*>(QStringLiteral("cadenceChart"));
        tabs->setCurrentIndex(ResultTabs::Cadences);
        QVERIFY(cadence->isVisible());
        const QModelIndex cells[] = {view->model()->index(40, 1), view->model()->index(120, 2)};
        int turn = 0;
        const auto select = [&] {
            view->setCurrentIndex(cells[turn++ % 2]);
            PaintWhatChanged(window);
        };
        MeasureAfterAFirst(select, {cadence});
        QVERIFY(cadence->SelectedLine().has_value());
    }
};

QTEST_MAIN(TableBench)
#include "table_bench.moc"
