/*
 * Checks a drivetrain setup field by field and turns the wheel as given into a diameter and a
 * circumference, with the failures worded in French. FindSetupFault stops at the first fault, in a
 * fixed order: chainrings, cassette, wheel, crank, cadence, then band. Its wheel check runs
 * ResolveWheel and keeps only the error, so both accept the same wheels. Nothing is kept between
 * calls, and the setup passed in is not changed.
 */
#include "drivetrain/setup.h"

#include "calc/tyre_marking.h"
#include "calc/utf8.h"
#include "calc/wheel.h"

#include <algorithm>

namespace drivetrain {
namespace {

// The wording and limits behind a field's messages. The range bounds one value, such as the teeth
// of one cog; how many cogs there may be is a separate range passed to CountFault.
struct FieldText {
    QString label;
    QString unit;
    Range range;
};

// The crank range is in tenths of a millimetre although the unit says mm, so its bounds must go
// through ValueText before they are shown.
FieldText TextOf(Field field) {
    switch (field) {
    case Field::Chainrings:
        return {QStringLiteral("Plateaux"), QStringLiteral("dents"), kChainringTeeth};
    case Field::Cassette:
        return {QStringLiteral("Cassette"), QStringLiteral("dents"), kCogTeeth};
    case Field::Tyre:
        return {QStringLiteral("Pneu"), QStringLiteral("mm"), kDiameterMm};
    case Field::Diameter:
        return {QStringLiteral("Diamètre de roue"), QStringLiteral("mm"), kDiameterMm};
    case Field::Circumference:
        return {QStringLiteral("Circonférence de roue"), QStringLiteral("mm"), kCircumferenceMm};
    case Field::CrankLength:
        return {QStringLiteral("Longueur de manivelle"), QStringLiteral("mm"), kCrankTenthsMm};
    case Field::Cadence:
        return {QStringLiteral("Fréquence de pédalage"), QStringLiteral("tr/min"), kCadence};
    case Field::CadenceBand:
        return {QStringLiteral("Plage de fréquence de pédalage"), QStringLiteral("tr/min"),
                kCadence};
    }
    return {};
}

// A value as messages write it: crank lengths in millimetres with their tenth.
QString ValueText(Field field, int value) {
    // CrankLengthText ends in a space and "mm", three characters that are cut here because the
    // messages add the unit themselves: 1725 gives "172,5 mm", then "172,5".
    return field == Field::CrankLength ? CrankLengthText(value).chopped(3) : QString::number(value);
}

SetupFault OutOfRange(Field field, int value) {
    return {field, OutOfRangeMessage(field, ValueText(field, value))};
}

// Both bounds are accepted. Four chainrings against 1 to 3 give "Plateaux : 4 plateaux, il en faut
// de 1 à 3."
std::optional<SetupFault> CountFault(Field field, qsizetype count, Range range,
                                     const QString& what) {
    if (count >= range.min && count <= range.max) {
        return std::nullopt;
    }
    return SetupFault{field, QStringLiteral("%1 : %2 %3, il en faut de %4 à %5.")
                                 .arg(TextOf(field).label)
                                 .arg(count)
                                 .arg(what)
                                 .arg(range.min)
                                 .arg(range.max)};
}

std::optional<SetupFault> TeethFault(Field field, const QList<int>& teeth, Range count,
                                     const QString& what, const QString& one) {
    // The count comes first, so an empty list is refused here and the steps below work on at least
    // one value.
    if (auto fault = CountFault(field, teeth.size(), count, what)) {
        return fault;
    }
    // Values are tried in the order given, so the message names the first bad one as entered, not
    // the smallest.
    for (int value : teeth) {
        if (!TextOf(field).range.Contains(value)) {
            return OutOfRange(field, value);
        }
    }
    // Sorting brings equal values side by side, which adjacent_find needs: 11, 13, 11 becomes 11,
    // 11, 13 and the message names 11. The setup's own list keeps its order.
    const QList<int> sorted = InIncreasingOrder(teeth);
    const auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeated != sorted.end()) {
        return SetupFault{field, QStringLiteral("%1 : %2 de %3 dents figure deux fois ; chacun "
                                                "doit être différent des autres.")
                                     .arg(TextOf(field).label, one)
                                     .arg(*repeated)};
    }
    return std::nullopt;
}

// The error text comes from ResolveWheel unchanged; only the field is chosen here, from the way
// the wheel was given.
std::optional<SetupFault> WheelFault(const Wheel& wheel) {
    const ResolvedWheel resolved = ResolveWheel(wheel);
    if (resolved.size) {
        return std::nullopt;
    }
    switch (wheel.given) {
    case WheelGiven::Tyre:
        return SetupFault{Field::Tyre, resolved.error};
    case WheelGiven::Diameter:
        return SetupFault{Field::Diameter, resolved.error};
    case WheelGiven::Circumference:
        return SetupFault{Field::Circumference, resolved.error};
    }
    return std::nullopt;
}

// Holds an accented letter, so TyreFaultText decodes it as UTF-8 before placing it in a message.
const char* const kTyreMarkingForms =
    "largeur-siège en mm (25-622, 37-584), tailles françaises (700x25C, 650x38B, 650x35A, "
    "650x23C), pouces décimaux (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, 20x1.75, "
    "16x1.75), pouces fractionnaires (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2)";

// Each kind uses only the parts of the fault that its message needs; the limits come from the
// fault, not from the ranges of this namespace.
QString TyreFaultText(const calc::TyreFault& fault) {
    const QString shown = QString::fromStdString(calc::PrintableText(fault.marking, 40));
    switch (fault.kind) {
    case calc::TyreFaultKind::InvalidText:
        return QStringLiteral("Pneu : le marquage n'est pas un texte UTF-8 valide.");
    case calc::TyreFaultKind::Unrecognised:
        return QStringLiteral("Pneu : «%1» n'est pas un marquage reconnu. Formes acceptées : %2.")
            .arg(shown, QString::fromUtf8(kTyreMarkingForms));
    // The two numbers are put back in the expected order: a width of 25 and a bead seat of 622
    // give the advice «25-622».
    case calc::TyreFaultKind::BeadSeatFirst:
        return QStringLiteral("Pneu : «%1» donne le diamètre avant la largeur. Écrivez «%2-%3» : "
                              "la largeur d'abord, puis le diamètre de siège, en mm.")
            .arg(shown)
            .arg(fault.widthMm)
            .arg(fault.beadSeatMm);
    case calc::TyreFaultKind::WidthOutOfRange:
        return QStringLiteral(
                   "Pneu : la largeur de «%1», %2 mm, est hors de la plage de %3 à %4 mm.")
            .arg(shown)
            .arg(fault.widthMm)
            .arg(fault.min)
            .arg(fault.max);
    case calc::TyreFaultKind::BeadSeatOutOfRange:
        return QStringLiteral("Pneu : le diamètre de siège de «%1», %2 mm, est hors de la plage de "
                              "%3 à %4 mm.")
            .arg(shown)
            .arg(fault.beadSeatMm)
            .arg(fault.min)
            .arg(fault.max);
    }
    return {};
}

} // namespace

// The value is text so that a caller can name a number that no int could hold. The unit fills both
// places marked %3, and the bounds are formatted like the value: a crank of 2600 tenths reads
// "260,0 mm est hors de la plage de 100,0 à 250,0 mm".
QString OutOfRangeMessage(Field field, const QString& value) {
    const FieldText text = TextOf(field);
    return QStringLiteral("%1 : %2 %3 est hors de la plage de %4 à %5 %3.")
        .arg(text.label, value, text.unit, ValueText(field, text.range.min),
             ValueText(field, text.range.max));
}

std::optional<SetupFault> FindSetupFault(const Setup& setup) {
    if (auto fault = TeethFault(Field::Chainrings, setup.chainrings, kChainringCount,
                                QStringLiteral("plateaux"), QStringLiteral("le plateau"))) {
        return fault;
    }
    if (auto fault = TeethFault(Field::Cassette, setup.cassette, kCogCount,
                                QStringLiteral("pignons"), QStringLiteral("le pignon"))) {
        return fault;
    }
    if (auto fault = WheelFault(setup.wheel)) {
        return fault;
    }
    if (!kCrankTenthsMm.Contains(setup.crankTenthsMm)) {
        return OutOfRange(Field::CrankLength, setup.crankTenthsMm);
    }
    if (!kCadence.Contains(setup.cadence)) {
        return OutOfRange(Field::Cadence, setup.cadence);
    }
    // Each end is checked before the two are compared, so a band from 300 to 5 is reported for its
    // 300, not for its order.
    for (int end : {setup.cadenceBand.min, setup.cadenceBand.max}) {
        if (!kCadence.Contains(end)) {
            return OutOfRange(Field::CadenceBand, end);
        }
    }
    // Equal ends pass: a band from 90 to 90 is a single cadence.
    if (setup.cadenceBand.min > setup.cadenceBand.max) {
        return SetupFault{Field::CadenceBand,
                          QStringLiteral("Plage de fréquence de pédalage : le minimum %1 tr/min "
                                         "dépasse le maximum %2 tr/min.")
                              .arg(setup.cadenceBand.min)
                              .arg(setup.cadenceBand.max)};
    }
    return std::nullopt;
}

// For each of the three ways of giving a wheel, either the size is set and the error is empty, or
// the reverse. Range checks come before the casts to 16 bits, which could otherwise change the
// value.
ResolvedWheel ResolveWheel(const Wheel& wheel) {
    switch (wheel.given) {
    case WheelGiven::Tyre: {
        const auto marking = calc::ParseTyreMarking(wheel.tyre.toStdString());
        if (!marking) {
            return {std::nullopt, TyreFaultText(marking.error())};
        }
        // For 25-622 this is 622 + 2 × 25 = 672 mm.
        const int diameter = marking->DiameterMm();
        // The marking has parsed by now, but the diameter it leads to must still lie within the
        // same limits as one given directly.
        if (!kDiameterMm.Contains(diameter)) {
            return {std::nullopt,
                    QStringLiteral("Pneu : «%1» donne un diamètre de %2 mm, hors de la plage de "
                                   "%3 à %4 mm.")
                        .arg(wheel.tyre.trimmed().left(40))
                        .arg(diameter)
                        .arg(kDiameterMm.min)
                        .arg(kDiameterMm.max)};
        }
        // The diameter is at most 1000 here, so it fits in 16 bits.
        return {
            WheelSize{diameter, calc::DiameterToCircumference(static_cast<std::int16_t>(diameter))},
            {}};
    }
    case WheelGiven::Diameter:
        if (!kDiameterMm.Contains(wheel.millimetres)) {
            return {std::nullopt,
                    OutOfRangeMessage(Field::Diameter, QString::number(wheel.millimetres))};
        }
        return {WheelSize{wheel.millimetres, calc::DiameterToCircumference(
                                                 static_cast<std::int16_t>(wheel.millimetres))},
                {}};
    case WheelGiven::Circumference:
        if (!kCircumferenceMm.Contains(wheel.millimetres)) {
            return {std::nullopt,
                    OutOfRangeMessage(Field::Circumference, QString::number(wheel.millimetres))};
        }
        // The circumference stays exactly as given; only the diameter is derived, so a measured
        // value is not altered by a conversion there and back.
        return {
            WheelSize{calc::CircumferenceToDiameter(static_cast<std::int16_t>(wheel.millimetres)),
                      wheel.millimetres},
            {}};
    }
    return {std::nullopt, {}};
}

// The list is taken by value, so the caller's list keeps its order.
QList<int> InIncreasingOrder(QList<int> cogs) {
    std::sort(cogs.begin(), cogs.end());
    return cogs;
}

// The sign is set apart because whole division would lose it: -5 tenths has a whole part of 0 and
// must still read "-0,5 mm". The 64-bit magnitude lets even the lowest int be negated without
// overflow.
QString CrankLengthText(int tenthsMm) {
    const QString sign = tenthsMm < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = tenthsMm < 0 ? -qint64{tenthsMm} : qint64{tenthsMm};
    return QStringLiteral("%1%2,%3 mm").arg(sign).arg(magnitude / 10).arg(magnitude % 10);
}

} // namespace drivetrain
