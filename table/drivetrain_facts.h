// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"
#include "gearing/setup.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace table {

// What the drivetrain asks of its parts, worded beside the table: the rear
// derailleur's capacity, the chain's length from the chainstay, a single
// speed's skid patches, and the warning when a gear lies below the hub's
// smallest input ratio. A fact that does not apply is hidden. Object names:
// derailleurCapacity, chainLength, skidPatches, hubWarning.
class DrivetrainFacts : public QWidget {
    Q_OBJECT

public:
    explicit DrivetrainFacts(QWidget* parent = nullptr);

    // Words the facts of a sound setup and its table.
    void Show(const gearing::Setup& setup, const gearing::GearTable& table);

    // Each text, or an empty one where the fact does not apply.
    static QString CapacityText(const gearing::Setup& setup);
    static QString ChainText(const gearing::Setup& setup);
    static QString SkidText(const gearing::Setup& setup);
    static QString HubWarningText(const gearing::Setup& setup, const gearing::GearTable& table);

private:
    QLabel* capacity_;
    QLabel* chain_;
    QLabel* skid_;
    QLabel* hubWarning_;
};

} // namespace table
