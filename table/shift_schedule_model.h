// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"
#include "gearing/setup.h"

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

namespace table {

// The shift schedule for a view: one row per gear, chainring by chainring in
// the setup's order, each ring's gears from the shortest (gearing::ShiftSchedule
// says which gear is the next one up). Columns: the chainring, the cog, the
// hub gear (with a hub), the development, the cadence at the target speed
// (with one), the next gear up and the cadence a shift to it lands at from
// the band's top. Cross-chained gears take the palette's disabled text colour.
class ShiftScheduleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { Chainring, Cog, HubGear, Development, CadenceAtTarget, NextGear, After };

    explicit ShiftScheduleModel(QObject* parent = nullptr);

    void SetTable(const gearing::Setup& setup, const gearing::GearTable& table);

    // The column of that kind, or -1 when this setup has none.
    int ColumnOf(Column column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Gear {
        int chainring = 0;
        int cog = 0;
        int hubGear = 0; // 0 without a hub
        std::string development;
        std::string cadenceAtTarget;
        bool crossChained = false;
        std::optional<std::pair<int, int>> next; // its cog and hub gear
        int cadenceAfter = 0;
        bool operator==(const Gear&) const = default;
    };
    QString Text(const Gear& gear, Column column) const;
    QString HeaderText(Column column) const;

    std::vector<Column> columns_;
    std::vector<Gear> gears_;
    int shiftCadence_ = 0;
    std::optional<int> targetTenthsKmh_;
};

} // namespace table
