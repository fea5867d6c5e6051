// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `developpements-table --csv FILE` as the command line runs it: no
// application object, the path as the system's bytes.
#include "fileio/tests/scratch.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "table/app/csv_command.h"

#include <QTest>
#include <sstream>
#include <sys/stat.h>

namespace {

using fileio::testing::WriteBytes;

// Copies the bytes as they are. A detour through QString would turn a byte such as 0xff into
// U+FFFD and so name another file.
std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

} // namespace

// The commands run inside the test process, with two string streams in the place of standard
// output and standard error. The value returned is the exit status: 0 when the table was written,
// 1 when a file was refused.
class CsvCommandTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init for each test and each data row, so that the FIFO and the folders can be
    // created without meeting those of the row before.
    std::unique_ptr<fileio::testing::ScratchFolder> folder_;
    std::ostringstream out_, err_;

    // The streams are shared by all the tests, so both are emptied first and then hold the output
    // of this run alone.
    int Run(const std::string& path) {
        out_.str("");
        err_.str("");
        return table::RunCsvCommand(path, out_, err_);
    }

    // The order of the paths matters: the rows written are the gears of the first file, each with
    // its nearest in the second.
    int RunCompare(const std::string& first, const std::string& second) {
        out_.str("");
        err_.str("");
        return table::RunCompareCommand(first, second, out_, err_);
    }

private Q_SLOTS:
    void init() { folder_ = std::make_unique<fileio::testing::ScratchFolder>(); }

    void writes_the_table_of_the_file_even_under_a_name_that_is_not_text() {
        gearing::Setup setup;
        setup.chainrings = {34, 50};
        // The byte 0xff never occurs in UTF-8, yet a file name may hold it. The hexadecimal escape
        // ends at "n" because that is not a hexadecimal digit; a letter from a to f there would be
        // read as part of it.
        const std::string path = folder_->Path("bad\xffname.json");
        QVERIFY(WriteBytes(path, gearing::WriteSetup(setup)));
        QCOMPARE(Run(path), 0);
        // The file has to give the same bytes as the setup it was written from. The result is
        // dereferenced unchecked, which relies on this setup being a valid one.
        QCOMPARE(out_.str(), gearing::CsvText(*gearing::ComputeGearTable(setup)));
        QVERIFY(err_.str().empty());
    }

    void errors_go_to_standard_error_only_in_french_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("bad JSON") << QByteArray("bad.json") << "bad.json» : erreur JSON ligne 1";
        // The file is looked for under its exact bytes, but the message is text, so the byte that
        // is not UTF-8 appears as U+FFFD.
        QTest::newRow("missing, not text")
            << QByteArray("absent\xff.json") << "absent\uFFFD.json» n'existe pas.";
        // An ordinary open for reading would wait on a FIFO until a writer came, so the refusal
        // has to come from the kind of file; otherwise this row would hang.
        QTest::newRow("FIFO with no writer")
            << QByteArray("fifo") << "fifo» : ce n'est pas un fichier ordinaire";
        QTest::newRow("folder") << QByteArray("folder") << "folder» est un dossier";
        // On Linux this file opens normally, but a read at its start fails, as nothing is mapped
        // at address 0. It covers an error that comes only after the file has been opened.
        QTest::newRow("failed read")
            << QByteArray("/proc/self/mem")
            << "Impossible de lire «/proc/self/mem» : la lecture a échoué (erreur d'entrée-sortie";
        // The line break and the escape character are shown as \x0a and \x1b: the first would
        // split the message over two lines, the second would reach the terminal as a command.
        QTest::newRow("control characters in the name")
            << QByteArray("line\nbreak\x1b") << "line\\x0abreak\\x1b» n'existe pas.";
    }
    void errors_go_to_standard_error_only_in_french() {
        QFETCH(QByteArray, name);
        QFETCH(QString, wanted);
        QVERIFY(WriteBytes(folder_->Path("bad.json"),
                           R"({"format": "developpements-table", "version": 1,)"));
        QCOMPARE(::mkfifo(folder_->Path("fifo").c_str(), 0600), 0);
        QCOMPARE(::mkdir(folder_->Path("folder").c_str(), 0700), 0);
        // Only a name starting with "/" is used as it is; the others are placed in the scratch
        // folder.
        const std::string path = name.startsWith('/') ? Bytes(name) : folder_->Path(Bytes(name));
        QCOMPARE(Run(path), 1);
        QVERIFY(out_.str().empty());
        const QString said = QString::fromStdString(err_.str());
        QVERIFY2(said.contains(wanted), qPrintable(said));
        QVERIFY2(said.endsWith('\n') && said.count('\n') == 1, qPrintable(said)); // one line
    }

    // A hub, a target speed and frame data: the CSV's second version.
    void csv_of_a_version_2_file() {
        const std::string path = folder_->Path("hub.json");
        QVERIFY(WriteBytes(path, R"({"format": "developpements-table", "version": 2,
            "chainrings": [40], "cassette": [20], "wheel": {"circumference": 2000},
            "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100],
            "hub": {"ratios": ["1/2", "3/4"]}, "targetSpeed": 12.6,
            "chainline": {"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5,
                          "cogPitch": 3.9, "maxAngle": 2.6}})"));
        // The hub multiplies 40 / 20 × 2000 = 4000 mm by 1/2 and 3/4, giving 2.00 and 3.00 m. At
        // 90 rpm, 2 m makes 180 m a minute, or 10.80 km/h. The target of 12.6 km/h is 210 m a
        // minute, so 105 and 70 rpm. The first row has no step, and equal front and rear
        // chainlines give an angle of 0.
        QCOMPARE(Run(path), 0);
        QCOMPARE(QString::fromStdString(out_.str()),
                 QStringLiteral("chainring,cog,hub_gear,development_m,speed_kmh,speed_min_kmh,"
                                "speed_max_kmh,ratio,gear_inches,gain_ratio,step_pct,"
                                "cross_chained,cadence_at_target_rpm,chain_angle_deg\r\n"
                                "40,20,1,2.00,10.80,9.60,12.00,1.00,25.0,1.84,,0,105,0.0\r\n"
                                "40,20,2,3.00,16.20,14.40,18.00,1.50,37.6,2.77,50.0,0,70,0.0\r\n"));
        QVERIFY(err_.str().empty());
    }

    void compare_writes_the_nearest_gear_of_the_second() {
        gearing::Setup first;
        first.chainrings = {40};
        first.cassette = {20, 25};
        first.wheel = gearing::Wheel::FromCircumference(2000);
        // The copy keeps the wheel of 2000 mm, so only the gears differ between the two.
        gearing::Setup second = first;
        second.chainrings = {50, 32};
        second.cassette = {20};
        // The ratio 1 leaves 5000 and 3200 mm as they are, and 5/4 makes them 6250 and 4000.
        second.hub = gearing::HubChoice{{}, {}, {"1", "5/4"}, {}};
        const std::string a = folder_->Path("a.json"), b = folder_->Path("b.json");
        QVERIFY(WriteBytes(a, gearing::WriteSetup(first)));
        QVERIFY(WriteBytes(b, gearing::WriteSetup(second)));
        // 4000 mm is met exactly by 32 × 20 in hub gear 2, and 3200 mm by the same pair in gear 1.
        // The first setup has no hub, so its hub_gear column stays empty.
        QCOMPARE(RunCompare(a, b), 0);
        // 4000 and 3200 mm against 5000, 6250, 3200 and 4000.
        QCOMPARE(QString::fromStdString(out_.str()),
                 QStringLiteral("chainring,cog,hub_gear,development_m,nearest_chainring,"
                                "nearest_cog,nearest_hub_gear,nearest_development_m,"
                                "difference_pct\r\n"
                                "40,20,,4.00,32,20,2,4.00,0.0\r\n"
                                "40,25,,3.20,32,20,1,3.20,0.0\r\n"));
        QVERIFY(err_.str().empty());
    }

    void compare_refuses_either_file_naming_it_data() {
        // "second" says which of the two arguments is the bad file, and an empty hub means that
        // this file is not written.
        QTest::addColumn<bool>("second");
        QTest::addColumn<QByteArray>("hub");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("ratio out of order")
            << true << QByteArray(R"({"ratios": ["1", "3/4"]})")
            << "b.json» : Moyeu : le rapport 2, « 3/4 », ne dépasse pas le rapport 1";
        QTest::newRow("over zero") << true << QByteArray(R"({"ratios": ["1", "3/0"]})")
                                   << "b.json» : Moyeu : le rapport 2, « 3/0 », a un terme";
        QTest::newRow("unknown preset") << false << QByteArray(R"({"preset": "aucun"})")
                                        << "a.json» : Moyeu : « aucun » n'est pas un moyeu connu";
        QTest::newRow("no such second file") << true << QByteArray() << "b.json» n'existe pas.";
    }
    void compare_refuses_either_file_naming_it() {
        QFETCH(bool, second);
        QFETCH(QByteArray, hub);
        QFETCH(QString, wanted);
        const std::string good = folder_->Path("good.json");
        // The bad file is named after its place, so the wanted text also proves that the message
        // names the right one of the two.
        const std::string bad = folder_->Path(second ? "b.json" : "a.json");
        QVERIFY(WriteBytes(good, gearing::WriteSetup(gearing::Setup())));
        if (!hub.isEmpty()) {
            // The hub is set in just before the closing brace. All the other values are in range,
            // so the hub is the only thing left to refuse.
            QVERIFY(WriteBytes(bad, R"({"format": "developpements-table", "version": 2,
                "chainrings": [40], "cassette": [20], "wheel": {"tyre": "37-622"},
                "crankLength": 170, "cadence": 90, "cadenceBand": [80, 100], "hub": )" +
                                        hub.toStdString() + "}"));
        }
        QCOMPARE(second ? RunCompare(good, bad) : RunCompare(bad, good), 1);
        // Nothing may be written for the first file when only the second is refused, so both have
        // to be read before the output starts.
        QVERIFY(out_.str().empty());
        const QString said = QString::fromStdString(err_.str());
        QVERIFY2(said.contains(wanted), qPrintable(said));
        QVERIFY2(said.endsWith('\n') && said.count('\n') == 1, qPrintable(said));
    }

    void compare_refuses_a_missing_chainline_key() {
        const std::string a = folder_->Path("a.json"), b = folder_->Path("b.json");
        QVERIFY(WriteBytes(a, gearing::WriteSetup(gearing::Setup())));
        // Only "rear" is left out of the chainline; the message must give it with its parent, as
        // chainline.rear.
        QVERIFY(WriteBytes(b, R"({"format": "developpements-table", "version": 2,
            "chainrings": [40], "cassette": [20], "wheel": {"tyre": "37-622"},
            "crankLength": 170, "cadence": 90, "cadenceBand": [80, 100],
            "chainline": {"front": 43.5, "chainstay": 410, "ringSpacing": 5, "cogPitch": 3.9,
                          "maxAngle": 2.6}})"));
        QCOMPARE(RunCompare(a, b), 1);
        QVERIFY(out_.str().empty());
        // The end of the text is compared, line break included, because the start holds the path
        // of the scratch folder, which changes from run to run.
        QVERIFY2(
            QString::fromStdString(err_.str()).endsWith("b.json» : « chainline.rear » manque.\n"),
            err_.str().c_str());
    }
};

// No application object is made, as in the command itself, so the code under test may not depend
// on one.
QTEST_APPLESS_MAIN(CsvCommandTest)
#include "csv_command_test.moc"
