// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/gear_table_model.h"

#include "table/language.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace table {
namespace {

// Marks a gear within 3 % of one on another chainring.
const QString kOverlapMark = QStringLiteral(" ≈");

} // namespace

QString MeasureFigure(const gearing::GearCell& cell, Measure measure) {
    // With no default label, a compiler that warns about unhandled enumerators can point here when
    // Measure gains one.
    switch (measure) {
    case Measure::Development:
        return LocalFigure(cell.development);
    case Measure::Speed:
        return LocalFigure(cell.speed);
    case Measure::Ratio:
        return LocalFigure(cell.ratio);
    case Measure::GearInches:
        return LocalFigure(cell.gearInches);
    case Measure::GainRatio:
        return LocalFigure(cell.gainRatio);
    }
    // Reached only by a value that matches no case above.
    return {};
}

// Builds seven lines that are there for every gear, then up to two notes for the flags, so callers
// get seven to nine. It is a free function, so it borrows the model's tr() to keep its texts in
// that translation context.
QStringList CellDescription(const gearing::GearCell& cell, int cadence, gearing::CadenceBand band) {
    QStringList lines{
        cell.hubGear > 0
            ? GearTableModel::tr("Plateau %1, pignon %2, vitesse %3 du moyeu")
                  .arg(cell.chainring)
                  .arg(cell.cog)
                  .arg(cell.hubGear)
            : GearTableModel::tr("Plateau %1, pignon %2").arg(cell.chainring).arg(cell.cog),
        GearTableModel::tr("Développement : %1 m").arg(LocalFigure(cell.development)),
        GearTableModel::tr("Vitesse : %1 km/h à %2 tr/min")
            .arg(LocalFigure(cell.speed))
            .arg(cadence),
        GearTableModel::tr("Vitesse de %1 km/h à %2 tr/min à %3 km/h à %4 tr/min")
            .arg(LocalFigure(cell.speedMin))
            .arg(band.min)
            .arg(LocalFigure(cell.speedMax))
            .arg(band.max),
        GearTableModel::tr("Rapport : %1").arg(LocalFigure(cell.ratio)),
        GearTableModel::tr("Pouces : %1").arg(LocalFigure(cell.gearInches)),
        GearTableModel::tr("Rapport de gain : %1").arg(LocalFigure(cell.gainRatio)),
    };
    if (cell.overlaps) {
        lines << GearTableModel::tr("Chevauche un braquet d'un autre plateau");
    }
    if (cell.crossChained) {
        lines << GearTableModel::tr("Braquet croisé");
    }
    return lines;
}

// A ring's index is the model's column and a mark's index is its row, the pairing the chart needs
// to share the table's selection. Keep both loops in table order: sorting or skipping here would
// ring the wrong gear. A table without cogs still gives one ring per chainring, with no marks.
QList<ChartRing> ChartRings(const gearing::GearTable& table) {
    QList<ChartRing> rings;
    for (std::size_t column = 0; column < table.chainrings.size(); ++column) {
        ChartRing ring{table.chainrings[column], {}};
        for (std::size_t row = 0; row < table.cogs.size(); ++row) {
            // Cell takes the row first, although the loops run column by column.
            const gearing::GearCell& cell = table.Cell(row, column);
            ring.marks.append({cell.developmentMetres, cell.crossChained});
        }
        rings.append(ring);
    }
    return rings;
}

GearTableModel::GearTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Chooses between a full reset, which makes views drop their current cell, and narrower change
// signals when the numbers of rows and columns stay the same. All comparisons with the old table
// come before the move below, which replaces it and empties the argument.
void GearTableModel::SetTable(const gearing::Setup& setup, gearing::GearTable table) {
    const bool sameShape = table.chainrings.size() == table_->chainrings.size() &&
                           table.cogs.size() == table_->cogs.size();
    if (!sameShape) {
        // Qt wants this call before the row or column count changes, and its partner once the new
        // data is in place.
        beginResetModel();
    }
    // Same shape is not same teeth: swapping an 11-tooth cog for a 12 keeps the shape but changes
    // a header.
    const bool sameTeeth =
        sameShape && table.chainrings == table_->chainrings && table.cogs == table_->cogs;
    const bool sameSteps = sameShape && table.steps == table_->steps;
    // A new object rather than an assignment into the old one: whoever holds a pointer from
    // SharedTable keeps an unchanged table.
    table_ = std::make_shared<const gearing::GearTable>(std::move(table));
    cadence_ = setup.cadence;
    band_ = setup.cadenceBand;
    // The cadences are already stored, so views that reread during the reset get tooltips matching
    // the new table. A reset covers cells and headers, hence the early return.
    if (!sameShape) {
        endResetModel();
        return;
    }
    // The same rows and columns: the view keeps its current cell and scroll
    // position, and repaints the steps only when they change, as a new
    // wheel or cadence leaves them.
    if (rowCount() > 0) {
        // With two chainrings the steps are column 2: the range ends at column 1 when they are
        // unchanged, at 2 otherwise.
        Q_EMIT dataChanged(index(0, 0),
                           index(rowCount() - 1, sameSteps ? StepColumn() - 1 : StepColumn()));
    }
    // A new wheel or cadence leaves the headers as they are, and their sizes.
    if (!sameTeeth) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

// Stores the measure before the signal, since a view may read cells again while it is being
// emitted. The step column is left out because StepData does not depend on the measure.
void GearTableModel::SetMeasure(Measure measure) {
    measure_ = measure;
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, StepColumn() - 1), {Qt::DisplayRole});
    }
}

// A valid parent is a cell, and cells have no children in a flat table.
int GearTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_->cogs.size());
}

// Two chainrings give three columns, the steps being the last. Without chainrings there is no step
// column either.
int GearTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || table_->chainrings.empty() ? 0 : StepColumn() + 1;
}

QVariant GearTableModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid indexes, those of another model and those out of range, so the casts and
    // lookups below need no checks of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // Tested before the cell lookup, because this column lies one past the last chainring.
    if (index.column() == StepColumn()) {
        return StepData(index.row(), role);
    }
    return CellData(table_->Cell(static_cast<std::size_t>(index.row()),
                                 static_cast<std::size_t>(index.column())),
                    role);
}

QVariant GearTableModel::CellData(const gearing::GearCell& cell, int role) const {
    switch (role) {
    case Qt::DisplayRole: {
        // The unit is in the measure chooser; the cells keep the figure.
        const QString figure = MeasureFigure(cell, measure_);
        return cell.overlaps ? figure + kOverlapMark : figure;
    }
    case CopyRole:
        return MeasureFigure(cell, measure_);
    case Qt::ToolTipRole:
        return CellDescription(cell, cadence_, band_).join(u'\n');
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        return CellDescription(cell, cadence_, band_)
            .join(tr(" ; ", "between the measures read by a screen reader"));
    case Qt::ForegroundRole:
        // The palette is read at each request, so the colour follows a change of theme without
        // being stored.
        if (cell.crossChained) {
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    case Qt::FontRole:
        if (cell.overlaps) {
            // Only the weight is set on this font; Qt's standard delegate takes family and size
            // from the view.
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Answers for the last column. A row beyond the list of steps is treated like one whose step is
// empty: nothing displayed, and a tooltip saying there is no step.
QVariant GearTableModel::StepData(int row, int role) const {
    const auto at = static_cast<std::size_t>(row);
    const std::string_view step =
        at < table_->steps.size() ? table_->steps[at] : std::string_view();
    switch (role) {
    case Qt::DisplayRole:
        return step.empty() ? QString() : tr("%1 %").arg(LocalFigure(step));
    case CopyRole:
        return LocalFigure(step);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        if (step.empty()) {
            return tr("Pignon %1 : le plus petit, sans écart").arg(table_->cogs[at]);
        }
        // From the second hub gear on, the step is measured within the same cog: gear 3 is
        // compared with gear 2. Gear 1, or a row without a hub, goes on to the comparison with the
        // previous row's cog.
        if (const int hubGear = HubGearOf(at); hubGear > 1) {
            return tr("%1 : écart de %2 % avec la vitesse %3 du moyeu")
                .arg(RowName(at), LocalFigure(step))
                .arg(hubGear - 1);
        }
        // Reading the row before relies on row 0 having an empty step, which has already returned
        // above.
        return tr("Pignon %1 : écart de %2 % avec le pignon %3")
            .arg(table_->cogs[at])
            .arg(LocalFigure(step))
            .arg(table_->cogs[at - 1]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// The list of hub gears may be shorter than the rows, or empty; a missing entry counts as no hub.
int GearTableModel::HubGearOf(std::size_t row) const {
    return row < table_->hubGears.size() ? table_->hubGears[row] : 0;
}

QString GearTableModel::RowName(std::size_t row) const {
    const int cog = table_->cogs[row];
    if (const int hubGear = HubGearOf(row); hubGear > 0) {
        return tr("Pignon %1, vitesse %2 du moyeu").arg(cog).arg(hubGear);
    }
    return tr("Pignon %1").arg(cog);
}

QVariant GearTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Display and accessible text share one wording; the base class answers for the other roles.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        // Unlike data(), this gets a bare section number, so the range is checked here before
        // RowName indexes the cogs.
        if (section < 0 || section >= rowCount()) {
            return {};
        }
        return RowName(static_cast<std::size_t>(section));
    }
    // Comes before the range check, which refuses this section along with all those beyond the
    // chainrings.
    if (section == StepColumn()) {
        return tr("Écart");
    }
    if (section < 0 || section >= StepColumn()) {
        return {};
    }
    return tr("Plateau %1").arg(table_->chainrings[static_cast<std::size_t>(section)]);
}

} // namespace table
