// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table program's wording of the core's reasons: the French sentences a
// user reads, built from what the core returns for real setups and files.
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/language.h"

#include <QTest>
#include <limits>
#include <string>

namespace {

// The file a road setup writes, the same byte for byte as the reader's tests use.
std::string RoadFile() {
    // Only the name is set. The rest are the defaults of Setup, and the rows below count on
    // finding them in the text: [50, 34], "25-622", 172.5, 90 and [80, 100]. A change of default
    // has to be followed there.
    gearing::Setup road;
    road.name = "Route d'été";
    return gearing::WriteSetup(road);
}

// Built once, before main. Objects of one source file are initialised from top to bottom, so this
// stays above anything built from it.
const std::string kRoadFile = RoadFile();

// A version-2 file: a typed hub, a target speed and frame data.
std::string HubFile() {
    // The speed is held in tenths, so 255 is written as 25.5. The chainline keeps its defaults,
    // which later rows look for in the text: 43.5, 410, 5 and 2.6. The ratios are texts and are
    // written as typed.
    gearing::Setup setup;
    setup.hub = gearing::HubChoice{{}, {}, {"0.5", "1", "3/2"}, {}};
    setup.targetSpeedTenthsKmh = 255;
    setup.chainline = gearing::Chainline{};
    return gearing::WriteSetup(setup);
}

const std::string kHubFile = HubFile();
// Has to match the writer's own spacing exactly, since Replaced searches for it literally.
const std::string kRatios = R"("ratios": ["0.5", "1", "3/2"])";

// Changes the first occurrence only. When the text is not found the result is empty, and the row
// then gets the message for an empty file: a change in what the writer puts out makes the row fail
// instead of testing an unaltered file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

// An empty result means that the file was accepted. No row expects an empty message, so a file
// wrongly accepted fails its row.
QString FileMessage(const std::string& text) {
    const auto read = gearing::ReadSetup(text);
    return read ? QString() : table::FaultText::SetupFile(read.error());
}

// Starts from the default setup, so the change is the only possible cause of a fault. A plain
// function pointer is enough because the lambdas passed in capture nothing.
QString SetupMessage(void (*change)(gearing::Setup&)) {
    gearing::Setup setup;
    change(setup);
    const auto sound = gearing::FindSetupFault(setup);
    return sound ? QString() : table::FaultText::Setup(sound.error());
}

} // namespace

// The messages are built in the _data functions and the test functions only compare them. Until
// the last test installs a catalogue, the sentences are the French ones of the source.
class FaultTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setup_faults_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        using S = gearing::Setup;
        // The message is worked out here, while the table is being filled, and stored beside the
        // expected one.
        const auto row = [](const char* name, void (*change)(S&), const char* expected) {
            QTest::newRow(name) << SetupMessage(change) << QString::fromUtf8(expected);
        };
        // French puts zero in the singular, hence "0 plateau".
        row(
            "no chainring", [](S& s) { s.chainrings = {}; },
            "Plateaux : 0 plateau, il en faut de 1 à 3.");
        row(
            "four chainrings",
            [](S& s) {
                // Each size is within 5 to 70 and none is repeated, so only the count can be at
                // fault.
                s.chainrings = {50, 40, 30, 20};
            },
            "Plateaux : 4 plateaux, il en faut de 1 à 3.");
        row(
            "one chainring too small",
            [](S& s) {
                // The first chainring is sound: the message must take its number from the faulty
                // one, and use the singular "dent" for it.
                s.chainrings = {50, 1};
            },
            "Plateaux : 1 dent est hors de la plage de 5 à 70 dents.");
        row(
            "chainring too large", [](S& s) { s.chainrings = {71}; },
            "Plateaux : 71 dents est hors de la plage de 5 à 70 dents.");
        row(
            "chainring twice",
            [](S& s) {
                s.chainrings = {50, 50};
            },
            "Plateaux : le plateau de 50 dents figure deux fois ; chacun doit être différent "
            "des autres.");
        // Fifteen different cogs, all in range: one more than the limit of 14 is the only fault.
        row(
            "fifteen cogs",
            [](S& s) { s.cassette = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}; },
            "Cassette : 15 pignons, il en faut de 1 à 14.");
        row(
            "one cog", [](S& s) { s.cassette = {}; }, "Cassette : 0 pignon, il en faut de 1 à 14.");
        row(
            "cog twice",
            [](S& s) {
                // The two equal cogs are not next to each other, so comparing neighbours in the
                // typed order would miss them.
                s.cassette = {17, 11, 17};
            },
            "Cassette : le pignon de 17 dents figure deux fois ; chacun doit être différent des "
            "autres.");
        // A width of 622 mm is out of range, but the two numbers make sense the other way round,
        // so the message offers the swapped marking rather than the range.
        row(
            "tyre reversed", [](S& s) { s.wheel = gearing::Wheel::FromTyre("622-25"); },
            "Pneu : «622-25» donne le diamètre avant la largeur. Écrivez «25-622» : la largeur "
            "d'abord, puis le diamètre de siège, en mm.");
        row(
            "tyre too narrow", [](S& s) { s.wheel = gearing::Wheel::FromTyre("5-622"); },
            "Pneu : la largeur de «5-622», 5 mm, est hors de la plage de 10 à 150 mm.");
        row(
            "bead seat too large", [](S& s) { s.wheel = gearing::Wheel::FromTyre("25-1200"); },
            "Pneu : le diamètre de siège de «25-1200», 1200 mm, est hors de la plage de 100 à "
            "999 mm.");
        // The width and the bead seat are each within their own range, but together they make 800
        // + 2 × 150 = 1100 mm. The spaces around the marking are gone from the message.
        row(
            "tyre too large", [](S& s) { s.wheel = gearing::Wheel::FromTyre(" 150-800 "); },
            "Pneu : «150-800» donne un diamètre de 1100 mm, hors de la plage de 100 à 1000 mm.");
        // The line break and the escape character must come out as visible escapes, and "%2" must
        // stay as typed: text from a user may not be taken for a placeholder when the sentence is
        // filled in.
        row(
            "tyre unknown", [](S& s) { s.wheel = gearing::Wheel::FromTyre("route\r\n\x1b[2J%2"); },
            "Pneu : «route\\r\\n\\u001b[2J%2» n'est pas un marquage reconnu. Formes acceptées : "
            "largeur-siège en mm (25-622, 37-584), tailles françaises (700x25C, 650x38B, "
            "650x35A, 650x23C), pouces décimaux (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, "
            "20x1.75, 16x1.75), pouces fractionnaires (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2).");
        // The digits 2 and 5 are bytes 1 and 2; byte 3, 0xC0, can never occur in valid UTF-8. The
        // marking itself is not quoted in this message.
        row(
            "tyre not UTF-8", [](S& s) { s.wheel = gearing::Wheel::FromTyre("25\xC0\xAF"); },
            "Pneu : le marquage n'est pas un texte UTF-8 valide (octet 3).");
        row(
            "diameter", [](S& s) { s.wheel = gearing::Wheel::FromDiameter(99); },
            "Diamètre de roue : 99 mm est hors de la plage de 100 à 1000 mm.");
        // One millimetre above the limit. The range is that of the diameter multiplied by pi: 100
        // and 1000 mm make about 314 and 3142.
        row(
            "circumference", [](S& s) { s.wheel = gearing::Wheel::FromCircumference(3143); },
            "Circonférence de roue : 3143 mm est hors de la plage de 314 à 3142 mm.");
        // The length is held in tenths of a millimetre: 999 is 99.9 mm, one tenth below the
        // minimum.
        row(
            "crank", [](S& s) { s.crankTenthsMm = 999; },
            "Longueur de manivelle : 99,9 mm est hors de la plage de 100,0 à 250,0 mm.");
        row(
            "cadence", [](S& s) { s.cadence = 201; },
            "Fréquence de pédalage : 201 tr/min est hors de la plage de 10 à 200 tr/min.");
        row(
            "band end",
            [](S& s) {
                s.cadenceBand = {9, 100};
            },
            "Plage de fréquence de pédalage : 9 tr/min est hors de la plage de 10 à 200 tr/min.");
        row(
            "band reversed",
            [](S& s) {
                // Both ends are within 10 to 200, so only their order is refused.
                s.cadenceBand = {100, 80};
            },
            "Plage de fréquence de pédalage : le minimum 100 tr/min dépasse le maximum 80 "
            "tr/min.");
    }
    void setup_faults() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
    }

    void file_faults_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // The text goes through the real reader, so a row covers the way from the bytes of a file
        // to the sentence, not the sentence alone.
        const auto row = [](const char* name, const std::string& text, const char* expected) {
            QTest::newRow(name) << FileMessage(text) << QString::fromUtf8(expected);
        };
        row("empty", "", "le fichier est vide.");
        // One byte above 1024 × 1024. The content is only spaces, which would be another fault if
        // it were read, so the message also shows that the size is checked first.
        row("too large", std::string(gearing::kMaxSetupFileBytes + 1, ' '),
            "le fichier fait 1048577 octets, plus que la limite de 1048576 octets (1 Mio) ; il "
            "n'a pas été lu.");
        row("not JSON", "chainrings = 50", "erreur JSON ligne 1, colonne 1 : valeur invalide.");
        row("missing comma", Replaced(kRoadFile, "\"version\": 1,", "\"version\": 1"),
            "erreur JSON ligne 4, colonne 5 : « , » ou « } » attendue dans un objet.");
        row("missing colon", "{\n  \"format\" \"x\"\n}",
            "erreur JSON ligne 2, colonne 12 : « : » attendu après un nom.");
        // The bytes ED A0 80 would encode half of a surrogate pair, which UTF-8 forbids. Ten
        // characters come before them, hence column 11.
        row("not UTF-8", "{\"name\": \"\xED\xA0\x80\"}",
            "erreur JSON ligne 1, colonne 11 : texte qui n'est pas de l'UTF-8 valide.");
        // This is valid JSON, so the refusal concerns its shape and gives no line or column.
        row("array", "[1, 2]", "le fichier doit contenir un objet JSON { … }.");
        row("format", Replaced(kRoadFile, "\"developpements-table\"", "\"autre\""),
            "« format » doit valoir \"developpements-table\" : ce n'est pas un fichier de "
            "réglages de la table des développements.");
        row("version", Replaced(kRoadFile, "\"version\": 1", "\"version\": 3"),
            "« version » 3 n'est pas prise en charge ; ce programme lit les versions 1 et 2.");
        // A version that is not a number has no value to show, so a "?" takes its place.
        row("version text", Replaced(kRoadFile, "\"version\": 1", "\"version\": \"1\""),
            "« version » ? n'est pas prise en charge ; ce programme lit les versions 1 et 2.");
        row("missing", Replaced(kRoadFile, "\"cadence\": 90,", ""), "« cadence » manque.");
        // Escapes and bells from a file reach no terminal.
        row("unknown key",
            Replaced(kRoadFile,
                     "\"cadence\":", "\"\\u001b]0;PWNED\\u0007\\u001b[2J\\r\\n\": 1, \"cadence\":"),
            "clé inconnue « \\u001b]0;PWNED\\u0007\\u001b[2J\\r\\n » ; les clés sont format, "
            "version, name, chainrings, cassette, wheel, crankLength, cadence, cadenceBand, hub, "
            "targetSpeed, chainline.");
        // A value out of range gives the same sentence as a setup typed by hand, followed by the
        // key it came from.
        row("chainring out of range", Replaced(kRoadFile, "[50, 34]", "[50, 80]"),
            "Plateaux : 80 dents est hors de la plage de 5 à 70 dents. (« chainrings »)");
        // A fraction is refused for its form before any range is looked at: 34.5 lies between 5
        // and 70.
        row("chainring fraction", Replaced(kRoadFile, "[50, 34]", "[50, 34.5]"),
            "« chainrings » : 34.5 n'est pas un nombre entier.");
        row("chainring text", Replaced(kRoadFile, "[50, 34]", "[50, \"34\"]"),
            "« chainrings » doit être un nombre entier.");
        row("chainrings no list", Replaced(kRoadFile, "[50, 34]", "50"),
            "« chainrings » doit être une liste de nombres entiers, comme [50, 34].");
        // Numbers beyond any range are shown as the file writes them.
        row("two to the 63rd", Replaced(kRoadFile, "[50, 34]", "[50, 9223372036854775808]"),
            "Plateaux : 9223372036854775808 dents est hors de la plage de 5 à 70 dents. "
            "(« chainrings »)");
        // 1e300 fits in a double, so it is a readable number out of range. In the next row 1e400
        // does not fit and is an error of the JSON itself, placed at column 24, where the number
        // starts.
        row("huge", Replaced(kRoadFile, "[50, 34]", "[50, 1e300]"),
            "Plateaux : 1e300 dents est hors de la plage de 5 à 70 dents. (« chainrings »)");
        row("beyond a double", Replaced(kRoadFile, "[50, 34]", "[50, 1e400]"),
            "erreur JSON ligne 5, colonne 24 : nombre trop grand.");
        row("tyre number", Replaced(kRoadFile, "\"25-622\"", "622"),
            "« wheel.tyre » doit être un marquage de pneu entre guillemets, comme \"25-622\".");
        // Two ways of giving the wheel at once are refused for their form, before the diameter of
        // 1 mm could be called out of range.
        row("two wheels",
            Replaced(kRoadFile, "{\"tyre\": \"25-622\"}",
                     "{\"tyre\": \"25-622\", \"diameter\": 1}"),
            "« wheel » doit être {\"tyre\": \"25-622\"}, {\"diameter\": 672} ou "
            "{\"circumference\": 2105}.");
        row("diameter", Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"diameter\": 1200}"),
            "Diamètre de roue : 1200 mm est hors de la plage de 100 à 1000 mm. "
            "(« wheel.diameter »)");
        row("crank", Replaced(kRoadFile, "172.5", "260"),
            "Longueur de manivelle : 260,0 mm est hors de la plage de 100,0 à 250,0 mm. "
            "(« crankLength »)");
        row("crank text", Replaced(kRoadFile, "172.5", "\"172.5\""),
            "« crankLength » doit être une longueur en mm, comme 172.5.");
        // Lengths are held in tenths, and 172.25 mm would be 1722.5 of them. The value is refused
        // rather than rounded without a word.
        row("crank hundredths", Replaced(kRoadFile, "172.5", "172.25"),
            "« crankLength » : 172.25 mm n'est pas donné au dixième de millimètre.");
        // This is still a finite double, but ten times it, in tenths, is not. The range has to be
        // settled without an overflow, and the number shown as it was written.
        row("crank huge", Replaced(kRoadFile, "172.5", "-1e308"),
            "Longueur de manivelle : -1e308 mm est hors de la plage de 100,0 à 250,0 mm. "
            "(« crankLength »)");
        row("band", Replaced(kRoadFile, "[80, 100]", "[80]"),
            "« cadenceBand » doit être [minimum, maximum], comme [80, 100].");
        row("name", Replaced(kRoadFile, "\"Route d'été\"", "12"),
            "« name » doit être un texte entre guillemets.");

        // Version 2's parts.
        row("version 2 key in version 1", Replaced(kHubFile, "\"version\": 2", "\"version\": 1"),
            "clé inconnue « hub » dans un fichier de version 1 ; elle demande \"version\": 2.");
        row("unknown preset", Replaced(kHubFile, kRatios, R"("preset": "rohloff-15")"),
            "Moyeu : « rohloff-15 » n'est pas un moyeu connu ; les moyeux connus sont "
            "rohloff-14, shimano-11, shimano-8, shimano-7, sram-5, shimano-3, sturmey-3, "
            "sram-3x. (« hub.preset »)");
        // 0.75 comes after 1, and each ratio must be larger than the one before. The message
        // quotes the ratio as the file writes it and counts its place from 1.
        row("ratio out of order", Replaced(kHubFile, "\"3/2\"", "\"0.75\""),
            "Moyeu : le rapport 3, « 0.75 », ne dépasse pas le rapport 2 ; les rapports "
            "doivent croître. (« hub.ratios »)");
        row("ratio over zero", Replaced(kHubFile, "\"3/2\"", "\"3/0\""),
            "Moyeu : le rapport 3, « 3/0 », a un terme hors de la plage de 1 à 10000. "
            "(« hub.ratios »)");
        // The quotes are part of the text replaced, so that only a whole ratio can match. Without
        // a digit before the point, ".5" is not accepted as a decimal number.
        row("ratio malformed", Replaced(kHubFile, "\"0.5\"", "\".5\""),
            "Moyeu : le rapport 1, « .5 », n'est pas un rapport : écrivez un nombre décimal "
            "comme 0.279 ou une fraction comme 3/4. (« hub.ratios »)");
        row("one ratio", Replaced(kHubFile, kRatios, R"("ratios": ["1"])"),
            "Moyeu : 1 rapport, il en faut de 2 à 18. (« hub.ratios »)");
        // A name without ratios is neither of the two accepted forms, though the name is allowed
        // beside ratios.
        row("hub form", Replaced(kHubFile, kRatios, R"("name": "x")"),
            "« hub » doit être {\"preset\": \"rohloff-14\"} ou {\"name\": \"…\", \"ratios\": "
            "[\"0.279\", \"3/4\", …], \"minimumInputRatio\": \"1.9\"}, le nom et le rapport "
            "minimal facultatifs.");
        // The list stays valid and one extra member follows it, so the unknown key is the only
        // fault. It is named with its parent, as hub.gears.
        row("hub member", Replaced(kHubFile, kRatios, kRatios + ", \"gears\": 3"),
            "clé inconnue « hub.gears » ; les clés de « hub » sont preset, name, ratios, "
            "minimumInputRatio.");
        // The file says 100, but the message gives 100,0, as the value is held in tenths; 99.9 is
        // the highest allowed.
        row("target speed", Replaced(kHubFile, "25.5", "100"),
            "Vitesse visée : 100,0 km/h est hors de la plage de 1,0 à 99,9 km/h. "
            "(« targetSpeed »)");
        row("target hundredths", Replaced(kHubFile, "25.5", "25.55"),
            "« targetSpeed » : 25.55 a plus d'une décimale.");
        row("chainline key missing", Replaced(kHubFile, "\"rear\": 43.5, ", ""),
            "« chainline.rear » manque.");
        // 299.9 is one tenth below the minimum, so a limit compared in whole millimetres after
        // rounding would let it through.
        row("chainstay", Replaced(kHubFile, "410", "299.9"),
            "Longueur des bases : 299,9 mm est hors de la plage de 300,0 à 600,0 mm. "
            "(« chainline.chainstay »)");
        row("angle", Replaced(kHubFile, "2.6", "10.1"),
            "Angle de chaîne maximal : 10,1° est hors de la plage de 0,5 à 10,0°. "
            "(« chainline.maxAngle »)");
        // The key is included in the replacement because a bare "5" occurs in many places in the
        // file.
        row("spacing huge", Replaced(kHubFile, "\"ringSpacing\": 5", "\"ringSpacing\": 1e9"),
            "Écart entre plateaux : 1e9 mm est hors de la plage de 3,0 à 10,0 mm. "
            "(« chainline.ringSpacing »)");
    }
    void file_faults() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
    }

    // Through each catalogue: Qt writes «%n» only for a count of zero or more,
    // and a tooth count from a file can be negative. Last, as it installs the
    // catalogues the tests above do without.
    void counts_read_in_their_number_in_both_languages() {
        using S = gearing::Setup;
        // The change is applied again for each language, since the message has to be built after
        // the switch and cannot be stored like the rows above.
        struct Case {
            void (*change)(S&);
            const char* french;
            const char* english;
        };
        const Case cases[] = {
            {[](S& s) {
                 // The sign must not change the number of the noun: -3 takes the plural, and -1
                 // below the singular, in both languages.
                 s.chainrings = {50, -3};
             },
             "Plateaux : -3 dents est hors de la plage de 5 à 70 dents.",
             "Chainrings: -3 teeth is outside the range 5 to 70 teeth."},
            {[](S& s) {
                 s.cassette = {-1, 12};
             },
             "Cassette : -1 dent est hors de la plage de 5 à 60 dents.",
             "Cassette: -1 tooth is outside the range 5 to 60 teeth."},
            {[](S& s) {
                 // The lowest int has no positive counterpart in an int, so a count made positive
                 // by a plain negation would overflow here.
                 s.cassette = {11, std::numeric_limits<int>::min()};
             },
             "Cassette : -2147483648 dents est hors de la plage de 5 à 60 dents.",
             "Cassette: -2147483648 teeth is outside the range 5 to 60 teeth."},
            {[](S& s) { s.chainrings = {0}; },
             "Plateaux : 0 dent est hors de la plage de 5 à 70 dents.",
             "Chainrings: 0 teeth is outside the range 5 to 70 teeth."},
            {[](S& s) { s.chainrings = {}; }, "Plateaux : 0 plateau, il en faut de 1 à 3.",
             "Chainrings: 0 chainrings; 1 to 3 are needed."},
            {[](S& s) { s.cassette = {}; }, "Cassette : 0 pignon, il en faut de 1 à 14.",
             "Cassette: 0 cogs; 1 to 14 are needed."},
            {[](S& s) {
                 // Zero shows where the two languages part: the singular in French, "0 rapport",
                 // and the plural in English, "0 ratios".
                 s.hub = gearing::HubChoice{{}, {}, {}, {}};
             },
             "Moyeu : 0 rapport, il en faut de 2 à 18.", "Hub: 0 ratios, it needs 2 to 18."},
        };
        // Each language is installed before its messages are built. English comes last and is
        // still in use after the loop, which the check of the unknown key relies on.
        for (const table::Language language : {table::Language::French, table::Language::English}) {
            table::UseLanguage(language);
            for (const Case& each : cases) {
                const QString message = SetupMessage(each.change);
                QCOMPARE(message,
                         QString::fromUtf8(language == table::Language::French ? each.french
                                                                               : each.english));
                // A "%" left in the sentence would be a placeholder that was never filled, as no
                // case puts one in its values.
                QVERIFY2(!message.contains(u'%'), qPrintable(message));
            }
        }
        // A key between the language's own quotation marks.
        const std::string unknown =
            Replaced(kRoadFile, "\"cadence\":", "\"speed\": 1, \"cadence\":");
        QVERIFY(
            FileMessage(unknown).startsWith(QStringLiteral("unknown key “speed”; the keys are")));
        // The same file is read again after the switch: the quotation marks around the key change
        // with the language, not only the words.
        table::UseLanguage(table::Language::French);
        QVERIFY(
            FileMessage(unknown).startsWith(QStringLiteral("clé inconnue « speed » ; les clés")));
    }
};

// Makes a QCoreApplication, which Qt needs to install translators, without the platform plugin and
// screen that widgets would require.
QTEST_GUILESS_MAIN(FaultTextTest)
#include "fault_text_test.moc"
