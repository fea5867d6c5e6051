#pragma once

#include "drivetrain/setup.h"

#include <QList>
#include <QString>

namespace drivetrain {

// Every measure of one gear as the calculation writes it: "." decimals, no unit.
struct GearCell {
    int chainring = 0;
    int cog = 0;
    QString development; // m, DevelopmentText
    QString speed;       // km/h at the cadence, SpeedText
    QString speedMin;    // km/h at the band's low end
    QString speedMax;    // km/h at the band's high end
    QString ratio;
    QString gearInches;
    QString gainRatio;
    bool crossChained = false;
    bool overlaps = false; // within 3 % of a gear on another chainring
    // Metres per crank revolution for placing marks on a chart; texts come
    // from the exact calculation above, never from this.
    double developmentMetres = 0;
};

// The table of a sound setup: one row per cog, increasing, one column per
// chainring, in the setup's order.
struct GearTable {
    QList<int> chainrings;
    QList<int> cogs;
    QList<GearCell> cells; // row by row: cells[row * chainrings.size() + column]
    QList<QString> steps;  // per cog row, % from the previous cog; empty for the first
    int rangePercent = 0;  // highest ratio ÷ lowest ratio × 100
    WheelSize wheel{0, 0};
    QString error; // set, and nothing else, when the setup is not sound

    const GearCell& Cell(int row, int column) const {
        return cells[row * chainrings.size() + column];
    }
};

GearTable ComputeGearTable(const Setup& setup);

} // namespace drivetrain
