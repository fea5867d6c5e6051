// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table program's reading and writing of setup files: the core's reader
// and writer on whole files, every failure one line in the user's words.
#include "fileio/tests/scratch.h"
#include "gearing/setup_file.h"
#include "table/setup_reading.h"
#include "table/setup_writing.h"

#include <QTest>

using fileio::testing::ReadBytes;
using fileio::testing::WriteBytes;

// Each test works in a scratch folder of its own and goes through the functions that return either
// a result or an error text. The error is read only after a failure, which is why the messages
// below test the result first.
class SetupFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_setup_written_reads_back_the_same_under_any_name() {
        const fileio::testing::ScratchFolder folder;
        gearing::Setup setup;
        setup.name = "Piste d'été";
        setup.chainrings = {48};
        setup.cassette = {15};
        setup.wheel = gearing::Wheel::FromCircumference(2096);
        setup.crankTenthsMm = 1675;
        // The byte ff occurs in no UTF-8 text, so this name holds only if the path stays bytes all
        // the way.
        const std::string path = folder.Path("piste\xff.json");
        const auto written = table::WriteSetupFile(path, setup);
        QVERIFY2(written, qPrintable(written ? QString() : written.error()));
        // The file must hold the core writer's bytes and nothing more.
        QCOMPARE(*ReadBytes(path), gearing::WriteSetup(setup));
        const auto read = table::ReadSetupFile(path);
        QVERIFY2(read, qPrintable(read ? QString() : read.error()));
        QVERIFY(*read == setup);
    }

    void a_refused_write_leaves_the_old_file_and_says_why() {
        const fileio::testing::ScratchFolder folder;
        const std::string path = folder.Path("kept.json");
        const std::string old = gearing::WriteSetup(gearing::Setup());
        QVERIFY(WriteBytes(path, old));
        gearing::Setup unsound;
        // A cadence the writer refuses, so the failure comes from the setup and not from the disk.
        unsound.cadence = 500;
        const auto refused = table::WriteSetupFile(path, unsound);
        QVERIFY(!refused);
        QVERIFY2(refused.error().startsWith("Impossible d'enregistrer «") &&
                     refused.error().contains("500 tr/min"),
                 qPrintable(refused.error()));
        // Byte for byte the old setup: a refusal must not empty or cut the file already there.
        QCOMPARE(*ReadBytes(path), old);

        // Here the setup is sound and only the folder is lacking.
        const auto noFolder = table::WriteSetupFile(folder.Path("absent/x.json"), gearing::Setup());
        QVERIFY(!noFolder);
        QVERIFY2(noFolder.error().contains("le dossier n'existe pas."),
                 qPrintable(noFolder.error()));
    }

    void a_file_that_gives_no_setup_is_named_with_its_reason_data() {
        QTest::addColumn<QByteArray>("bytes"); // nothing: no file at all
        QTest::addColumn<QString>("wanted");
        QTest::newRow("missing") << QByteArray() << "Le fichier «";
        QTest::newRow("syntax") << QByteArray("{\n  \"format\" \"x\"\n}")
                                << "x.json» : erreur JSON ligne 2, colonne 12";
        // Correct JSON throughout, refused for its cadence alone.
        QTest::newRow("unsound") << QByteArray(R"({"format": "developpements-table", "version": 1,
  "chainrings": [50, 34], "cassette": [11, 28], "wheel": {"tyre": "25-622"},
  "crankLength": 172.5, "cadence": 500, "cadenceBand": [80, 100]})")
                                 << "500 tr/min";
    }
    void a_file_that_gives_no_setup_is_named_with_its_reason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, wanted);
        const fileio::testing::ScratchFolder folder;
        const std::string path = folder.Path("x.json");
        // Empty bytes leave the file unwritten, which makes the "missing" row.
        if (!bytes.isEmpty()) {
            QVERIFY(WriteBytes(path, bytes.toStdString()));
        }
        const auto read = table::ReadSetupFile(path);
        QVERIFY(!read);
        QVERIFY2(read.error().contains(wanted), qPrintable(read.error()));
        QVERIFY(!read.error().contains(u'\n'));
    }
};

// These tests need no application object, as nothing here uses a window or an event loop.
QTEST_APPLESS_MAIN(SetupFilesTest)
#include "setup_files_test.moc"
