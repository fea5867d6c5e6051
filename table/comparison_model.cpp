// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/comparison_model.h"

#include "table/language.h"

namespace table {

// Puts the comparison of two gear tables before a view and names gears in words. SetTables
// computes the matches; data and headerData then find their cells through the indexes each match
// holds into first_ and second_. Those two and matches_ must change together, since an index from
// one comparison may point elsewhere, or past the end, in another table. A hubGear of 0 leaves the
// hub out of a gear's name.
QString GearName(const gearing::GearCell& cell) {
    if (cell.hubGear > 0) {
        return ComparisonModel::tr("%1 × %2, vitesse %3")
            .arg(cell.chainring)
            .arg(cell.cog)
            .arg(cell.hubGear);
    }
    return ComparisonModel::tr("%1 × %2").arg(cell.chainring).arg(cell.cog);
}

QString GearPhrase(const gearing::GearCell& cell) {
    if (cell.hubGear > 0) {
        return ComparisonModel::tr("plateau %1, pignon %2, vitesse %3 du moyeu")
            .arg(cell.chainring)
            .arg(cell.cog)
            .arg(cell.hubGear);
    }
    return ComparisonModel::tr("plateau %1, pignon %2").arg(cell.chainring).arg(cell.cog);
}

ComparisonModel::ComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

// A missing or empty table on either side gives no matches, hence no rows. The row count then
// decides how the view is told: a reset when it changes, otherwise only a change of data.
void ComparisonModel::SetTables(std::shared_ptr<const gearing::GearTable> first,
                                std::shared_ptr<const gearing::GearTable> second) {
    std::vector<gearing::GearMatch> matches;
    if (first != nullptr && second != nullptr && !first->cells.empty() && !second->cells.empty()) {
        matches = gearing::CompareGears(*first, *second);
    }
    if (matches.size() != matches_.size()) {
        // All three members change between begin and end, so the view never reads new matches
        // against old tables.
        beginResetModel();
        first_ = std::move(first);
        second_ = std::move(second);
        matches_ = std::move(matches);
        endResetModel();
        return;
    }
    // The same rows: the view keeps its current cell and scroll position.
    // Rows to compare mean both first tables are there.
    const bool sameGears =
        matches_.empty() || (first->chainrings == first_->chainrings &&
                             first->cogs == first_->cogs && first->hubGears == first_->hubGears);
    // The old and new gears had to be compared above, before this line replaces the old table and
    // empties the parameter.
    first_ = std::move(first);
    second_ = std::move(second);
    matches_ = std::move(matches);
    // There were no rows before either, and the last row below would be -1.
    if (matches_.empty()) {
        return;
    }
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    // The row names can change while the count does not: a 30 cog in place of a 28 leaves as many
    // rows, but the vertical header must be read again, which dataChanged does not ask for.
    if (!sameGears) {
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

// Lets go of both tables as well, and resets the view only if there were rows.
void ComparisonModel::Clear() {
    SetTables(nullptr, nullptr);
}

// A cell has no children: this is a table, not a tree.
int ComparisonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ComparisonModel::RowDescription(const gearing::GearMatch& match) const {
    const gearing::GearCell& gear = first_->cells[match.gear];
    const gearing::GearCell& nearest = second_->cells[match.nearest];
    // One arg() call fills all five places in a single pass, so nothing in an inserted text can be
    // taken for a place still to fill.
    return tr("%1 : %2 m ; le plus proche, %3 : %4 m, écart de %5 %")
        .arg(GearPhrase(gear), LocalFigure(gear.development), GearPhrase(nearest),
             LocalFigure(nearest.development), LocalFigure(match.differencePercent));
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
    // Past this check the index belongs to this model and its row lies within matches_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const gearing::GearMatch& match = matches_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Development:
            return LocalFigure(first_->cells[match.gear].development);
        case Nearest:
            return GearName(second_->cells[match.nearest]);
        case NearestDevelopment:
            return LocalFigure(second_->cells[match.nearest].development);
        case Difference:
            return tr("%1 %").arg(LocalFigure(match.differencePercent));
        default:
            return {};
        }
    // The column plays no part here: any cell of a row gives the same sentence.
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        return RowDescription(match);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((index.column() == Nearest ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        // A section is a bare number that checkIndex cannot vouch for, so its range is tested
        // before it indexes matches_.
        if (section < 0 || section >= rowCount()) {
            return {};
        }
        return GearName(first_->cells[matches_[static_cast<std::size_t>(section)].gear]);
    }
    // Short on screen, where they would widen the columns past their
    // figures; in full words for a screen reader.
    const bool shown = role == Qt::DisplayRole;
    switch (section) {
    case Development:
        return shown ? tr("Dév. (m)") : tr("Développement en mètres");
    case Nearest:
        return shown ? tr("Braquet\ncomparé") : tr("Braquet comparé");
    case NearestDevelopment:
        return shown ? tr("Dév. comparé\n(m)") : tr("Développement comparé en mètres");
    case Difference:
        return tr("Écart");
    default:
        return {};
    }
}

} // namespace table
