#include "table/gear_table_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

// Marks a gear within 3 % of one on another chainring.
const QString kOverlapMark = QStringLiteral(" ≈");

} // namespace

QString MeasureFigure(const drivetrain::GearCell& cell, Measure measure) {
    switch (measure) {
    case Measure::Development:
        return cell.development;
    case Measure::Speed:
        return cell.speed;
    case Measure::Ratio:
        return cell.ratio;
    case Measure::GearInches:
        return cell.gearInches;
    case Measure::GainRatio:
        return cell.gainRatio;
    }
    return {};
}

QStringList CellDescription(const drivetrain::GearCell& cell, int cadence,
                            drivetrain::CadenceBand band) {
    QStringList lines{
        QStringLiteral("Plateau %1, pignon %2").arg(cell.chainring).arg(cell.cog),
        QStringLiteral("Développement : %1 m").arg(cell.development),
        QStringLiteral("Vitesse : %1 km/h à %2 tr/min").arg(cell.speed).arg(cadence),
        QStringLiteral("Vitesse de %1 km/h à %2 tr/min à %3 km/h à %4 tr/min")
            .arg(cell.speedMin)
            .arg(band.min)
            .arg(cell.speedMax)
            .arg(band.max),
        QStringLiteral("Rapport : %1").arg(cell.ratio),
        QStringLiteral("Pouces : %1").arg(cell.gearInches),
        QStringLiteral("Rapport de gain : %1").arg(cell.gainRatio),
    };
    if (cell.overlaps) {
        lines << QStringLiteral("Chevauche un braquet d'un autre plateau");
    }
    if (cell.crossChained) {
        lines << QStringLiteral("Braquet croisé");
    }
    return lines;
}

QList<ChartRing> ChartRings(const drivetrain::GearTable& table) {
    QList<ChartRing> rings;
    for (int column = 0; column < table.chainrings.size(); ++column) {
        ChartRing ring{table.chainrings[column], {}};
        for (int row = 0; row < table.cogs.size(); ++row) {
            const drivetrain::GearCell& cell = table.Cell(row, column);
            ring.marks.append({cell.developmentMetres, cell.crossChained});
        }
        rings.append(ring);
    }
    return rings;
}

GearTableModel::GearTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void GearTableModel::SetTable(const drivetrain::Setup& setup, drivetrain::GearTable table) {
    const bool sameShape = table.chainrings.size() == table_.chainrings.size() &&
                           table.cogs.size() == table_.cogs.size();
    if (!sameShape) {
        beginResetModel();
    }
    const bool sameTeeth =
        sameShape && table.chainrings == table_.chainrings && table.cogs == table_.cogs;
    table_ = std::move(table);
    cadence_ = setup.cadence;
    band_ = setup.cadenceBand;
    if (!sameShape) {
        endResetModel();
        return;
    }
    // The same rows and columns: the view keeps its current cell and scroll position.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    // A new wheel or cadence leaves the headers as they are, and their sizes.
    if (!sameTeeth) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

void GearTableModel::SetMeasure(Measure measure) {
    measure_ = measure;
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, StepColumn() - 1), {Qt::DisplayRole});
    }
}

int GearTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.cogs.size());
}

int GearTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || table_.chainrings.isEmpty() ? 0 : StepColumn() + 1;
}

QVariant GearTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (index.column() == StepColumn()) {
        return StepData(index.row(), role);
    }
    return CellData(table_.Cell(index.row(), index.column()), role);
}

QVariant GearTableModel::CellData(const drivetrain::GearCell& cell, int role) const {
    switch (role) {
    case Qt::DisplayRole: {
        // The unit is in the measure chooser; the cells keep the figure.
        const QString figure = MeasureFigure(cell, measure_);
        return cell.overlaps ? figure + kOverlapMark : figure;
    }
    case Qt::ToolTipRole:
        return CellDescription(cell, cadence_, band_).join(u'\n');
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        return CellDescription(cell, cadence_, band_).join(QStringLiteral(" ; "));
    case Qt::ForegroundRole:
        if (cell.crossChained) {
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    case Qt::FontRole:
        if (cell.overlaps) {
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

QVariant GearTableModel::StepData(int row, int role) const {
    const QString& step = table_.steps.value(row);
    switch (role) {
    case Qt::DisplayRole:
        return step.isEmpty() ? QString() : QStringLiteral("%1 %").arg(step);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        if (step.isEmpty()) {
            return QStringLiteral("Pignon %1 : le plus petit, sans écart").arg(table_.cogs[row]);
        }
        return QStringLiteral("Pignon %1 : écart de %2 % avec le pignon %3")
            .arg(table_.cogs[row])
            .arg(step)
            .arg(table_.cogs[row - 1]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant GearTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= table_.cogs.size()) {
            return {};
        }
        return QStringLiteral("Pignon %1").arg(table_.cogs[section]);
    }
    if (section == StepColumn()) {
        return QStringLiteral("Écart");
    }
    if (section < 0 || section >= table_.chainrings.size()) {
        return {};
    }
    return QStringLiteral("Plateau %1").arg(table_.chainrings[section]);
}
