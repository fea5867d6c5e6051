// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `developpements-table --card OUT.pdf SETUP` as the command line runs it:
// a PDF written whole, or one line and the old file left byte for byte.
#include "fileio/tests/scratch.h"
#include "gearing/setup.h"
#include "gearing/setup_file.h"
#include "table/app/card_command.h"
#include "table/language.h"

#include <QGuiApplication>
#include <QTest>
#include <sstream>
#include <sys/stat.h>

namespace {

using fileio::testing::ReadBytes;
using fileio::testing::WriteBytes;

// Each test runs the command in-process on a setup file and a target path, then judges it by its
// return value, its error text and the bytes found at the target. init gives each test and data
// row a new folder with a valid setup, which a row may then spoil. This older card is put at the
// target beforehand, to tell an untouched file from a rewritten one.
const std::string kOldPdf = "%PDF-1.4 an older card\n";

} // namespace

class CardCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<fileio::testing::ScratchFolder> folder_;
    std::ostringstream err_;
    std::string setup_;

    int Run(const std::string& pdf, const std::string& setup) {
        // Emptied first, so that err_ holds the last run's message only.
        err_.str("");
        return table::RunCardCommand(pdf, setup, err_);
    }

    // A failed QVERIFY2 returns from this helper alone: the test is marked failed, but its caller
    // goes on to the next check.
    void ExpectOneLineSaying(const QString& wanted) {
        const QString said = QString::fromStdString(err_.str());
        QVERIFY2(said.contains(wanted), qPrintable(said));
        QVERIFY2(said.endsWith(u'\n') && said.count(u'\n') == 1, qPrintable(said));
    }

private Q_SLOTS:
    // The messages wanted below are French.
    void initTestCase() { table::UseLanguage(table::Language::French); }
    void init() {
        folder_ = std::make_unique<fileio::testing::ScratchFolder>();
        setup_ = folder_->Path("route.json");
        QVERIFY(WriteBytes(setup_, gearing::WriteSetup(gearing::Setup())));
    }

    void writes_the_card_over_an_older_one() {
        // The byte 0xff never occurs in UTF-8, so a path turned into text and back on the way
        // would no longer name this file.
        const std::string pdf = folder_->Path("carte\xff.pdf");
        QVERIFY(WriteBytes(pdf, kOldPdf));
        QCOMPARE(Run(pdf, setup_), 0);
        QVERIFY2(err_.str().empty(), err_.str().c_str());
        const auto written = ReadBytes(pdf);
        QVERIFY(written);
        QVERIFY(written->rfind("%PDF-", 0) == 0);
        // The older card starts with %PDF- too, so the size, above its 23 bytes, and the end
        // marker are what show a new file.
        QVERIFY(written->size() > kOldPdf.size());
        QVERIFY(written->find("%%EOF") != std::string::npos);
    }

    void a_bad_setup_is_said_and_the_old_card_kept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("no JSON") << QByteArray(R"({"format": )") << "route.json» : erreur JSON";
        // Well-formed JSON, so that the refusal comes from the ring of 80 and not from the parser.
        QTest::newRow("a ring out of range")
            << QByteArray(R"({"format": "developpements-table", "version": 1,
                 "chainrings": [80], "cassette": [11, 28], "wheel": {"tyre": "25-622"},
                 "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100]})")
            << "80 dents";
        QTest::newRow("missing") << QByteArray() << "route.json» n'existe pas.";
    }
    void a_bad_setup_is_said_and_the_old_card_kept() {
        QFETCH(QByteArray, content);
        QFETCH(QString, wanted);
        // Empty content stands for a missing file: init has already written a valid setup, which
        // has to go.
        if (content.isEmpty()) {
            QCOMPARE(::unlink(setup_.c_str()), 0);
        } else {
            QVERIFY(WriteBytes(setup_, content.toStdString()));
        }
        const std::string pdf = folder_->Path("carte.pdf");
        QVERIFY(WriteBytes(pdf, kOldPdf));
        QCOMPARE(Run(pdf, setup_), 1);
        ExpectOneLineSaying(wanted);
        QCOMPARE(ReadBytes(pdf), std::optional<std::string>(kOldPdf));
    }

    void a_target_that_cannot_be_written_is_said_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("no such folder") << "absent/carte.pdf"
                                        << "Impossible d'exporter";
        QTest::newRow("a folder") << "dossier"
                                  << "dossier»";
        QTest::newRow("a read-only disk") << "read-only"
                                          << "lecture seule";
        QTest::newRow("a full disk") << "full"
                                     << "plein";
    }
    void a_target_that_cannot_be_written_is_said() {
        QFETCH(QString, target);
        QFETCH(QString, wanted);
        // Declared out here so that the disk, made for two of the rows only, lasts until the old
        // card is read back at the end.
        std::optional<fileio::testing::SmallDisk> disk;
        std::string pdf = folder_->Path(target.toStdString());
        if (target == u"read-only" || target == u"full") {
            disk.emplace(64 * 1024);
            if (!disk->Mounted()) {
                QSKIP(disk->WhyNot().c_str());
            }
            pdf = disk->Path("carte.pdf");
            // The old card has to be written before the disk is filled or made read-only, as it
            // could not be afterwards.
            QVERIFY(WriteBytes(pdf, kOldPdf));
            QVERIFY(target == u"full" ? disk->Fill() : disk->MakeReadOnly());
        } else if (target == u"dossier") {
            QCOMPARE(::mkdir(pdf.c_str(), 0700), 0);
        }
        QCOMPARE(Run(pdf, setup_), 1);
        ExpectOneLineSaying(wanted);
        // The other two rows put no older card at the target, so there is nothing to compare.
        if (disk) {
            QCOMPARE(ReadBytes(pdf), std::optional<std::string>(kOldPdf));
        }
    }
};

QTEST_MAIN(CardCommandTest)
#include "card_command_test.moc"
