// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/fault_text.h"

#include "calc/hub_presets.h"
#include "calc/utf8.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>

namespace table {
namespace {

using gearing::Field;

// The accepted forms of a tyre marking, as a refused one lists them.
const char* const kTyreMarkingForms = QT_TRANSLATE_NOOP(
    "table::FaultText",
    "largeur-siège en mm (25-622, 37-584), tailles françaises (700x25C, 650x38B, 650x35A, "
    "650x23C), pouces décimaux (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, 20x1.75, "
    "16x1.75), pouces fractionnaires (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2)");

// Without a translation, a «%n» source text keeps its «(s)» or «(x)»: French
// rules choose, one and zero taking the singular.
QString Plural(QString text, int n) {
    // The pattern is static, so it is built on the first call and reused afterwards.
    static const QRegularExpression kMarks(QStringLiteral("\\((s|x)\\)"));
    // Minus one, zero and one take the singular: 0 gives «plateau», 2 gives «plateaux».
    const bool plural = n > 1 || n < -1;
    QRegularExpressionMatch match;
    // Each pass swaps one mark for its letter or for nothing, which shortens the text and leaves
    // no new bracket pair around a lone «s» or «x», so the loop ends. A translated text that
    // carries no such mark passes through untouched. Callers run this before arg(), so inserted
    // values are not searched for marks.
    while ((match = kMarks.match(text)).hasMatch()) {
        text.replace(match.capturedStart(), match.capturedLength(),
                     plural ? match.captured(1) : QString());
    }
    return text;
}

// Qt picks a plural form, and writes «%n», only for a count of zero or more:
// a value that may be negative picks its form by its magnitude and is written
// with its sign by arg().
int PluralCount(int value) {
    // The sign is dropped only to pick the form: -3 is counted as 3, and the caller writes the -3
    // itself with arg().
    if (value >= 0) {
        return value;
    }
    // The smallest int has no positive counterpart and negating it would overflow, so the largest
    // int stands in. Both are far above one, so the plural form is the same.
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value;
}

// A key between the language's quotation marks: « name » in French, “name” in English.
QString Quoted(std::string_view key) {
    // The quotation marks belong to the translatable text, so a translation can use its own. The
    // key comes from the file, hence Printable, which also cuts it at its default of 40
    // characters.
    return FaultText::tr("« %1 »", "a key of a setup file").arg(Printable(key));
}

// Templated on the length because the key arrays are std::array values whose sizes may differ. The
// keys appear in array order.
template <std::size_t N> QString KeyList(const std::array<std::string_view, N>& keys) {
    QStringList list;
    for (std::string_view known : keys) {
        // The size is passed explicitly because a string_view need not end in a null character.
        list << QString::fromUtf8(known.data(), static_cast<qsizetype>(known.size()));
    }
    return list.join(QStringLiteral(", "));
}

} // namespace

QString Printable(std::string_view text, std::size_t maxCharacters) {
    return QString::fromStdString(calc::PrintableText(text, maxCharacters));
}

// No length is passed on here, unlike in Printable, so the 40-character cut of messages does not
// apply to names.
QString ShownName(std::string_view name) {
    return QString::fromStdString(calc::PrintableText(name));
}

// Goes through UTF-8, so that typed names and names read as bytes get the same escaping.
QString ShownName(const QString& name) {
    return ShownName(name.toStdString());
}

// Writes the digits with whole-number arithmetic, so no rounding can creep in: 1725 gives 172 and
// 5, hence «172,5 mm». RangeEnd cuts the last three characters off this text to remove the unit,
// so the ending, in translations too, must stay a space and a two-letter unit.
QString FaultText::CrankLength(int tenthsMm) {
    // The sign is written apart because the whole part alone would lose it: -5 divides to 0, yet
    // must read «-0,5 mm».
    const QString sign = tenthsMm < 0 ? QStringLiteral("-") : QString();
    // Widened to 64 bits before the negation, so that the smallest int can be negated without
    // overflow.
    const qint64 magnitude = tenthsMm < 0 ? -qint64{tenthsMm} : qint64{tenthsMm};
    return tr("%1%2,%3 mm").arg(sign).arg(magnitude / 10).arg(magnitude % 10);
}

// Same digits as CrankLength without a unit: 435 gives «43,5» and -5 gives «-0,5». The decimal
// comma is part of the translatable text, so a language can replace it with a point.
QString FaultText::Tenths(int tenths) {
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = tenths < 0 ? -qint64{tenths} : qint64{tenths};
    return tr("%1%2,%3", "a number in tenths").arg(sign).arg(magnitude / 10).arg(magnitude % 10);
}

namespace {

// The name that starts a range sentence, and what FieldName returns. A new field needs a case
// here, or its messages begin with an empty name.
QString Label(Field field) {
    switch (field) {
    case Field::Chainrings:
        return FaultText::tr("Plateaux");
    case Field::Cassette:
        return FaultText::tr("Cassette");
    case Field::Tyre:
        return FaultText::tr("Pneu");
    case Field::Diameter:
        return FaultText::tr("Diamètre de roue");
    case Field::Circumference:
        return FaultText::tr("Circonférence de roue");
    case Field::CrankLength:
        return FaultText::tr("Longueur de manivelle");
    case Field::Cadence:
        return FaultText::tr("Fréquence de pédalage");
    case Field::CadenceBand:
        return FaultText::tr("Plage de fréquence de pédalage");
    case Field::Hub:
        return FaultText::tr("Moyeu");
    case Field::TargetSpeed:
        return FaultText::tr("Vitesse visée");
    case Field::ChainlineFront:
        return FaultText::tr("Ligne de chaîne avant");
    case Field::ChainlineRear:
        return FaultText::tr("Ligne de chaîne arrière");
    case Field::Chainstay:
        return FaultText::tr("Longueur des bases");
    case Field::RingSpacing:
        return FaultText::tr("Écart entre plateaux");
    case Field::CogPitch:
        return FaultText::tr("Écart entre pignons");
    case Field::MaxChainAngle:
        return FaultText::tr("Angle de chaîne maximal");
    }
    return {};
}

bool InTeeth(Field field) {
    return field == Field::Chainrings || field == Field::Cassette;
}

bool InRevolutions(Field field) {
    return field == Field::Cadence || field == Field::CadenceBand;
}

// Fields kept in tenths of their unit, the crank length's aside.
bool InTenths(Field field) {
    // ValueWithUnit and RangeEnd both rely on this list. A field stored in tenths but left out of
    // it would be shown ten times too large, 435 instead of «43,5». The crank length is left out
    // because both callers handle it first.
    switch (field) {
    case Field::TargetSpeed:
    case Field::ChainlineFront:
    case Field::ChainlineRear:
    case Field::Chainstay:
    case Field::RingSpacing:
    case Field::CogPitch:
    case Field::MaxChainAngle:
        return true;
    default:
        return false;
    }
}

// A value of the field with its unit, the number already written.
QString WithUnit(Field field, const QString& number) {
    // The number comes as text, so it can be a value just as a file wrote it. With no count to go
    // by, the teeth are always worded in the plural here; ValueWithUnit is the one that tells «1
    // dent» from «80 dents».
    if (InTeeth(field)) {
        return FaultText::tr("%1 dents").arg(number);
    }
    if (InRevolutions(field)) {
        return FaultText::tr("%1 tr/min").arg(number);
    }
    if (field == Field::TargetSpeed) {
        return FaultText::tr("%1 km/h").arg(number);
    }
    if (field == Field::MaxChainAngle) {
        return FaultText::tr("%1°", "an angle in degrees").arg(number);
    }
    // Whatever was not picked out above is taken to be in millimetres, so a field with another
    // unit needs its own branch before this line.
    return FaultText::tr("%1 mm").arg(number);
}

// A whole value of the field with its unit: «1 dent», «80 dents», «99,9 mm».
QString ValueWithUnit(Field field, int value) {
    // PluralCount chooses the form, Plural settles the «(s)» when there is no translation, and
    // arg() writes the value with its sign. For -3 that makes «-3 dents».
    if (InTeeth(field)) {
        return Plural(FaultText::tr("%1 dent(s)", nullptr, PluralCount(value)), value).arg(value);
    }
    // Tested before the tenths, since InTenths answers false for this field: 1725 would otherwise
    // end up as «1725 mm».
    if (field == Field::CrankLength) {
        return FaultText::CrankLength(value);
    }
    if (InTenths(field)) {
        return WithUnit(field, FaultText::Tenths(value));
    }
    return WithUnit(field, QString::number(value));
}

// One end of a range as a bare number, so that the sentence can name the unit once, after the
// upper end.
QString RangeEnd(Field field, int value) {
    if (field == Field::CrankLength) {
        // Drops the space and the «mm» that CrankLength adds: «172,5 mm» becomes «172,5».
        return FaultText::CrankLength(value).chopped(3);
    }
    return InTenths(field) ? FaultText::Tenths(value) : QString::number(value);
}

// Shared by the faults that hold an int and those that hold the text of a file; the bounds are
// those of gearing::RangeOf. For chainrings with a range of 5 to 70, the value «80 dents» gives
// «Plateaux : 80 dents est hors de la plage de 5 à 70 dents.»
QString OutOfRangeSentence(Field field, const QString& valueWithUnit) {
    const gearing::Range range = gearing::RangeOf(field);
    // All four texts go into a single arg() call, which fills the places in one pass. With chained
    // calls, a «%3» inside a value taken from a file would be mistaken for a place to fill.
    return FaultText::tr("%1 : %2 est hors de la plage de %3 à %4.")
        .arg(Label(field), valueWithUnit, RangeEnd(field, range.min),
             WithUnit(field, RangeEnd(field, range.max)));
}

// A fragment without capital or full stop: SetupFile puts it after the line and column and closes
// the sentence.
QString SyntaxText(gearing::JsonSyntax syntax) {
    using gearing::JsonSyntax;
    switch (syntax) {
    case JsonSyntax::InvalidUtf8:
        return FaultText::tr("texte qui n'est pas de l'UTF-8 valide");
    case JsonSyntax::IllegalValue:
        return FaultText::tr("valeur invalide");
    case JsonSyntax::IllegalNumber:
        return FaultText::tr("nombre invalide");
    case JsonSyntax::TruncatedNumber:
        return FaultText::tr("le texte s'arrête au milieu d'un nombre");
    case JsonSyntax::NumberTooLarge:
        return FaultText::tr("nombre trop grand");
    case JsonSyntax::IllegalEscape:
        return FaultText::tr("séquence d'échappement invalide");
    case JsonSyntax::ControlCharacter:
        return FaultText::tr("caractère de contrôle dans une chaîne");
    case JsonSyntax::UnterminatedString:
        return FaultText::tr("chaîne non terminée (guillemet manquant)");
    case JsonSyntax::ExpectedName:
        return FaultText::tr("un nom entre guillemets est attendu");
    case JsonSyntax::ExpectedColon:
        return FaultText::tr("« : » attendu après un nom");
    case JsonSyntax::UnterminatedObject:
        return FaultText::tr("« , » ou « } » attendue dans un objet");
    case JsonSyntax::UnterminatedArray:
        return FaultText::tr("« , » ou « ] » attendu dans une liste");
    case JsonSyntax::TooDeep:
        return FaultText::tr("imbrication trop profonde");
    case JsonSyntax::TextAfterEnd:
        return FaultText::tr("texte en trop après la fin de l'objet");
    }
    // Reached by a syntax fault that has no case above, so that the message still says something
    // after its colon.
    return FaultText::tr("erreur de syntaxe");
}

} // namespace

QString FaultText::FieldName(Field field) {
    return Label(field);
}

// The value is inserted as it comes, without escaping, so text from outside must go through
// Printable first, as SetupFile does. Being text, it can also show a number too large for an int.
QString FaultText::OutOfRange(Field field, const QString& value) {
    return OutOfRangeSentence(field, WithUnit(field, value));
}

QString FaultText::Tyre(const calc::TyreFault& fault) {
    // The marking is what the user typed or a file held, so the sentences below quote this escaped
    // and shortened form and not the original.
    const QString shown = Printable(fault.marking);
    switch (fault.kind) {
    case calc::TyreFaultKind::InvalidText:
        // The position counts from zero in the fault and from one in the message: 0 is shown as
        // byte 1.
        return tr("Pneu : le marquage n'est pas un texte UTF-8 valide (octet %1).")
            .arg(fault.invalidAt + 1);
    case calc::TyreFaultKind::Unrecognised:
        // The list of forms is a constant marked for translation under this class's context; tr()
        // looks it up there at run time, so the two contexts must stay the same.
        return tr("Pneu : «%1» n'est pas un marquage reconnu. Formes acceptées : %2.")
            .arg(shown, tr(kTyreMarkingForms));
    case calc::TyreFaultKind::BeadSeatFirst:
        // The suggested marking is rebuilt from the two numbers in the fault, not cut out of the
        // text: a width of 25 and a bead seat of 622 give «25-622», whatever the marking looked
        // like.
        return tr("Pneu : «%1» donne le diamètre avant la largeur. Écrivez «%2-%3» : la largeur "
                  "d'abord, puis le diamètre de siège, en mm.")
            .arg(shown, QString::number(fault.widthMm), QString::number(fault.beadSeatMm));
    case calc::TyreFaultKind::WidthOutOfRange:
        return tr("Pneu : la largeur de «%1», %2 mm, est hors de la plage de %3 à %4 mm.")
            .arg(shown, QString::number(fault.widthMm), QString::number(fault.min),
                 QString::number(fault.max));
    case calc::TyreFaultKind::BeadSeatOutOfRange:
        return tr("Pneu : le diamètre de siège de «%1», %2 mm, est hors de la plage de %3 à %4 "
                  "mm.")
            .arg(shown, QString::number(fault.beadSeatMm), QString::number(fault.min),
                 QString::number(fault.max));
    }
    return {};
}

// Picks the sentence by the kind of fault, which also decides what `value` means: a count, a tooth
// count, a diameter, or the lower end of a cadence band. Tyre and hub faults are handed on to Tyre
// and Hub.
QString FaultText::Setup(const gearing::SetupFault& fault) {
    using Kind = gearing::SetupFaultKind;
    const int n = fault.value;
    switch (fault.kind) {
    case Kind::Count:
        if (fault.field == Field::Chainrings) {
            // tr() writes the count in place of «%n», Plural then settles «plateau(x)», and the
            // limits come last. No chainring at all reads «0 plateau», in the singular.
            return Plural(tr("Plateaux : %n plateau(x), il en faut de %1 à %2.", nullptr, n), n)
                .arg(fault.range.min)
                .arg(fault.range.max);
        }
        // Any field other than the chainrings is worded as the cassette, here and for repeated
        // teeth below.
        return Plural(tr("Cassette : %n pignon(s), il en faut de %1 à %2.", nullptr, n), n)
            .arg(fault.range.min)
            .arg(fault.range.max);
    case Kind::OutOfRange:
        return OutOfRangeSentence(fault.field, ValueWithUnit(fault.field, fault.value));
    case Kind::Repeated:
        if (fault.field == Field::Chainrings) {
            return tr("Plateaux : le plateau de %1 dents figure deux fois ; chacun doit être "
                      "différent des autres.")
                .arg(fault.value);
        }
        return tr("Cassette : le pignon de %1 dents figure deux fois ; chacun doit être "
                  "différent des autres.")
            .arg(fault.value);
    case Kind::Tyre:
        return Tyre(fault.tyre);
    case Kind::TyreDiameter:
        // Trimmed before it is shortened, so that spaces around the marking neither appear between
        // the quotation marks nor use up the 40 characters.
        return tr("Pneu : «%1» donne un diamètre de %2 mm, hors de la plage de %3 à %4 mm.")
            .arg(Printable(QString::fromStdString(fault.marking).trimmed().toStdString()),
                 QString::number(fault.value), QString::number(fault.range.min),
                 QString::number(fault.range.max));
    case Kind::BandReversed:
        // For this kind, `value` holds the minimum and `other` the maximum.
        return tr("Plage de fréquence de pédalage : le minimum %1 tr/min dépasse le maximum %2 "
                  "tr/min.")
            .arg(fault.value)
            .arg(fault.other);
    case Kind::Hub:
        return Hub(fault);
    }
    return {};
}

namespace {

QString PresetIds() {
    QStringList ids;
    for (const calc::HubPreset& preset : calc::HubPresets()) {
        ids << QString::fromUtf8(preset.id.data(), static_cast<qsizetype>(preset.id.size()));
    }
    return ids.join(QStringLiteral(", "));
}

// Why a ratio text is no ratio, after «le rapport 2, « 3/0 », ».
QString RatioReason(calc::RatioTextFault fault) {
    // Each reason starts with its verb, because the caller has already quoted the ratio as the
    // subject, and has no full stop, because the caller adds it.
    switch (fault) {
    case calc::RatioTextFault::Malformed:
        return FaultText::tr("n'est pas un rapport : écrivez un nombre décimal comme 0.279 ou une "
                             "fraction comme 3/4");
    case calc::RatioTextFault::TooManyDecimals:
        return FaultText::tr("a plus de %1 décimales").arg(calc::kRatioDecimals);
    case calc::RatioTextFault::TermOutOfRange:
        return FaultText::tr("a un terme hors de la plage de 1 à %1").arg(calc::kRatioTermMax);
    case calc::RatioTextFault::OutOfRange:
        // These bounds are written in the sentence itself, while the two reasons above take their
        // limits from constants in calc. A change of the accepted range has to be made here, and
        // in the translations, as well.
        return FaultText::tr("est hors de la plage de 0,1 à 5");
    }
    return {};
}

} // namespace

QString FaultText::Hub(const gearing::SetupFault& fault) {
    const QString text = Printable(fault.text);
    // People count the ratios from one: index 0 is shown as ratio 1. Only the messages about a
    // single ratio use it.
    const int index = static_cast<int>(fault.hub.index) + 1;
    switch (fault.hub.kind) {
    case calc::HubFaultKind::UnknownPreset:
        return tr("Moyeu : « %1 » n'est pas un moyeu connu ; les moyeux connus sont %2.")
            .arg(text, PresetIds());
    case calc::HubFaultKind::Ratio:
        return tr("Moyeu : le rapport %1, « %2 », %3.")
            .arg(QString::number(index), text, RatioReason(fault.hub.ratio));
    case calc::HubFaultKind::Gears:
        // Only a wrong number of ratios has a count to show, held in `value`. Any other fault of
        // the gears is worded as a ratio that does not exceed the one before it.
        if (fault.hub.gears == calc::HubGearsFault::Count) {
            const int n = fault.value;
            return Plural(tr("Moyeu : %n rapport(s), il en faut de %1 à %2.", nullptr, n), n)
                .arg(calc::kHubGearsMin)
                .arg(calc::kHubGearsMax);
        }
        // Both numbers count from one: a fault at index 2 reads as ratio 3 not exceeding ratio 2.
        return tr("Moyeu : le rapport %1, « %2 », ne dépasse pas le rapport %3 ; les rapports "
                  "doivent croître.")
            .arg(QString::number(index), text, QString::number(index - 1));
    case calc::HubFaultKind::MinimumRatio:
        return tr("Moyeu : le rapport d'entrée minimal « %1 » %2.")
            .arg(text, RatioReason(fault.hub.ratio));
    }
    return {};
}

// These sentences mostly start in lower case or with the quoted key, since the caller puts the
// file's name in front. Faults in the values themselves reuse OutOfRange and Setup, with the key
// added in brackets to show where in the file they lie.
QString FaultText::SetupFile(const gearing::SetupFileFault& fault) {
    using Kind = gearing::SetupFileFaultKind;
    // Key and value both come from the file, so they are escaped and cut once here, and the cases
    // below use these forms for display.
    const QString key = Quoted(fault.key);
    const QString value = Printable(fault.value);
    switch (fault.kind) {
    case Kind::TooLarge:
        return tr("le fichier fait %1 octets, plus que la limite de %2 octets (1 Mio) ; il n'a "
                  "pas été lu.")
            .arg(fault.bytes)
            .arg(gearing::kMaxSetupFileBytes);
    case Kind::Empty:
        return tr("le fichier est vide.");
    case Kind::Syntax:
        return tr("erreur JSON ligne %1, colonne %2 : %3.")
            .arg(fault.line)
            .arg(fault.column)
            .arg(SyntaxText(fault.syntax));
    case Kind::NotAnObject:
        return tr("le fichier doit contenir un objet JSON { … }.");
    case Kind::UnknownKey: {
        // The comparisons need the key exactly as the file has it; the quoted form has marks
        // around it and may have been shortened.
        const std::string_view given = fault.key;
        // Tested first, because the general message at the end lists the version 2 keys too and
        // would name the refused key among the accepted ones.
        if (std::find(gearing::kSetupFileVersion2Keys.begin(),
                      gearing::kSetupFileVersion2Keys.end(),
                      given) != gearing::kSetupFileVersion2Keys.end()) {
            return tr("clé inconnue %1 dans un fichier de version 1 ; elle demande \"version\": "
                      "2.")
                .arg(key);
        }
        // The dot is part of the test: «hub.x» gets the short list of keys inside the hub, while
        // «hubs» falls through to the list of main keys.
        if (given.starts_with("hub.")) {
            return tr("clé inconnue %1 ; les clés de « hub » sont %2.")
                .arg(key, KeyList(gearing::kHubKeys));
        }
        if (given.starts_with("chainline.")) {
            return tr("clé inconnue %1 ; les clés de « chainline » sont %2.")
                .arg(key, KeyList(gearing::kChainlineKeys));
        }
        return tr("clé inconnue %1 ; les clés sont %2.")
            .arg(key, KeyList(gearing::kSetupFileKeys) + QStringLiteral(", ") +
                          KeyList(gearing::kSetupFileVersion2Keys));
    }
    case Kind::MissingKey:
        return tr("%1 manque.").arg(key);
    case Kind::WrongFormat:
        return tr("%1 doit valoir \"%2\" : ce n'est pas un fichier de réglages de la table des "
                  "développements.")
            .arg(key, QString::fromUtf8(gearing::kSetupFileFormat.data(),
                                        static_cast<qsizetype>(gearing::kSetupFileFormat.size())));
    case Kind::UnsupportedVersion:
        // An empty value would leave a gap in the sentence, so a question mark takes its place.
        return tr("%1 %2 n'est pas prise en charge ; ce programme lit les versions %3 et %4.")
            .arg(key, fault.value.empty() ? QStringLiteral("?") : value)
            .arg(gearing::kSetupFileVersion)
            .arg(gearing::kLatestSetupFileVersion);
    case Kind::NotANumber:
        return tr("%1 doit être un nombre entier.").arg(key);
    case Kind::NotWhole:
        return tr("%1 : %2 n'est pas un nombre entier.").arg(key, value);
    case Kind::NotAList:
        return tr("%1 doit être une liste de nombres entiers, comme [50, 34].").arg(key);
    case Kind::WheelForm:
        return tr("%1 doit être {\"tyre\": \"25-622\"}, {\"diameter\": 672} ou "
                  "{\"circumference\": 2105}.")
            .arg(key);
    case Kind::TyreNotText:
        return tr("%1 doit être un marquage de pneu entre guillemets, comme \"25-622\".").arg(key);
    case Kind::CrankNotANumber:
        // The example has a decimal point, not the comma of the messages, because it shows what to
        // write in the JSON file. The other examples of file content follow the same rule.
        return tr("%1 doit être une longueur en mm, comme 172.5.").arg(key);
    case Kind::CrankNotTenths:
        return tr("%1 : %2 mm n'est pas donné au dixième de millimètre.").arg(key, value);
    case Kind::BandForm:
        return tr("%1 doit être [minimum, maximum], comme [80, 100].").arg(key);
    case Kind::NameNotText:
        return tr("%1 doit être un texte entre guillemets.").arg(key);
    case Kind::OutOfRange:
        // The value stays as the file wrote it and only gains its unit, so the user can find the
        // same digits in the file.
        return tr("%1 (%2)").arg(OutOfRange(fault.field, value), key);
    case Kind::Unsound:
        // The value could be read but the setup it describes was refused, so the wording is that
        // of Setup, the same as for a setup that came from elsewhere.
        return tr("%1 (%2)").arg(Setup(fault.setup), key);
    case Kind::HubForm:
        return tr("%1 doit être {\"preset\": \"rohloff-14\"} ou {\"name\": \"…\", \"ratios\": "
                  "[\"0.279\", \"3/4\", …], \"minimumInputRatio\": \"1.9\"}, le nom et le "
                  "rapport minimal facultatifs.")
            .arg(key);
    case Kind::NotText:
        return tr("%1 doit être un texte entre guillemets, comme \"3/4\".").arg(key);
    case Kind::RatiosNotAList:
        return tr("%1 doit être une liste de rapports entre guillemets, comme [\"0.733\", \"1\", "
                  "\"1.364\"].")
            .arg(key);
    case Kind::ChainlineForm:
        return tr("%1 doit être {\"front\": 43.5, \"rear\": 43.5, \"chainstay\": 410, "
                  "\"ringSpacing\": 5, \"cogPitch\": 3.9, \"maxAngle\": 2.6}.")
            .arg(key);
    case Kind::TenthsNotANumber:
        return tr("%1 doit être un nombre à une décimale au plus, comme 43.5.").arg(key);
    case Kind::NotTenths:
        return tr("%1 : %2 a plus d'une décimale.").arg(key, value);
    }
    // A kind without a case above gives an empty text, so a new kind of fault needs its sentence
    // here.
    return {};
}

} // namespace table
