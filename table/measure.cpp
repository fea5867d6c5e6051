#include "table/measure.h"

QString MeasureName(Measure measure) {
    switch (measure) {
    case Measure::Development:
        return QStringLiteral("Développement (m)");
    case Measure::Speed:
        return QStringLiteral("Vitesse (km/h)");
    case Measure::Ratio:
        return QStringLiteral("Rapport");
    case Measure::GearInches:
        return QStringLiteral("Pouces");
    case Measure::GainRatio:
        return QStringLiteral("Rapport de gain");
    }
    return {};
}
