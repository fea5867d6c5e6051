// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"
#include "gearing/setup.h"
#include "table/cadence_chart.h"

#include <QTabWidget>
#include <memory>

class QLabel;
class QTableView;

namespace table {

class GearChart;
class ShiftScheduleModel;

// The three views under the table, one tab each: the chart of developments,
// speed against cadence, and the shift schedule. The tab shown is kept in the
// settings for the next window. Without a target speed, the cadence tabs say
// that its line and column are left out.
class ResultTabs : public QTabWidget {
    Q_OBJECT

public:
    enum Tab { Developments, Cadences, Shifts };

    // Takes the chart of developments, which the window fills itself.
    explicit ResultTabs(GearChart* chart, QWidget* parent = nullptr);

    // Everything the cadence tabs show for the setup and its table: worked
    // out for the tab shown, and for another when it is shown.
    void Show(const gearing::Setup& setup, std::shared_ptr<const gearing::GearTable> table);

    CadenceChart* Cadence() const { return cadence_; }
    ShiftScheduleModel* Schedule() const { return schedule_; }

private:
    // Brings the tab shown up to date, if it is one of the cadence tabs.
    void ShowCurrent();

    gearing::Setup setup_;
    std::shared_ptr<const gearing::GearTable> table_;
    bool cadenceBehind_ = false;
    bool scheduleBehind_ = false;
    CadenceChart* cadence_;
    ShiftScheduleModel* schedule_;
    QTableView* scheduleView_;
    QLabel* cadenceNote_;
    QLabel* scheduleNote_;
};

// The cadence chart's lines for a table: every gear, its ring's column, and
// the setup's band and target speed.
CadencePlot CadencePlotOf(const gearing::Setup& setup, const gearing::GearTable& table);

} // namespace table
