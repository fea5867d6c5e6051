// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shift schedule's model under Qt's model checker: its columns with and
// without a hub and a target speed, and its figures worked by hand.
#include "gearing/gear_table.h"
#include "table/language.h"
#include "table/shift_schedule_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace table;
using Column = ShiftScheduleModel::Column;

namespace {

// Stops the whole test program when a setup gives no table, since qFatal does not return. The
// dereference below is therefore reached only with a table in hand.
gearing::GearTable TableOf(const gearing::Setup& setup) {
    auto table = gearing::ComputeGearTable(setup);
    if (!table) {
        qFatal("the setup has no table");
    }
    return std::move(*table);
}

// 53 on 15 and 16, shifted at the band's top: 88 × 15 ÷ 16 is 82.5 exactly.
gearing::Setup TwoCogs() {
    gearing::Setup setup;
    setup.chainrings = {53};
    setup.cassette = {16, 15};
    // The two numbers are the band's bottom and top. The top, 88, is the cadence at which a shift
    // is made, so it alone enters the figures after a shift.
    setup.cadenceBand = {70, 88};
    return setup;
}

// 40 on a 20 behind hub gears 1/2, 3/4 and 4/3, a 2000 mm wheel: 2000, 3000
// and 16000/3 mm; 12.6 km/h (210 m/min) takes 105, 70 and 39.375 rpm.
gearing::Setup Hub() {
    gearing::Setup setup;
    setup.chainrings = {40};
    setup.cassette = {20};
    setup.wheel = gearing::Wheel::FromCircumference(2000);
    // Only the third field, the ratios as text, is filled. The chain drive alone gives 40 ÷ 20 ×
    // 2000 = 4000 mm, which each ratio then multiplies: 4000 × 3/4 is 3000 mm.
    setup.hub = gearing::HubChoice{{}, {}, {"1/2", "3/4", "4/3"}, {}};
    // Counted in tenths of km/h, so 126 stands for 12.6 km/h.
    setup.targetSpeedTenthsKmh = 126;
    setup.cadenceBand = {80, 105};
    return setup;
}

} // namespace

// The tests find cells and headers through ColumnOf, not by fixed numbers, because the hub and
// target speed columns come and go with the setup.
class ShiftScheduleModelTest : public QObject {
    Q_OBJECT

    static QString At(const ShiftScheduleModel& model, int row, Column column) {
        return model.index(row, model.ColumnOf(column)).data().toString();
    }
    static QString Header(const ShiftScheduleModel& model, Column column) {
        return model.headerData(model.ColumnOf(column), Qt::Horizontal, Qt::DisplayRole).toString();
    }

private Q_SLOTS:
    // Runs once before the tests. The expected texts are French, down to the decimal comma of
    // "6,99", so the language must be set before a cell is read.
    void initTestCase() { UseLanguage(Language::French); }

    void a_cassette_shifts_to_the_next_smaller_cog_landing_a_half_away() {
        ShiftScheduleModel model;
        // Attached while the model is still empty, so that it also watches the signals SetTable
        // sends. In QtTest mode a breach of the model rules fails the test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetTable(TwoCogs(), TableOf(TwoCogs()));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 5); // no hub, no target speed
        QCOMPARE(model.ColumnOf(Column::HubGear), -1);
        QCOMPARE(model.ColumnOf(Column::CadenceAtTarget), -1);
        // The shorter gear first: 53 × 16, 53 × 2111 ÷ 16 mm.
        QCOMPARE(At(model, 0, Column::Chainring), "53");
        QCOMPARE(At(model, 0, Column::Cog), "16");
        // 53 × 2111 ÷ 16 is 6992.7 mm, shown in metres with two decimals.
        QCOMPARE(At(model, 0, Column::Development), "6,99");
        QCOMPARE(At(model, 0, Column::NextGear), "53 × 15");
        QCOMPARE(At(model, 0, Column::After), "83"); // 82.5, not the even 82
        QCOMPARE(At(model, 1, Column::Cog), "15");
        QCOMPARE(At(model, 1, Column::NextGear), "aucun, le plus long du plateau");
        QCOMPARE(At(model, 1, Column::After), "");
        QCOMPARE(Header(model, Column::After), "Cadence après passage\nà 88 tr/min");
        // The tooltip carries the band's top as well as the header does, so both must follow the
        // setup.
        QVERIFY(model.headerData(model.ColumnOf(Column::After), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains("88 tr/min"));
    }

    void a_hub_and_a_target_speed_add_their_columns_and_go_away_with_them() {
        ShiftScheduleModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetTable(TwoCogs(), TableOf(TwoCogs()));
        // The same model goes from the plain setup to the hub, so this checks columns added to a
        // model already filled, under the tester's eye, and not only a fresh one.
        model.SetTable(Hub(), TableOf(Hub()));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(Header(model, Column::CadenceAtTarget), "Cadence à 12,6 km/h\n(tr/min)");
        struct Row {
            const char* hubGear;
            const char* development;
            const char* atTarget;
            const char* next;
            const char* after; // 105 × D ÷ D_next
        };
        const Row expected[] = {
            {"1", "2,00", "105", "40 × 20, vitesse 2 du moyeu", "70"}, // 105 × 2 ÷ 3
            {"2", "3,00", "70", "40 × 20, vitesse 3 du moyeu", "59"},  // 59.06
            {"3", "5,33", "39", "aucun, le plus long du plateau", ""},
        };
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(At(model, row, Column::HubGear), expected[row].hubGear);
            QCOMPARE(At(model, row, Column::Development), expected[row].development);
            QCOMPARE(At(model, row, Column::CadenceAtTarget), expected[row].atTarget);
            QCOMPARE(At(model, row, Column::NextGear), expected[row].next);
            QCOMPARE(At(model, row, Column::After), expected[row].after);
        }
        // Dropping the target alone takes away one column of the seven and leaves the hub's. The
        // shift figures must stay as they were, since they depend on the band's top and not on the
        // target.
        gearing::Setup noTarget = Hub();
        noTarget.targetSpeedTenthsKmh.reset();
        model.SetTable(noTarget, TableOf(noTarget));
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.ColumnOf(Column::CadenceAtTarget), -1);
        QCOMPARE(At(model, 0, Column::After), "70");
    }

    // An edit that keeps the shape changes the figures in place, so that the
    // view keeps its current cell; a new band top renames the column.
    void an_edit_of_the_same_shape_changes_cells_and_headers_in_place() {
        ShiftScheduleModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetTable(TwoCogs(), TableOf(TwoCogs()));
        // The spies are made after the first SetTable, so that its own signals are not counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        gearing::Setup faster = TwoCogs();
        // 104 × 15 ÷ 16 is 97.5, shown as 98. The cogs and ring stay, so the rows and columns keep
        // their shape.
        faster.cadenceBand.max = 104; // 97.5 exactly
        model.SetTable(faster, TableOf(faster));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(headers.count(), 1);
        QCOMPARE(At(model, 0, Column::After), "98");
        QCOMPARE(Header(model, Column::After), "Cadence après passage\nà 104 tr/min");
        // The same setup given again must send no signal: both counts stay at 1.
        model.SetTable(faster, TableOf(faster)); // nothing new
        QCOMPARE(changed.count(), 1);
        QCOMPARE(headers.count(), 1);
    }

    void cross_chained_gears_are_dimmed() {
        gearing::Setup setup;
        setup.chainrings = {50, 34};
        setup.cassette = {11, 12, 13, 14, 15};
        ShiftScheduleModel model;
        model.SetTable(setup, TableOf(setup));
        const gearing::GearTable table = TableOf(setup);
        // Cell takes the cog first and the ring second. This checks the table's own verdict before
        // the model's, so that a change in the gearing rule is not mistaken for a fault in the
        // dimming.
        QVERIFY(table.Cell(0, 1).crossChained && !table.Cell(0, 0).crossChained); // 34 × 11
        // Ring 34 comes second, from its shortest gear: 34 × 11 is its last row.
        QCOMPARE(At(model, 9, Column::Cog), "11");
        QCOMPARE(At(model, 9, Column::Chainring), "34");
        QVERIFY(model.index(9, 0).data(Qt::ForegroundRole).isValid());
        // Ring 50 fills rows 0 to 4, from cog 15 down to cog 11, so row 4 has the same cog as row
        // 9 on the other ring. Without a foreground of its own, a cell is drawn in the view's
        // usual colour.
        QVERIFY(!model.index(4, 0).data(Qt::ForegroundRole).isValid()); // 50 × 11
    }
};

QTEST_MAIN(ShiftScheduleModelTest)
#include "shift_schedule_model_test.moc"
