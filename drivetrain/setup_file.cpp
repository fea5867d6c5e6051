/*
 * Reads a setup from JSON text or a file, and writes one back. Reading passes size, blank and
 * syntax checks, then SetupOf takes the object apart with helpers that throw a Refusal at the
 * first wrong member; ReadSetup catches it and returns its message. Types and whole numbers are
 * judged member by member, while ranges, counts and duplicates are left to FindSetupFault once the
 * setup is filled. WriteSetupFile runs that same check before it replaces a file, but WriteSetup
 * alone does not.
 */
#include "drivetrain/setup_file.h"

#include "fileio/read_whole_file.h"
#include "fileio/replace_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QPair>
#include <algorithm>
#include <cmath>
#include <limits>

namespace drivetrain {
namespace {

// Written at the head of each file and required on reading.
const QString kFormat = QStringLiteral("developpements-table");
// Reading demands this exact number, so raising it makes files written with the earlier one
// refused unless SetupOf learns to accept them.
constexpr int kVersion = 1;

// The top-level keys SetupOf accepts, listed in this order in its message about an unknown key. A
// new member has to be added here as well as to SetupOf and WriteSetup, or files that hold it are
// refused.
const QStringList& KnownKeys() {
    static const QStringList keys{
        QStringLiteral("format"),      QStringLiteral("version"),  QStringLiteral("name"),
        QStringLiteral("chainrings"),  QStringLiteral("cassette"), QStringLiteral("wheel"),
        QStringLiteral("crankLength"), QStringLiteral("cadence"),  QStringLiteral("cadenceBand")};
    return keys;
}

// Wheel fields give a dotted path because their value sits one level down, inside the wheel
// object. ReadWheel names them the same way.
QString KeyOf(Field field) {
    switch (field) {
    case Field::Chainrings:
        return QStringLiteral("chainrings");
    case Field::Cassette:
        return QStringLiteral("cassette");
    case Field::Tyre:
        return QStringLiteral("wheel.tyre");
    case Field::Diameter:
        return QStringLiteral("wheel.diameter");
    case Field::Circumference:
        return QStringLiteral("wheel.circumference");
    case Field::CrankLength:
        return QStringLiteral("crankLength");
    case Field::Cadence:
        return QStringLiteral("cadence");
    case Field::CadenceBand:
        return QStringLiteral("cadenceBand");
    }
    return {};
}

// Thrown inside the reader only, so that a refused file leaves nothing behind.
struct Refusal {
    QString message;
};

// Callers rely on this not returning: the lines after a failed check convert or index the value
// without testing it again.
[[noreturn]] void Refuse(const QString& message) {
    throw Refusal{message};
}

QString Quoted(const QString& key) {
    return QStringLiteral("« %1 »").arg(key);
}

// The shortest digits that read back as the same double, with a decimal point as in the file:
// 172.5 stays "172.5" and gains no stray digits.
QString NumberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString ParseErrorText(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("« , » ou « } » attendue dans un objet");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("« : » attendu après un nom");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("« , » ou « ] » attendu dans une liste");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("« , » manquante entre deux valeurs");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("valeur invalide");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("le texte s'arrête au milieu d'un nombre");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("nombre invalide");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("séquence d'échappement invalide");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("texte qui n'est pas de l'UTF-8 valide");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("chaîne non terminée (guillemet manquant)");
    case QJsonParseError::MissingObject:
        return QStringLiteral("un objet est attendu");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("imbrication trop profonde");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("document trop grand");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("texte en trop après la fin de l'objet");
    // Listed so that the switch covers this code too; ReadSetup asks for a text only when there is
    // an error.
    case QJsonParseError::NoError:
        break;
    }
    return QStringLiteral("erreur de syntaxe");
}

// Line and column (from 1, in characters) of the character a parse error
// names: Qt's offset lies just past it, or at the end of a truncated text.
QString Position(const QByteArray& json, qsizetype offset) {
    // An offset of 5 in a longer text becomes 4, the index of the character at fault. The loop
    // then passes bytes 0 to 3 and, on a single line of ASCII, ends at column 5.
    offset = offset < json.size() ? offset - 1 : json.size();
    // An offset of 0 would have become -1 above.
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    int line = 1;
    int column = 1;
    for (qsizetype at = 0; at < offset; ++at) {
        const auto byte = static_cast<unsigned char>(json[at]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // UTF-8 continuation bytes, of the form 10xxxxxx, are not counted, so an "é" of two
            // bytes moves the column by one.
            ++column;
        }
    }
    return QStringLiteral("ligne %1, colonne %2").arg(line).arg(column);
}

// Checks only that the value is a whole number an int can hold; the field's own range waits for
// FindSetupFault. The field is needed here just to word the message for a number too large to
// convert.
int WholeNumber(const QJsonValue& value, const QString& key, Field field) {
    if (!value.isDouble()) {
        Refuse(QStringLiteral("%1 doit être un nombre entier.").arg(Quoted(key)));
    }
    const double number = value.toDouble();
    // A number written 50.0 passes as 50, while 50.5 is refused.
    if (std::trunc(number) != number) {
        Refuse(QStringLiteral("%1 : %2 n'est pas un nombre entier.")
                   .arg(Quoted(key), NumberText(number)));
    }
    // Converting a double that does not fit an int is undefined behaviour, so this test must stay
    // ahead of the cast.
    if (std::fabs(number) > std::numeric_limits<int>::max()) {
        Refuse(QStringLiteral("%1 (%2)").arg(OutOfRangeMessage(field, NumberText(number)),
                                             Quoted(key)));
    }
    return static_cast<int>(number);
}

// An empty list is returned as such and refused later by the count check. A bad item is reported
// under the key of the whole list.
QList<int> WholeNumbers(const QJsonValue& value, const QString& key, Field field) {
    if (!value.isArray()) {
        Refuse(QStringLiteral("%1 doit être une liste de nombres entiers, comme [50, 34].")
                   .arg(Quoted(key)));
    }
    QList<int> numbers;
    for (const QJsonValue& item : value.toArray()) {
        numbers.append(WholeNumber(item, key, field));
    }
    return numbers;
}

Wheel ReadWheel(const QJsonValue& value) {
    const QString usage = QStringLiteral("%1 doit être {\"tyre\": \"25-622\"}, {\"diameter\": 672} "
                                         "ou {\"circumference\": 2105}.")
                              .arg(Quoted(QStringLiteral("wheel")));
    // Exactly one member is allowed, so a wheel cannot be given in two ways that disagree. This
    // also makes begin() below valid.
    if (!value.isObject() || value.toObject().size() != 1) {
        Refuse(usage);
    }
    const QJsonObject wheel = value.toObject();
    const QString key = wheel.begin().key();
    const QJsonValue given = wheel.begin().value();
    if (key == QLatin1String("tyre")) {
        if (!given.isString()) {
            Refuse(QStringLiteral("%1 doit être un marquage de pneu entre guillemets, comme "
                                  "\"25-622\".")
                       .arg(Quoted(QStringLiteral("wheel.tyre"))));
        }
        // The marking is kept as text; it is first parsed when FindSetupFault resolves the wheel.
        return Wheel::FromTyre(given.toString());
    }
    if (key == QLatin1String("diameter")) {
        return Wheel::FromDiameter(
            WholeNumber(given, QStringLiteral("wheel.diameter"), Field::Diameter));
    }
    if (key == QLatin1String("circumference")) {
        return Wheel::FromCircumference(
            WholeNumber(given, QStringLiteral("wheel.circumference"), Field::Circumference));
    }
    // A single member under some other key ends here. Since Refuse does not return, no path leaves
    // without a wheel.
    Refuse(usage);
}

int CrankTenths(const QJsonValue& value) {
    const QString key = QStringLiteral("crankLength");
    if (!value.isDouble()) {
        Refuse(QStringLiteral("%1 doit être une longueur en mm, comme 172.5.").arg(Quoted(key)));
    }
    const double millimetres = value.toDouble();
    // Far outside the range, the value is only named, never converted.
    if (!(std::fabs(millimetres) <= 1e6)) {
        Refuse(QStringLiteral("%1 (%2)").arg(
            OutOfRangeMessage(Field::CrankLength, NumberText(millimetres)), Quoted(key)));
    }
    // 172.5 gives 1725 exactly. 172.55 gives about 1725.5, which rounds to 1726 and is refused
    // below for the half tenth between them.
    const double tenths = std::round(millimetres * 10);
    // The small tolerance lets through tenths that binary cannot hold exactly, such as 170.1,
    // whose product may miss 1701 by a hair.
    if (std::fabs(millimetres * 10 - tenths) > 1e-6) {
        Refuse(QStringLiteral("%1 : %2 mm n'est pas donné au dixième de millimètre.")
                   .arg(Quoted(key), NumberText(millimetres)));
    }
    // The limit of 1e6 mm above keeps this within 1e7, well inside an int.
    return static_cast<int>(tenths);
}

// Whether the minimum is below the maximum is not judged here; FindSetupFault does that. The size
// test has to come first because both items are read by index.
CadenceBand ReadBand(const QJsonValue& value) {
    const QString key = QStringLiteral("cadenceBand");
    if (!value.isArray() || value.toArray().size() != 2) {
        Refuse(
            QStringLiteral("%1 doit être [minimum, maximum], comme [80, 100].").arg(Quoted(key)));
    }
    const QJsonArray band = value.toArray();
    return {WholeNumber(band[0], key, Field::CadenceBand),
            WholeNumber(band[1], key, Field::CadenceBand)};
}

QJsonValue Required(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    // Only an absent key is undefined. A key set to null gets past this and is refused by the type
    // or value check that follows.
    if (value.isUndefined()) {
        Refuse(QStringLiteral("%1 manque.").arg(Quoted(key)));
    }
    return value;
}

// The order decides which message a file with several faults gets: unknown keys, then format,
// version, the members one by one, and last the setup as a whole.
Setup SetupOf(const QJsonObject& object) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!KnownKeys().contains(it.key())) {
            // Only the first 40 characters of the key are quoted, to keep the message short.
            Refuse(QStringLiteral("clé inconnue %1 ; les clés sont %2.")
                       .arg(Quoted(it.key().left(40)), KnownKeys().join(QStringLiteral(", "))));
        }
    }
    // Compared as JSON values, so a format that is not a string is refused as well.
    if (Required(object, QStringLiteral("format")) != QJsonValue(kFormat)) {
        Refuse(QStringLiteral("%1 doit valoir \"%2\" : ce n'est pas un fichier de réglages de "
                              "la table des développements.")
                   .arg(Quoted(QStringLiteral("format")), kFormat));
    }
    const QJsonValue version = Required(object, QStringLiteral("version"));
    if (version != QJsonValue(kVersion)) {
        Refuse(QStringLiteral("%1 %2 n'est pas prise en charge ; ce programme lit la version %3.")
                   .arg(Quoted(QStringLiteral("version")),
                        version.isDouble() ? NumberText(version.toDouble()) : QStringLiteral("?"))
                   .arg(kVersion));
    }

    // Starts from the default setup, but every member except the name is required and overwritten,
    // so no default can stand in for a forgotten value.
    Setup setup;
    setup.chainrings = WholeNumbers(Required(object, QStringLiteral("chainrings")),
                                    QStringLiteral("chainrings"), Field::Chainrings);
    // The file may list cogs in any order; the setup holds them increasing from here on.
    setup.cassette = InIncreasingOrder(WholeNumbers(Required(object, QStringLiteral("cassette")),
                                                    QStringLiteral("cassette"), Field::Cassette));
    setup.wheel = ReadWheel(Required(object, QStringLiteral("wheel")));
    setup.crankTenthsMm = CrankTenths(Required(object, QStringLiteral("crankLength")));
    setup.cadence = WholeNumber(Required(object, QStringLiteral("cadence")),
                                QStringLiteral("cadence"), Field::Cadence);
    setup.cadenceBand = ReadBand(Required(object, QStringLiteral("cadenceBand")));
    // The one optional member. Absent, it leaves the name empty; present, it must be a string, so
    // null is refused.
    const QJsonValue name = object.value(QStringLiteral("name"));
    if (!name.isUndefined()) {
        if (!name.isString()) {
            Refuse(QStringLiteral("%1 doit être un texte entre guillemets.")
                       .arg(Quoted(QStringLiteral("name"))));
        }
        setup.name = name.toString();
    }
    // Runs once all members have the right type, so a cadence given as text is reported before a
    // chainring out of range. The key is added for whoever edits the file: 80 teeth gives
    // "Plateaux : 80 dents est hors de la plage de 5 à 70 dents. (« chainrings »)".
    if (const auto fault = FindSetupFault(setup)) {
        Refuse(QStringLiteral("%1 (%2)").arg(fault->message, Quoted(KeyOf(fault->field))));
    }
    return setup;
}

// The "1 Mio" is fixed text beside the computed limit, so it must be changed together with
// kMaxSetupFileBytes.
QString TooLarge(qint64 bytes) {
    return QStringLiteral("le fichier fait %1 octets, plus que la limite de %2 octets (1 Mio) ; "
                          "il n'a pas été lu.")
        .arg(bytes)
        .arg(kMaxSetupFileBytes);
}

// One JSON value on one line, escaped by Qt.
QByteArray Compact(const QJsonValue& value) {
    // QJsonDocument takes an array or an object at its top, not a bare value, so the value is
    // wrapped in an array and the two brackets are cut off: ["abc"] becomes "abc" with its quotes.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// Joined by hand to get a space after each comma, as in [50, 34]; Qt's compact form has none. An
// empty list gives [].
QByteArray NumberList(const QList<int>& numbers) {
    QByteArrayList items;
    for (int number : numbers) {
        items.append(QByteArray::number(number));
    }
    return "[" + items.join(", ") + "]";
}

// For messages only: the path's bytes are decoded as a file name and shown with the platform's
// separators.
QString Shown(const std::string& path) {
    return QStringLiteral("«%1»").arg(
        QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path))));
}

} // namespace

SetupRead ReadSetup(const QByteArray& json) {
    // Repeats the limit ReadSetupFile applies while reading, since this function can also be
    // handed bytes directly.
    if (json.size() > kMaxSetupFileBytes) {
        return {std::nullopt, TooLarge(json.size())};
    }
    // Blank text gets a plain message here instead of a syntax error with a position.
    if (json.trimmed().isEmpty()) {
        return {std::nullopt, QStringLiteral("le fichier est vide.")};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return {std::nullopt,
                QStringLiteral("erreur JSON %1 : %2.")
                    .arg(Position(json, parseError.offset), ParseErrorText(parseError.error))};
    }
    // Well-formed JSON can still be a list, which has no members to read.
    if (!document.isObject()) {
        return {std::nullopt, QStringLiteral("le fichier doit contenir un objet JSON { … }.")};
    }
    // Only a Refusal is caught; other exceptions, such as a failed allocation, pass through.
    try {
        return {SetupOf(document.object()), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    }
}

// The two kinds of failure stay apart: a file that cannot be read returns the fileio error in the
// third member, while bad content returns a message in the second.
SetupRead ReadSetupFile(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, kMaxSetupFileBytes);
    if (!bytes) {
        return {std::nullopt, {}, bytes.error()};
    }
    SetupRead read = ReadSetup(QByteArray::fromStdString(*bytes));
    if (!read.setup) {
        // ReadSetup does not know the path, so its messages start in lower case, ready to follow
        // it here.
        read.error = QStringLiteral("%1 : %2").arg(Shown(path), read.error);
    }
    return read;
}

// Does not check the setup: an unsound one yields text that ReadSetup would refuse.
QByteArray WriteSetup(const Setup& setup) {
    // Written by hand rather than through QJsonObject, which sorts its keys:
    // the file reads in the documented order, and lists stay on one line.
    QList<QPair<QString, QByteArray>> members{
        {QStringLiteral("format"), Compact(kFormat)},
        {QStringLiteral("version"), Compact(kVersion)},
    };
    // Left out when empty, which reads back as the same empty name.
    if (!setup.name.isEmpty()) {
        members.append({QStringLiteral("name"), Compact(setup.name)});
    }
    members.append({QStringLiteral("chainrings"), NumberList(setup.chainrings)});
    // Sorted on the way out, so a setup whose cassette was in another order does not compare equal
    // to the one read back.
    members.append({QStringLiteral("cassette"), NumberList(InIncreasingOrder(setup.cassette))});
    // Writes the single key that matches how the wheel was given, the form ReadWheel requires; the
    // derived size is not stored.
    switch (setup.wheel.given) {
    case WheelGiven::Tyre:
        // The marking is free text, so it goes through Compact to have quotes and backslashes
        // escaped.
        members.append({QStringLiteral("wheel"), "{\"tyre\": " + Compact(setup.wheel.tyre) + "}"});
        break;
    case WheelGiven::Diameter:
        members.append(
            {QStringLiteral("wheel"), "{\"diameter\": " + Compact(setup.wheel.millimetres) + "}"});
        break;
    case WheelGiven::Circumference:
        members.append({QStringLiteral("wheel"),
                        "{\"circumference\": " + Compact(setup.wheel.millimetres) + "}"});
        break;
    }
    // Whole millimetres are written as integers; tenths as the nearest double,
    // whose shortest text is the tenth itself.
    members.append({QStringLiteral("crankLength"), setup.crankTenthsMm % 10 == 0
                                                       ? Compact(setup.crankTenthsMm / 10)
                                                       : Compact(setup.crankTenthsMm / 10.0)});
    members.append({QStringLiteral("cadence"), Compact(setup.cadence)});
    // Minimum first, the order in which ReadBand takes the two.
    members.append({QStringLiteral("cadenceBand"),
                    NumberList({setup.cadenceBand.min, setup.cadenceBand.max})});

    QByteArray json = "{\n";
    for (qsizetype i = 0; i < members.size(); ++i) {
        json += "    " + Compact(members[i].first) + ": " + members[i].second;
        // JSON allows no comma after the last member, so that one gets only a line break.
        json += i + 1 < members.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

SetupWrite WriteSetupFile(const std::string& path, const Setup& setup) {
    // Checked before anything is written, so an unsound setup leaves an existing file as it was.
    if (const auto fault = FindSetupFault(setup)) {
        return {QStringLiteral("Impossible d'enregistrer %1 : %2").arg(Shown(path), fault->message),
                std::nullopt};
    }
    const QByteArray bytes = WriteSetup(setup);
    // The file gets a pointer and a length into bytes, which therefore has to outlive this call.
    if (const auto written =
            fileio::ReplaceFile(path, {bytes.constData(), std::size_t(bytes.size())});
        !written) {
        // Failures of the file itself go in the second member, unworded; a result with both
        // members empty means success.
        return {{}, written.error()};
    }
    return {};
}

} // namespace drivetrain
