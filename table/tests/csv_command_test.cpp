// `developpements-table --csv FILE` as the command line runs it: no
// application object, the path as the system's bytes.
#include "drivetrain/csv_export.h"
#include "drivetrain/gear_table.h"
#include "drivetrain/setup_file.h"
#include "fileio/tests/scratch.h"
#include "table/app/csv_command.h"

#include <QTest>
#include <sstream>
#include <sys/stat.h>

namespace {

using fileio::testing::WriteBytes;

std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

} // namespace

class CsvCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<fileio::testing::ScratchFolder> folder_;
    std::ostringstream out_, err_;

    int Run(const std::string& path) {
        out_.str("");
        err_.str("");
        return table::RunCsvCommand(path, out_, err_);
    }

private Q_SLOTS:
    void init() { folder_ = std::make_unique<fileio::testing::ScratchFolder>(); }

    void writes_the_table_of_the_file_even_under_a_name_that_is_not_text() {
        drivetrain::Setup setup;
        setup.chainrings = {34, 50};
        const std::string path = folder_->Path("bad\xffname.json");
        QVERIFY(WriteBytes(path, Bytes(drivetrain::WriteSetup(setup))));
        QCOMPARE(Run(path), 0);
        QCOMPARE(QByteArray::fromStdString(out_.str()),
                 drivetrain::CsvText(drivetrain::ComputeGearTable(setup)));
        QVERIFY(err_.str().empty());
    }

    void errors_go_to_standard_error_only_in_french_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("bad JSON") << QByteArray("bad.json") << "bad.json» : erreur JSON ligne 1";
        QTest::newRow("missing, not text")
            << QByteArray("absent\xff.json") << "absent\uFFFD.json» n'existe pas.";
        QTest::newRow("FIFO with no writer")
            << QByteArray("fifo") << "fifo» : ce n'est pas un fichier ordinaire";
        QTest::newRow("folder") << QByteArray("folder") << "folder» est un dossier";
        QTest::newRow("failed read")
            << QByteArray("/proc/self/mem")
            << "Impossible de lire «/proc/self/mem» : la lecture a échoué (erreur d'entrée-sortie";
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
        const std::string path = name.startsWith('/') ? Bytes(name) : folder_->Path(Bytes(name));
        QCOMPARE(Run(path), 1);
        QVERIFY(out_.str().empty());
        const QString said = QString::fromStdString(err_.str());
        QVERIFY2(said.contains(wanted), qPrintable(said));
        QVERIFY2(said.endsWith('\n') && said.count('\n') == 1, qPrintable(said)); // one line
    }

    void the_command_line() {
        const std::string path = folder_->Path("road.json");
        QVERIFY(WriteBytes(path, Bytes(drivetrain::WriteSetup(drivetrain::Setup()))));
        std::string program = "developpements-table", csv = "--csv", file = path, extra = "x";
        {
            char* argv[] = {program.data(), csv.data(), file.data()};
            QCOMPARE(table::RunCsvCommandLine(3, argv, out_, err_), 0);
            QVERIFY(out_.str().rfind("chainring,cog,", 0) == 0);
        }
        {
            char* argv[] = {program.data(), file.data()};
            QCOMPARE(table::RunCsvCommandLine(2, argv, out_, err_), std::nullopt);
            char* bare[] = {program.data()};
            QCOMPARE(table::RunCsvCommandLine(1, bare, out_, err_), std::nullopt);
        }
        out_.str("");
        for (int argc : {2, 4}) {
            char* argv[] = {program.data(), csv.data(), file.data(), extra.data()};
            const std::optional<int> status = table::RunCsvCommandLine(argc, argv, out_, err_);
            QVERIFY(status.has_value());
            QCOMPARE(*status, 2);
        }
        QVERIFY(out_.str().empty());
        QVERIFY(err_.str().find("Usage : developpements-table --csv FICHIER") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(CsvCommandTest)
#include "csv_command_test.moc"
