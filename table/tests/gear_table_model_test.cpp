// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gear table model on its own, against the calculation's own texts.
#include "calc/development.h"
#include "calc/gear_measures.h"
#include "gearing/gear_table.h"
#include "table/gear_table_model.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <memory>
#include <ranges>

using namespace table;

namespace {

// Three rings and nine cogs. The cassette starts with its largest cog, so a model that kept the
// order given would fail the row tests. The crank is in tenths of a millimetre, 1750 for 175 mm,
// and the cadence band differs from the cadence so that the three speeds in a tip can be told
// apart.
gearing::Setup TripleOnTwentyNine() {
    gearing::Setup setup;
    setup.chainrings = {44, 32, 22};
    setup.cassette = {34, 11, 13, 15, 17, 19, 21, 24, 28};
    setup.wheel = gearing::Wheel::FromTyre("29x2.2");
    setup.crankTenthsMm = 1750;
    setup.cadence = 85;
    setup.cadenceBand = {60, 110};
    return setup;
}

// One ring, and a wheel given by its circumference instead of a tyre. The cassette must stay in
// increasing order, because the step test uses a row number as an index into it. Cadence and band
// keep their defaults.
gearing::Setup SingleOnCircumference() {
    gearing::Setup setup;
    setup.chainrings = {42};
    setup.cassette = {10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 52};
    setup.wheel = gearing::Wheel::FromCircumference(2105);
    setup.crankTenthsMm = 1700;
    return setup;
}

// Cuts the unit off by length alone, so the text must end in it: "9.60 m" less the two characters
// of " m" gives "9.60". The unit has to be ASCII, since strlen() counts bytes and chop() counts
// UTF-16 units.
QString Chop(const std::string& text, const char* unit) {
    QString figure = QString::fromStdString(text);
    figure.chop(static_cast<int>(std::strlen(unit)));
    return figure;
}

// What a cell must show for a measure, written from the calculation directly.
QString Expected(Measure measure, const gearing::Setup& setup, int ring, int cog) {
    // The result is dereferenced unchecked, so this takes only setups whose wheel can be resolved.
    const gearing::WheelSize wheel = *gearing::ResolveWheel(setup.wheel);
    const auto r = static_cast<std::int16_t>(ring);
    const auto c = static_cast<std::int16_t>(cog);
    switch (measure) {
    case Measure::Development:
        // The development and speed texts carry their unit, which the cells leave out; the three
        // other measures come as bare figures.
        return Chop(calc::DevelopmentText(r, static_cast<std::int16_t>(wheel.circumferenceMm), c),
                    " m");
    case Measure::Speed:
        return Chop(calc::SpeedText(static_cast<std::int16_t>(setup.cadence), r,
                                    static_cast<std::int16_t>(wheel.circumferenceMm), c),
                    " km/h");
    case Measure::Ratio:
        return QString::fromStdString(calc::RatioText(ring, cog));
    case Measure::GearInches:
        return QString::fromStdString(calc::GearInchesText(ring, wheel.diameterMm, cog));
    case Measure::GainRatio:
        return QString::fromStdString(
            calc::GainRatioText(ring, wheel.diameterMm, setup.crankTenthsMm, cog));
    }
    // Reached only by a value outside the enumerators above. The empty text then matches no
    // figure, and the comparison fails.
    return {};
}

// A setup that cannot be computed is a mistake in the test itself, so it ends the whole run
// instead of failing one case.
gearing::GearTable TableOf(const gearing::Setup& setup) {
    auto table = gearing::ComputeGearTable(setup);
    if (!table) {
        qFatal("the setup has no table");
    }
    // The table sits inside the local result, so returning it without the move would copy it.
    return std::move(*table);
}

// The model comes by pointer because a QObject can be neither copied nor moved. It already holds
// its table, so a spy attached afterwards counts only later changes.
std::unique_ptr<GearTableModel> ModelOf(const gearing::Setup& setup) {
    auto model = std::make_unique<GearTableModel>();
    model->SetTable(setup, TableOf(setup));
    return model;
}

} // namespace

// Each test computes a table with TableOf(), hands it to the model with SetTable() and reads it
// back through the roles a view would use. Expected texts come from the calculation or are written
// out, and signal spies check what the model tells its views.
class GearTableModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The French texts with the calculation's own figures ("9.60"); the window's
    // test checks the figures of each language.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void the_model_keeps_qt_s_rules_through_every_change_of_shape() {
        GearTableModel model;
        // The tester listens to the model's signals and checks row, column and index rules after
        // each of them; a breach is reported as a failure of this test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Between the triple and the single ring the rows go from 9 to 12 while the columns go
        // from 4 to 2, so one step both adds and removes. Ending on the first setup makes the way
        // back part of the test.
        const gearing::Setup setups[] = {gearing::Setup(), TripleOnTwentyNine(),
                                         SingleOnCircumference(), gearing::Setup()};
        for (const gearing::Setup& setup : setups) {
            model.SetTable(setup, TableOf(setup));
            for (const Measure measure : kMeasures) {
                model.SetMeasure(measure);
            }
            QCOMPARE(std::size_t(model.rowCount()), setup.cassette.size());
        }
        model.SetTable(gearing::Setup(), gearing::GearTable()); // no table at all
        // With no table the step column goes too: no columns are left, not one.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
    }

    void rows_are_cogs_increasing_and_columns_the_rings_in_order_then_the_steps() {
        GearTableModel model;
        const gearing::Setup setup = TripleOnTwentyNine();
        model.SetTable(setup, TableOf(setup));
        QCOMPARE(model.rowCount(), 9);
        // Three rings and the step column.
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), "Plateau 44");
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole), "Plateau 22");
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole), "Écart");
        QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole), "Pignon 11");
        // The 34 comes first in the setup's cassette and last in the rows.
        QCOMPARE(model.headerData(8, Qt::Vertical, Qt::DisplayRole), "Pignon 34");
    }

    // With a hub, a row is a cog through one hub gear, named so in its header,
    // its cells' tips and its step, the lowest hub gear first.
    void a_hub_gives_a_row_per_cog_and_hub_gear_each_named() {
        GearTableModel model;
        gearing::Setup setup;
        setup.chainrings = {40};
        setup.cassette = {18, 16};
        // Two cogs through three hub gears make six rows: 0 to 2 for the 16, 3 to 5 for the 18,
        // although the 18 is given first.
        setup.hub = gearing::HubChoice{{}, {}, {"3/4", "1", "4/3"}, {}};
        model.SetTable(setup, TableOf(setup));
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole),
                 "Pignon 16, vitesse 1 du moyeu");
        QCOMPARE(model.headerData(5, Qt::Vertical, Qt::DisplayRole),
                 "Pignon 18, vitesse 3 du moyeu");
        // 40 × 3/4 × 2111 ÷ 16 = 3958.125 mm: 3.96 m.
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole), "3.96");
        QVERIFY(model.index(1, 0)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith("Plateau 40, pignon 16, vitesse 2 du moyeu\n"));
        // Within one cog the step is taken between hub gears: 4/3 over 1 is 33.3 %.
        QCOMPARE(model.index(2, 1).data(Qt::ToolTipRole),
                 "Pignon 16, vitesse 3 du moyeu : écart de 33.3 % avec la vitesse 2 du moyeu");
        // The first row of the next cog is not compared with the row above it, which is the 16 in
        // the third hub gear. Its step is between the cogs, 18 / 16 = 1.125, hence 12.5 %.
        QCOMPARE(model.index(3, 1).data(Qt::ToolTipRole),
                 "Pignon 18 : écart de 12.5 % avec le pignon 16");
    }

    // Crosses the three setups with the measures in kMeasures, one named row for each pair, so a
    // failure says which setup and which measure went wrong.
    void every_cell_shows_the_chosen_measure_digit_for_digit_data() {
        QTest::addColumn<gearing::Setup>("setup");
        QTest::addColumn<Measure>("measure");
        const std::pair<const char*, gearing::Setup> setups[] = {
            {"default", gearing::Setup()},
            {"triple, 29x2.2", TripleOnTwentyNine()},
            {"single ring, rollout", SingleOnCircumference()},
        };
        for (const auto& [name, setup] : setups) {
            for (const Measure measure : kMeasures) {
                QTest::addRow("%s, %s", name, qPrintable(MeasureName(measure))) << setup << measure;
            }
        }
    }
    void every_cell_shows_the_chosen_measure_digit_for_digit() {
        QFETCH(gearing::Setup, setup);
        QFETCH(Measure, measure);
        GearTableModel model;
        model.SetTable(setup, TableOf(setup));
        model.SetMeasure(measure);
        // The model sorts its rows, so the expected cog of a row comes from the sorted cassette,
        // not from the setup's own order.
        const std::vector<int> cogs = gearing::InIncreasingOrder(setup.cassette);
        for (std::size_t row = 0; row < cogs.size(); ++row) {
            for (std::size_t column = 0; column < setup.chainrings.size(); ++column) {
                const QString shown = model.index(int(row), int(column)).data().toString();
                // A gear that overlaps carries a sign after its figure. The flag is read from the
                // model's table, so this checks that the sign follows the flag, not how overlaps
                // are found.
                const bool overlaps = model.Table().Cell(row, column).overlaps;
                QCOMPARE(shown, Expected(measure, setup, setup.chainrings[column], cogs[row]) +
                                    (overlaps ? QStringLiteral(" ≈") : QString()));
            }
        }
    }

    void tooltip_and_accessible_text_give_every_measure_of_the_cell() {
        const gearing::Setup setup = TripleOnTwentyNine();
        const auto model = ModelOf(setup);
        // Rows count up from the smallest cog, so row 2 is the third of 11, 13, 15; column 1 is
        // the second ring.
        const QModelIndex cell = model->index(2, 1); // 32 × 15
        const QString tooltip = cell.data(Qt::ToolTipRole).toString();
        const QString accessible = cell.data(Qt::AccessibleTextRole).toString();
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), accessible);
        QVERIFY(tooltip.startsWith(QStringLiteral("Plateau 32, pignon 15")));
        const gearing::GearCell& gear = model->Table().Cell(2, 1);
        // The units and labels are written out here because the cell's own texts are bare figures.
        const std::string wanted[]{gear.development + " m",
                                   gear.speed + " km/h à 85 tr/min",
                                   gear.speedMin + " km/h à 60",
                                   gear.speedMax + " km/h à 110",
                                   "Rapport : " + gear.ratio,
                                   "Pouces : " + gear.gearInches,
                                   "Rapport de gain : " + gear.gainRatio};
        // The view makes a new string at each step, so the loop takes it by value.
        for (const QString part : wanted | std::views::transform(&QString::fromStdString)) {
            QVERIFY2(tooltip.contains(part), qPrintable(part + " missing from " + tooltip));
            QVERIFY2(accessible.contains(part), qPrintable(part + " missing from " + accessible));
        }
        // The tips were compared with the table's texts; this ties one of those texts back to the
        // calculation, so that the two cannot merely agree on a wrong figure.
        QCOMPARE(QString::fromStdString(gear.development),
                 Expected(Measure::Development, setup, 32, 15));
    }

    void cross_chained_cells_take_the_palettes_disabled_text_and_overlaps_are_bold() {
        const auto model = ModelOf(TripleOnTwentyNine());
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x90));
        int crossed = 0;
        // The model is built once, before the palette changes. The second pass therefore fails if
        // the colour was fixed when the table was set instead of following the application's
        // palette.
        for (const QPalette& palette : {original, dark}) {
            QApplication::setPalette(palette);
            for (int row = 0; row < model->rowCount(); ++row) {
                // The ring columns come before the step column, and only they have a gear in the
                // table.
                for (int column = 0; column < model->StepColumn(); ++column) {
                    const gearing::GearCell& gear =
                        model->Table().Cell(std::size_t(row), std::size_t(column));
                    const QVariant foreground = model->index(row, column).data(Qt::ForegroundRole);
                    // An ordinary gear gives no colour at all, which leaves the choice to the
                    // view.
                    QCOMPARE(foreground.isValid(), gear.crossChained);
                    if (gear.crossChained) {
                        ++crossed;
                        QCOMPARE(foreground.value<QBrush>().color(),
                                 palette.color(QPalette::Disabled, QPalette::Text));
                    }
                    const QVariant font = model->index(row, column).data(Qt::FontRole);
                    QCOMPARE(font.isValid() && font.value<QFont>().bold(), gear.overlaps);
                }
            }
        }
        // The palette belongs to the whole application, so the tests that follow would otherwise
        // run with the dark one.
        QApplication::setPalette(original);
        // Without this count the loop would also pass on a table with no cross-chained gear.
        QCOMPARE(crossed, 2 * 4); // four cross-chained gears on three rings, in both palettes
    }

    void the_step_column_gives_each_cogs_step_from_the_previous_one() {
        const gearing::Setup setup = SingleOnCircumference();
        const auto model = ModelOf(setup);
        // The smallest cog has no previous one, so its step is empty rather than zero.
        QCOMPARE(model->index(0, 1).data().toString(), QString());
        // The cassette is already increasing, so a row and its place in the setup are the same
        // number.
        for (std::size_t row = 1; row < setup.cassette.size(); ++row) {
            QCOMPARE(model->index(int(row), 1).data().toString(),
                     QString::fromStdString(
                         calc::StepPercentText(setup.cassette[row], setup.cassette[row - 1])) +
                         " %");
        }
        // 52 / 42 = 1.238. The fixed text guards against an error shared by the model and the
        // calculation used above.
        QCOMPARE(model->index(11, 1).data().toString(), "23.8 %"); // 42 to 52
    }

    void a_table_of_the_same_shape_changes_the_cells_and_another_resets_the_view() {
        GearTableModel model;
        gearing::Setup setup;
        setup.chainrings = {50, 34};
        model.SetTable(setup, TableOf(setup));
        // The spies start after the first table, so the signals of filling an empty model are not
        // counted. They are never cleared: each size below is a total since this point.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        // A tyre changes the figures but neither the teeth nor the number of rows and columns.
        setup.wheel = gearing::Wheel::FromTyre("32-622");
        model.SetTable(setup, TableOf(setup));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(headers.size(), 0); // the same teeth: the headers stand
        // Still two rings, so the shape holds, but the column headers name the teeth and must be
        // announced anew.
        setup.chainrings = {52, 36};
        model.SetTable(setup, TableOf(setup));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(headers.size(), 2);
        QCOMPARE(headers.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), "Plateau 36");
        // A third ring adds a column. The cells and indexes a view holds no longer fit, hence the
        // reset.
        setup.chainrings = {50, 39, 30};
        model.SetTable(setup, TableOf(setup));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.columnCount(), 4);
    }

    // Whatever an edit changes in a cell, its figure, colour, weight, tip or
    // spoken text, lies in a change the model announces: a view repaints,
    // and a screen reader reads again, only what it is told of.
    void every_cell_an_edit_changes_is_announced_data() {
        // Each edit must keep the number of rows and columns of its starting table, or the model
        // resets and there are no separate changes to check.
        QTest::addColumn<gearing::Setup>("edited");
        const gearing::Setup start = TripleOnTwentyNine();
        gearing::Setup tyre = start;
        tyre.wheel = gearing::Wheel::FromTyre("29x2.4");
        gearing::Setup cadence = start;
        cadence.cadence = 95;
        gearing::Setup cogs = start;
        // Still nine cogs: sorted, only the last differs, 36 in place of 34. Its step changes as
        // well, from 34 / 28 to 36 / 28, so this edit reaches the step column, which a tyre or a
        // cadence does not.
        cogs.cassette = {11, 13, 15, 17, 19, 21, 24, 28, 36};
        gearing::Setup hub = start;
        hub.chainrings = {38};
        hub.cassette = {19};
        hub.hub = gearing::HubChoice::FromPreset("rohloff-14");
        QTest::newRow("tyre") << tyre;
        QTest::newRow("cadence") << cadence;
        QTest::newRow("cogs") << cogs;
        QTest::newRow("hub") << hub;
    }
    void every_cell_an_edit_changes_is_announced() {
        QFETCH(gearing::Setup, edited);
        gearing::Setup start = TripleOnTwentyNine();
        // The triple has another shape than the hub setup, so starting from it would cause a
        // reset. The start is the same hub on another tyre, and the edit brings back the 29x2.2.
        if (edited.hub) { // a new tyre under a hub
            start = edited;
            start.wheel = gearing::Wheel::FromTyre("29x2.4");
        }
        const auto model = ModelOf(start);
        // Copies what each cell shows, row after row in one flat list, so that two calls can be
        // compared place by place.
        const auto shown = [&model] {
            QList<QVariantList> cells;
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    cells.append({cell.data(), cell.data(Qt::ForegroundRole),
                                  cell.data(Qt::FontRole), cell.data(Qt::ToolTipRole),
                                  cell.data(Qt::AccessibleTextRole)});
                }
            }
            return cells;
        };
        const QList<QVariantList> before = shown();
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
        model->SetTable(edited, TableOf(edited));
        // A reset renews everything at once and emits no cell ranges, so the search below would
        // have nothing to look through.
        QCOMPARE(resets.size(), 0);
        const QList<QVariantList> after = shown();
        int changed = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                // The flat position of a cell: with 4 columns, row 2 and column 1 give 9.
                const qsizetype at = row * model->columnCount() + column;
                if (before[at] == after[at]) {
                    continue;
                }
                ++changed;
                const bool announced =
                    std::ranges::any_of(changes, [&](const QVariantList& change) {
                        const auto first = change.at(0).value<QModelIndex>();
                        const auto last = change.at(1).value<QModelIndex>();
                        return first.row() <= row && row <= last.row() &&
                               first.column() <= column && column <= last.column();
                    });
                QVERIFY2(announced,
                         qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
            }
        }
        // An edit that changed nothing would pass the loop without testing anything.
        QVERIFY(changed > 0);
    }

    // A new wheel or cadence leaves the steps as they were, and their column unrepainted.
    void a_new_wheel_leaves_the_steps_out_of_the_change() {
        gearing::Setup setup = TripleOnTwentyNine();
        const auto model = ModelOf(setup);
        QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
        setup.wheel = gearing::Wheel::FromTyre("29x2.4");
        model->SetTable(setup, TableOf(setup));
        QCOMPARE(changes.size(), 1);
        // The second argument is the bottom right cell. With 4 columns it must be in column 2, the
        // last ring, which leaves out the steps in column 3.
        QCOMPARE(changes.at(0).at(1).value<QModelIndex>().column(), model->columnCount() - 2);
    }
};

// The main function made here creates the QApplication that the palette calls need.
QTEST_MAIN(GearTableModelTest)
#include "gear_table_model_test.moc"
