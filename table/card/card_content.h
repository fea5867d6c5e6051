// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/gear_table.h"
#include "gearing/setup.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

namespace table {

// One gear as the card prints it: the sign column first (the cross-chained
// sign or nothing), then ring, cog, the hub gear when there is a hub,
// development and speed, in the user's language.
struct CardRow {
    bool crossChained = false;
    QStringList cells;
};

// What a pocket card says, before it is laid out on one card or more.
struct CardContent {
    QString title;         // the setup's name, else the caller's fallback
    QStringList setupInfo; // the wheel, then the cadence the speeds are at
    QStringList headings;  // one per column of the rows, the sign's first (empty)
    QList<CardRow> rows;   // every gear, from the smallest development up
    QString signNote;      // the foot's line that explains the cross-chained sign
};

// The sign a cross-chained gear carries, which the card's foot explains.
inline constexpr char16_t kCrossChainedSign = u'\u00d7';

// Every gear of the table, as indexes into its cells, from the smallest
// development up. Decided on the exact developments, never on rounded
// figures; equal developments keep the table's order.
std::vector<std::size_t> GearsInDevelopmentOrder(const gearing::GearTable& gears);

class CardText {
    Q_DECLARE_TR_FUNCTIONS(table::CardText)

public:
    // The card of a sound setup and its table; `untitled` stands for a setup
    // without a name (the file's name, say).
    static CardContent Of(const gearing::Setup& setup, const gearing::GearTable& gears,
                          const QString& untitled);

    // « Roue 25-622, 2 105 mm » as the card's heading gives it.
    static QString Wheel(const gearing::Wheel& wheel, const gearing::WheelSize& size);

    // The one line said when no card could be made of the setup named `shown`.
    static QString NotMade(const QString& shown);

    // Why a card is not written over the setup file it is made of, after the
    // file's name.
    static QString OverItsSetup();
};

} // namespace table
