// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/comparison.h"
#include "gearing/gear_table.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

namespace table {

// For every gear of a first setup, the nearest gear of a second setup and the
// difference in %: one row per gear of the first in its CSV's order
// (chainrings in the setup's order, cogs increasing, hub gears from 1), named
// in the vertical header, with four columns: its development, the nearest
// gear, that one's development and the difference. Each cell's tooltip and
// accessible text say the whole row in a sentence.
class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Development, Nearest, NearestDevelopment, Difference, ColumnCount };

    explicit ComparisonModel(QObject* parent = nullptr);

    // Compares the tables at once. Both are shared, never copied: the second
    // stays the same while the first follows every edit.
    void SetTables(std::shared_ptr<const gearing::GearTable> first,
                   std::shared_ptr<const gearing::GearTable> second);
    // No comparison: no rows.
    void Clear();

    const std::vector<gearing::GearMatch>& Matches() const { return matches_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString RowDescription(const gearing::GearMatch& match) const;

    std::shared_ptr<const gearing::GearTable> first_;
    std::shared_ptr<const gearing::GearTable> second_;
    std::vector<gearing::GearMatch> matches_;
};

// A gear as the comparison names it, ring × cog: « 50 × 11 », and with a hub
// « 50 × 16, vitesse 2 ».
QString GearName(const gearing::GearCell& cell);

// The same in a sentence: « plateau 50, pignon 16, vitesse 2 du moyeu ».
QString GearPhrase(const gearing::GearCell& cell);

} // namespace table
