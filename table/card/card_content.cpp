// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/card/card_content.h"

#include "calc/fraction.h"
#include "table/fault_text.h"

#include <QLocale>
#include <algorithm>

namespace table {
namespace {

// A figure of the core, "." decimals, with the language's decimal point.
QString Figure(const std::string& figure) {
    // Every point in the string is replaced, so the core must hand over a plain number without
    // grouping dots. The digits are left as the core rounded them: "5.46" becomes "5,46" in
    // French.
    return QString::fromStdString(figure).replace(u'.', QLocale().decimalPoint());
}

QString Millimetres(int mm) {
    return QLocale().toString(mm) + QStringLiteral(" mm");
}

} // namespace

std::vector<std::size_t> GearsInDevelopmentOrder(const gearing::GearTable& gears) {
    // The cells themselves are not moved. Exact developments of 6, 2 and 4 m give the order 1, 2,
    // 0, which the caller uses to look the cells up.
    std::vector<std::size_t> order(gears.cells.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The wheel is the same for every gear; the exact developments decide.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Two gears of equal development are below each other in neither direction, so the stable
        // sort leaves them in index order. 50/25 and 34/17, both a ratio of 2, are such a pair.
        return calc::Below(gears.cells[a].exactDevelopment, gears.cells[b].exactDevelopment);
    });
    return order;
}

QString CardText::Wheel(const gearing::Wheel& wheel, const gearing::WheelSize& size) {
    const QString circumference = Millimetres(size.circumferenceMm);
    switch (wheel.given) {
    case gearing::WheelGiven::Tyre:
        // Both values go in with one call, so a "%2" inside the tyre's name is not taken for a
        // placeholder.
        return tr("Roue %1, %2").arg(ShownName(wheel.tyre), circumference);
    case gearing::WheelGiven::Diameter:
        return tr("Roue de %1 de diamètre, %2").arg(Millimetres(size.diameterMm), circumference);
    case gearing::WheelGiven::Circumference:
        // A wheel given by its circumference leaves the switch for the shorter wording, as the
        // length would otherwise be said twice.
        break;
    }
    return tr("Roue de %1 de circonférence").arg(circumference);
}

QString CardText::NotMade(const QString& shown) {
    return tr("Impossible de composer la carte de %1.").arg(shown);
}

QString CardText::OverItsSetup() {
    return tr("c'est le fichier de réglages de la carte, qui reste tel quel.");
}

CardContent CardText::Of(const gearing::Setup& setup, const gearing::GearTable& gears,
                         const QString& untitled) {
    CardContent card;
    // The name as it reads, whatever bidirectional controls a file put in it.
    card.title = setup.name.empty() ? ShownName(untitled) : ShownName(setup.name);
    card.setupInfo = {Wheel(setup.wheel, gears.wheel),
                      tr("Vitesses à %1 tr/min").arg(QLocale().toString(setup.cadence))};
    // The hub's column only when there is a hub.
    const bool hub = gears.hub.has_value();
    // Headings and row cells must be appended in the same order and under the same hub test. The
    // painter counts its columns from the headings and matches the cells by position.
    card.headings = {QString(), tr("Plat."), tr("Pign.")};
    if (hub) {
        card.headings.append(tr("Moyeu"));
    }
    card.headings.append({tr("Dév. m"), tr("km/h")});
    const QString sign(kCrossChainedSign);
    for (const std::size_t index : GearsInDevelopmentOrder(gears)) {
        const gearing::GearCell& cell = gears.cells[index];
        // The flag is kept beside the sign's text because the painter reads the flag, not the
        // cell, to decide whether the foot needs its note.
        CardRow row{cell.crossChained,
                    {cell.crossChained ? sign : QString(), QLocale().toString(cell.chainring),
                     QLocale().toString(cell.cog)}};
        if (hub) {
            row.cells.append(QLocale().toString(cell.hubGear));
        }
        row.cells.append({Figure(cell.development), Figure(cell.speed)});
        card.rows.append(row);
    }
    // Filled even when no gear is cross-chained; the painter leaves it out then.
    card.signNote = tr("%1 chaîne croisée : à éviter").arg(sign);
    return card;
}

} // namespace table
