// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/result_tabs.h"

#include "table/gear_chart.h"
#include "table/shift_schedule_model.h"

#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace table {
namespace {

// Keeps the cadence chart and the shift schedule in step with the setup, filling each only when
// its tab is in sight. Show stores the setup and its table and marks both views as behind;
// ShowCurrent, run from there and at each later change of tab, fills the view in front and clears
// its mark. The chart of developments gets its tab here but no data. The index of the tab is kept
// in the settings under this key.
const QString kTab = QStringLiteral("view/tab");

// Each call makes a new label, since a widget can stand in one page only; it has no parent until
// Page lays it out.
QLabel* Note() {
    auto* note = new QLabel(ResultTabs::tr(
        "La configuration n'a pas de vitesse cible : ni sa droite ni la cadence qu'elle "
        "demande ne sont montrées."));
    note->setWordWrap(true);
    return note;
}

// The layout makes the page the parent of both widgets, so they are deleted with it. The view
// alone stretches, and the note takes just the height it needs.
QWidget* Page(QWidget* shown, QLabel* note) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shown, 1);
    layout->addWidget(note);
    return page;
}

} // namespace

CadencePlot CadencePlotOf(const gearing::Setup& setup, const gearing::GearTable& table) {
    CadencePlot plot;
    plot.rings = QList<int>(table.chainrings.cbegin(), table.chainrings.cend());
    plot.lines.reserve(static_cast<qsizetype>(table.cells.size()));
    for (std::size_t row = 0; row < table.Rows(); ++row) {
        for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
            const gearing::GearCell& cell = table.Cell(row, column);
            // The column is an index into plot.rings, which keeps the table's order: with rings 50
            // and 34, column 1 means the 34.
            plot.lines.append(
                {cell.developmentMetres, static_cast<int>(column), cell.crossChained});
        }
    }
    plot.bandMin = setup.cadenceBand.min;
    plot.bandMax = setup.cadenceBand.max;
    plot.targetTenthsKmh = setup.targetSpeedTenthsKmh;
    return plot;
}

ResultTabs::ResultTabs(GearChart* chart, QWidget* parent)
    : QTabWidget(parent), cadence_(new CadenceChart), schedule_(new ShiftScheduleModel(this)),
      scheduleView_(new QTableView), cadenceNote_(Note()), scheduleNote_(Note()) {
    setObjectName(QStringLiteral("results"));
    cadence_->setObjectName(QStringLiteral("cadenceChart"));
    scheduleView_->setObjectName(QStringLiteral("shiftSchedule"));
    cadenceNote_->setObjectName(QStringLiteral("cadenceNote"));
    scheduleNote_->setObjectName(QStringLiteral("scheduleNote"));
    tabBar()->setObjectName(QStringLiteral("views"));
    tabBar()->setAccessibleName(tr("Vues des braquets"));

    scheduleView_->setModel(schedule_);
    scheduleView_->setAccessibleName(tr("Passages des vitesses"));
    // Tab moves the focus out of the view instead of stepping through its cells.
    scheduleView_->setTabKeyNavigation(false);
    scheduleView_->setSelectionMode(QAbstractItemView::SingleSelection);
    scheduleView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scheduleView_->verticalHeader()->hide();
    // Fixed sizes: measuring every row at every edit would cost more than the schedule.
    scheduleView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    scheduleView_->verticalHeader()->setDefaultSectionSize(scheduleView_->fontMetrics().height() +
                                                           8);
    // Columns fit their texts when the schedule changes shape, not at every edit.
    scheduleView_->horizontalHeader()->setResizeContentsPrecision(50);
    connect(schedule_, &QAbstractItemModel::modelReset, scheduleView_,
            &QTableView::resizeColumnsToContents);

    // The order of the tabs has to follow the Tab enumeration: ShowCurrent compares the current
    // index with it, and the settings keep the bare index.
    addTab(chart, tr("Développements"));
    addTab(Page(cadence_, cadenceNote_), tr("Cadences"));
    addTab(Page(scheduleView_, scheduleNote_), tr("Passages"));

    const int kept = QSettings().value(kTab, 0).toInt();
    // A kept index outside the tabs, such as 7 or -1, leaves the first tab shown.
    if (kept > 0 && kept < count()) {
        setCurrentIndex(kept);
    }
    // Connected last, so that adding the tabs and restoring the kept one do not write the
    // settings.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        QSettings().setValue(kTab, index);
        ShowCurrent();
    });
}

void ResultTabs::Show(const gearing::Setup& setup,
                      std::shared_ptr<const gearing::GearTable> table) {
    setup_ = setup;
    table_ = std::move(table);
    // Ten edits made while a view is hidden cost it a single update, from the latest setup, once
    // its tab is shown.
    cadenceBehind_ = true;
    scheduleBehind_ = true;
    const bool noTarget = !setup.targetSpeedTenthsKmh.has_value();
    cadenceNote_->setVisible(noTarget);
    scheduleNote_->setVisible(noTarget);
    ShowCurrent();
}

void ResultTabs::ShowCurrent() {
    // A hidden tab would cost an edit its plot or its schedule for nothing.
    if (table_ == nullptr) {
        // The user may change tabs before the first Show, when there is no table yet.
        return;
    }
    if (currentIndex() == Cadences && cadenceBehind_) {
        cadence_->SetPlot(CadencePlotOf(setup_, *table_));
        cadenceBehind_ = false;
    }
    if (currentIndex() == Shifts && scheduleBehind_) {
        schedule_->SetTable(setup_, *table_);
        scheduleBehind_ = false;
    }
}

} // namespace table
