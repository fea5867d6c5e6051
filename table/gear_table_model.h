// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"
#include "table/gear_chart.h"
#include "table/measure.h"

#include <QAbstractTableModel>
#include <memory>

namespace table {

// The gear table for a view: one row per cog, increasing, one column per
// chainring in the setup's order, and a last column with the step from the
// previous cog. A cell shows the chosen measure; its tooltip and its
// accessible text give all of them. Cross-chained gears take the palette's
// disabled text colour, so they read as dimmed in light and dark themes alike.
class GearTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // A cell's bare figure in the current language, without the overlap mark
    // or the step's « % »: what a copy of the table gives a spreadsheet.
    static constexpr int CopyRole = Qt::UserRole;

    explicit GearTableModel(QObject* parent = nullptr);

    // The table of the setup, which gives the cadences the speeds are for.
    void SetTable(const gearing::Setup& setup, gearing::GearTable table);
    const gearing::GearTable& Table() const { return *table_; }
    // The same, for views that read it later: never copied, replaced whole by SetTable.
    std::shared_ptr<const gearing::GearTable> SharedTable() const { return table_; }

    void SetMeasure(Measure measure);
    Measure CurrentMeasure() const { return measure_; }

    // The column of the steps, after the chainrings.
    int StepColumn() const { return static_cast<int>(table_->chainrings.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant CellData(const gearing::GearCell& cell, int role) const;
    QVariant StepData(int row, int role) const;
    // A row's hub gear from 1, or 0 without a hub; its name in headers and tips.
    int HubGearOf(std::size_t row) const;
    QString RowName(std::size_t row) const;

    std::shared_ptr<const gearing::GearTable> table_ = std::make_shared<const gearing::GearTable>();
    int cadence_ = 0;
    gearing::CadenceBand band_;
    Measure measure_ = Measure::Development;
};

// The figure of one measure of a cell in the current language: « 9,65 » in French.
QString MeasureFigure(const gearing::GearCell& cell, Measure measure);

// Every measure of a cell, one line each, as tooltips and screen readers give them.
QStringList CellDescription(const gearing::GearCell& cell, int cadence, gearing::CadenceBand band);

// The chart's rows for the table: one per chainring, in the setup's order.
QList<ChartRing> ChartRings(const gearing::GearTable& table);

} // namespace table
