// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/measure.h"

#include <QCoreApplication>

namespace table {

// Turns a measure into the text the interface shows for it, looked up in the installed catalogue
// under the context "table::Measure". The two functions keep parallel switches, so a new measure
// needs a case in both. The lookup is done at each call, so a text fetched before a change of
// language has to be asked for again.
QString MeasureName(Measure measure) {
    switch (measure) {
    case Measure::Development:
        return QCoreApplication::translate("table::Measure", "Développement (m)");
    case Measure::Speed:
        return QCoreApplication::translate("table::Measure", "Vitesse (km/h)");
    case Measure::Ratio:
        return QCoreApplication::translate("table::Measure", "Rapport");
    case Measure::GearInches:
        return QCoreApplication::translate("table::Measure", "Pouces");
    case Measure::GainRatio:
        return QCoreApplication::translate("table::Measure", "Rapport de gain");
    }
    return {};
}

// These are source texts of their own, so a catalogue can place the mnemonic on another letter
// than the French.
QString MeasureActionText(Measure measure) {
    switch (measure) {
    case Measure::Development:
        return QCoreApplication::translate("table::Measure", "&Développement (m)");
    case Measure::Speed:
        return QCoreApplication::translate("table::Measure", "&Vitesse (km/h)");
    case Measure::Ratio:
        return QCoreApplication::translate("table::Measure", "&Rapport");
    case Measure::GearInches:
        return QCoreApplication::translate("table::Measure", "&Pouces");
    case Measure::GainRatio:
        return QCoreApplication::translate("table::Measure", "Rapport de &gain");
    }
    return {};
}

} // namespace table
