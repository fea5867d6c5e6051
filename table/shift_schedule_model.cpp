// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/shift_schedule_model.h"

#include "gearing/shift_schedule.h"
#include "table/cadence_chart.h"
#include "table/language.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <algorithm>

namespace table {

// Presents the shift schedule of a gear table to Qt's views, one row for each shift. SetTable
// copies what the rows need into gears_ and chooses the columns; data and headerData then answer
// from these copies and the two header figures, without the gear table. A section number has no
// fixed meaning: columns_ translates it, and ColumnOf does the reverse.
ShiftScheduleModel::ShiftScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

// Builds the new content aside, compares it with the old and sends the smallest notice that fits.
// There are five columns, six with a hub or a target speed, seven with both.
void ShiftScheduleModel::SetTable(const gearing::Setup& setup, const gearing::GearTable& table) {
    std::vector<Column> columns{Column::Chainring, Column::Cog};
    if (table.hub) {
        columns.push_back(Column::HubGear);
    }
    columns.push_back(Column::Development);
    if (setup.targetSpeedTenthsKmh) {
        columns.push_back(Column::CadenceAtTarget);
    }
    columns.push_back(Column::NextGear);
    columns.push_back(Column::After);

    std::vector<Gear> gears;
    gears.reserve(table.cells.size());
    for (const gearing::Shift& shift : gearing::ShiftSchedule(table, setup.cadenceBand.max)) {
        const gearing::GearCell& cell = table.Cell(shift.row, shift.column);
        // The values follow the order of Gear's members, so a change there must be made here too.
        Gear gear{cell.chainring,       cell.cog,          cell.hubGear, cell.development,
                  cell.cadenceAtTarget, cell.crossChained, std::nullopt, shift.cadenceAfter};
        if (shift.nextRow) {
            // The next gear lies in the same column, so only its cog and hub gear are kept; Text
            // writes the row's own chainring beside them.
            const gearing::GearCell& next = table.Cell(*shift.nextRow, shift.column);
            gear.next = std::pair(next.cog, next.hubGear);
        }
        gears.push_back(std::move(gear));
    }

    const bool sameShape = columns == columns_ && gears.size() == gears_.size();
    // Compared before the members are overwritten below, as the gears are.
    const bool sameHeaders =
        setup.cadenceBand.max == shiftCadence_ && setup.targetSpeedTenthsKmh == targetTenthsKmh_;
    // Qt requires the notice before the rows or columns change, so it comes ahead of the moves.
    if (!sameShape) {
        beginResetModel();
    }
    const bool sameGears = sameShape && gears == gears_;
    columns_ = std::move(columns);
    gears_ = std::move(gears);
    shiftCadence_ = setup.cadenceBand.max;
    targetTenthsKmh_ = setup.targetSpeedTenthsKmh;
    if (!sameShape) {
        endResetModel();
        return;
    }
    // The same rows and columns: the view keeps its current cell and scroll position.
    if (!sameGears && !gears_.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    // Two titles and a tooltip quote these figures, so the headers can change while the cells do
    // not.
    if (!sameHeaders) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

// Gives -1 when the column is not shown, as for the hub gear without a hub.
int ShiftScheduleModel::ColumnOf(Column column) const {
    const auto found = std::find(columns_.cbegin(), columns_.cend(), column);
    return found == columns_.cend() ? -1 : static_cast<int>(found - columns_.cbegin());
}

int ShiftScheduleModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a cell has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(gears_.size());
}

int ShiftScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString ShiftScheduleModel::Text(const Gear& gear, Column column) const {
    switch (column) {
    case Column::Chainring:
        return QLocale().toString(gear.chainring);
    case Column::Cog:
        return QLocale().toString(gear.cog);
    case Column::HubGear:
        return QLocale().toString(gear.hubGear);
    case Column::Development:
        return LocalFigure(gear.development);
    case Column::CadenceAtTarget:
        return LocalFigure(gear.cadenceAtTarget);
    case Column::NextGear:
        if (!gear.next) {
            return tr("aucun, le plus long du plateau");
        }
        // Only a hub gear above zero is named: chainring 50 with next cog 15 and hub gear 2 reads
        // « 50 × 15, vitesse 2 du moyeu », and with 0 just « 50 × 15 ».
        if (gear.next->second > 0) {
            return tr("%1 × %2, vitesse %3 du moyeu")
                .arg(gear.chainring)
                .arg(gear.next->first)
                .arg(gear.next->second);
        }
        return tr("%1 × %2").arg(gear.chainring).arg(gear.next->first);
    case Column::After:
        // Without a next gear there is no shift, so the cell stays empty.
        return gear.next ? QLocale().toString(gear.cadenceAfter) : QString();
    }
    return {};
}

QVariant ShiftScheduleModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid, out-of-range and other models' indexes before they reach the two
    // vectors.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Gear& gear = gears_[static_cast<std::size_t>(index.row())];
    const Column column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Text(gear, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((column == Column::NextGear ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (gear.crossChained) {
            // Crossed gears are greyed, not hidden. The palette is asked at each call, so the grey
            // follows a change of theme.
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    default:
        return {};
    }
}

QVariant ShiftScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections out of range go to Qt's default, which numbers the rows.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::ToolTipRole && column == Column::After) {
        return tr("La cadence à laquelle on arrive en passant au braquet suivant à %1 tr/min, "
                  "le haut de la plage de cadence")
            .arg(shiftCadence_);
    }
    if (role == Qt::DisplayRole) {
        return HeaderText(column);
    }
    if (role == Qt::AccessibleTextRole) {
        // In full words for a screen reader.
        return column == Column::Development ? tr("Développement en mètres")
                                             : HeaderText(column).replace(u'\n', u' ');
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString ShiftScheduleModel::HeaderText(Column column) const {
    // Long names on two lines, and the development shortened as the
    // comparison's is, so that the columns stay as narrow as their figures.
    switch (column) {
    case Column::Chainring:
        return tr("Plateau");
    case Column::Cog:
        return tr("Pignon");
    case Column::HubGear:
        return tr("Vitesse\ndu moyeu");
    case Column::Development:
        return tr("Dév. (m)");
    case Column::CadenceAtTarget:
        // The column exists only with a target speed, so the 0 is a mere fallback; 255 tenths
        // stand for 25.5 km/h.
        return tr("Cadence à %1 km/h\n(tr/min)").arg(TenthsFigure(targetTenthsKmh_.value_or(0)));
    case Column::NextGear:
        return tr("Braquet\nsuivant");
    case Column::After:
        return tr("Cadence après passage\nà %1 tr/min").arg(shiftCadence_);
    }
    return {};
}

} // namespace table
