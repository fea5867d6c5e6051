// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison model on its own: every gear of a first setup against the
// nearest of a second, figures worked out by hand on measured wheels.
#include "gearing/gear_table.h"
#include "table/comparison_model.h"
#include "table/language.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace table;

namespace {

// Plain gears on a measured wheel: ring ÷ cog × circumference millimetres.
gearing::GearTable Table(std::vector<int> chainrings, std::vector<int> cassette,
                         int circumference) {
    gearing::Setup setup;
    setup.chainrings = std::move(chainrings);
    setup.cassette = std::move(cassette);
    setup.wheel = gearing::Wheel::FromCircumference(circumference);
    return *gearing::ComputeGearTable(setup);
}

std::shared_ptr<const gearing::GearTable> Shared(gearing::GearTable table) {
    return std::make_shared<const gearing::GearTable>(std::move(table));
}

// A row as the view shows it: its header, then each column.
QStringList Row(const QAbstractItemModel& model, int row) {
    QStringList texts{model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString()};
    for (int column = 0; column < model.columnCount(); ++column) {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

} // namespace

class ComparisonModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseLanguage(Language::French); }

    void every_gear_of_the_first_finds_the_nearest_of_the_second_data() {
        QTest::addColumn<std::shared_ptr<const gearing::GearTable>>("second");
        QTest::addColumn<QList<QStringList>>("rows");
        // Against 40 × 10 and 40 × 20 on 2000 mm: 8000 and 4000 mm, in that order.
        // 5000 and 3200 mm lie as far from 4000 either way: the smaller wins.
        QTest::newRow("a tie takes the smaller")
            << Shared(Table({50, 32}, {20}, 2000))
            << QList<QStringList>{{"40 × 10", "8,00", "50 × 20", "5,00", "-37,5 %"},
                                  {"40 × 20", "4,00", "32 × 20", "3,20", "-20,0 %"}};
        // 3998 mm: 0.05 % below 4000, a half away from zero; 49.975 % below 8000.
        QTest::newRow("halves away from zero")
            << Shared(Table({40}, {20}, 1999))
            << QList<QStringList>{{"40 × 10", "8,00", "40 × 20", "4,00", "-50,0 %"},
                                  {"40 × 20", "4,00", "40 × 20", "4,00", "-0,1 %"}};
        gearing::Setup hub;
        hub.chainrings = {40};
        hub.cassette = {20};
        hub.wheel = gearing::Wheel::FromCircumference(2000);
        hub.hub = gearing::HubChoice{{}, {}, {"3/4", "1", "4/3"}, {}};
        // 3000, 4000 and 16000/3 mm: 8000 finds the highest hub gear, 4000 its equal.
        QTest::newRow("hub gears")
            << Shared(*gearing::ComputeGearTable(hub))
            << QList<QStringList>{{"40 × 10", "8,00", "40 × 20, vitesse 3", "5,33", "-33,3 %"},
                                  {"40 × 20", "4,00", "40 × 20, vitesse 2", "4,00", "0,0 %"}};
    }
    void every_gear_of_the_first_finds_the_nearest_of_the_second() {
        QFETCH(std::shared_ptr<const gearing::GearTable>, second);
        QFETCH(QList<QStringList>, rows);
        ComparisonModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetTables(Shared(Table({40}, {20, 10}, 2000)), second);
        QCOMPARE(model.rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(Row(model, row), rows[row]);
        }
    }

    void each_cell_says_its_whole_row_to_a_screen_reader() {
        ComparisonModel model;
        model.SetTables(Shared(Table({40}, {20, 10}, 2000)), Shared(Table({50, 32}, {20}, 2000)));
        const QString wanted = QStringLiteral("plateau 40, pignon 10 : 8,00 m ; le plus proche, "
                                              "plateau 50, pignon 20 : 5,00 m, écart de -37,5 %");
        for (int column = 0; column < model.columnCount(); ++column) {
            QCOMPARE(model.index(0, column).data(Qt::AccessibleTextRole).toString(), wanted);
            QCOMPARE(model.index(0, column).data(Qt::ToolTipRole).toString(), wanted);
        }
        QCOMPARE(model.headerData(ComparisonModel::Difference, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("Écart"));
    }

    // An edit that keeps the gears keeps the view's current cell: data
    // changes, no reset; new gears reset, and no comparison has no rows.
    void the_rows_follow_the_first_table() {
        ComparisonModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto second = Shared(Table({50, 32}, {20}, 2000));
        model.SetTables(Shared(Table({40}, {20, 10}, 2000)), second);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        model.SetTables(Shared(Table({40}, {20, 10}, 2100)), second);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(headers.size(), 0);
        QCOMPARE(model.index(1, ComparisonModel::Development).data().toString(), "4,20");
        model.SetTables(Shared(Table({44}, {20, 10}, 2100)), second); // as many gears, new names
        QCOMPARE(resets.size(), 0);
        QCOMPARE(headers.size(), 1);
        QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "44 × 20");
        model.SetTables(Shared(Table({44, 30}, {20, 10}, 2100)), second);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 4);
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(ComparisonModelTest)
#include "comparison_model_test.moc"
