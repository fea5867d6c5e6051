// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// developpements-table run as a process: its options, its mistakes, and a
// CSV that stays byte for byte the same whatever the locale.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The usual setup of these tests: two rings, eight cogs and no hub.
const QByteArray kSetup = R"({"format": "developpements-table", "version": 1,
  "chainrings": [50, 34], "cassette": [11, 13, 15, 17, 19, 21, 24, 28],
  "wheel": {"tyre": "28-622"}, "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100]}
)";

// Differs from kSetup in rings, cogs and tyre, so a table computed from the wrong one of the two
// files shows in the output.
const QByteArray kTownSetup = R"({"format": "developpements-table", "version": 1,
  "chainrings": [42], "cassette": [16, 18, 20],
  "wheel": {"tyre": "37-622"}, "crankLength": 170, "cadence": 80, "cadenceBand": [70, 90]}
)";

// What one run left behind. The status stays at -1 unless the program ended by itself, so a crash,
// a timeout or a failed start cannot pass for one of the expected codes 0, 1 and 2.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// Run with no display at all when asked: no X, no Wayland, no Qt platform named.
enum class Display { AsTheTestHas, None };

// Runs a program to its end in a controlled environment and collects what it printed. The other
// helpers go through here, so that the locale and display variables are treated alike in each run.
Run Execute(const QString& program, const QStringList& arguments, const QString& lang,
            Display display) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These take precedence over LANG, so one left from the caller's session would override the
    // language the test asks for.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QLatin1String(name));
    }
    if (display == Display::None) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
    }
    environment.insert(QStringLiteral("LANG"), lang);
    // Qt warns on standard error without one; the program's own lines are what is checked.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // Also false when the program could not be started. The run then goes back with status -1 and
    // empty output, which fails the caller's first check on the status.
    if (!process.waitForFinished(30000)) {
        process.kill();
        return run;
    }
    // The exit code means nothing after a crash, so it is used only when the process ended
    // normally.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output stays as bytes, because the CSV is compared byte for byte. The messages are
    // decoded, because they are searched for accented text.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// TABLE_PROGRAM is the program's path, set by the build. By default the run has a UTF-8 locale
// with no country and whatever display the test itself has.
Run Program(const QStringList& arguments, const QString& lang = QStringLiteral("C.UTF-8"),
            Display display = Display::AsTheTestHas) {
    return Execute(QStringLiteral(TABLE_PROGRAM), arguments, lang, display);
}

// The same with arguments that need not be text, which QProcess cannot pass:
// each is written with printf's escapes, «\0377» for the byte 0xFF, and the
// shell hands the program the bytes.
Run ProgramOfBytes(const QStringList& escaped) {
    // The first argument is the program. The list of "for a" is expanded once, before the loop
    // changes the arguments: each turn appends the decoded form of one and drops the first, so
    // after the last turn all are decoded and in their old order. With --csv and \0376.json, one
    // turn gives \0376.json --csv, and the next gives --csv and the name with the byte 0xFE. Then
    // exec puts the program in the shell's place, so the status read is the program's own.
    const QString script = QStringLiteral(
        R"sh(p=$1; shift; for a; do set -- "$@" "$(printf %b "$a")"; shift; done; exec "$p" "$@")sh");
    // After -c and the script, "sh" becomes $0 and the program's path $1, which is the one the
    // script takes off first.
    return Execute(QStringLiteral("/bin/sh"),
                   QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"),
                               QStringLiteral(TABLE_PROGRAM)} +
                       escaped,
                   QStringLiteral("C.UTF-8"), Display::None);
}

// A scratch folder that may hold names that are not text, which QTemporaryDir
// cannot remove: std::filesystem takes the bytes as they are.
class ByteFolder {
public:
    // Automatic removal is off because the destructor below does that work on the bytes.
    ByteFolder() { dir_.setAutoRemove(false); }
    ~ByteFolder() {
        // With an error code given, remove_all reports a failure there and does not throw, which a
        // destructor must not let happen.
        std::error_code ignored;
        std::filesystem::remove_all(Bytes(), ignored);
    }
    // Each object removes its folder when it dies, so a copy would take the folder away from the
    // other.
    ByteFolder(const ByteFolder&) = delete;
    ByteFolder& operator=(const ByteFolder&) = delete;
    QString path() const { return dir_.path(); }
    // The path in the system's encoding, to which a test can append raw bytes such as 0xFF that a
    // QString could not carry.
    std::string Bytes() const { return QFile::encodeName(dir_.path()).toStdString(); }

private:
    QTemporaryDir dir_;
};

// Files named by bytes, which need not be text either.
bool WriteFileBytes(const std::string& path, const QByteArray& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    // Closed before the check, because bytes still in the buffer are written only now and a full
    // disk would show only here.
    file.close();
    return file.good();
}

// A file that cannot be opened reads as empty, so a comparison with known contents fails and
// nothing is thrown.
QByteArray FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return QByteArray::fromStdString(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

// The names in a folder, as bytes.
std::set<std::string> Entries(const QString& folder) {
    // A set, so that a comparison does not depend on the order in which the folder lists its
    // files. Hidden files are listed too, which lets a forgotten temporary file show.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace

// Each test writes its files into a scratch folder of its own, runs the program on them and checks
// the status with the two outputs. The statuses expected are 0 for work done, 1 for a file or an
// output that failed, and 2 for a command line that is refused.
class TableCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_csv_is_the_same_bytes_in_every_locale() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("route.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kSetup), kSetup.size());
        // Closed here so that the bytes are on disk before another process reads them.
        file.close();

        // The run under the C locale is the reference for the others.
        const Run plain = Program({QStringLiteral("--csv"), path}, QStringLiteral("C"));
        QCOMPARE(plain.status, 0);
        QVERIFY(plain.out.startsWith("chainring,cog,development_m,"));
        // 50 × 2130 mm ÷ 11, with a point whatever the language.
        QVERIFY2(plain.out.contains("\n50,11,9.68,"), plain.out.constData());
        // LOCPATH is where the C library looks for compiled locales. A locale missing from that
        // folder is passed over with a warning, because the program could not load it and the
        // comparison would prove nothing.
        const QString localeFolder = qEnvironmentVariable("LOCPATH");
        for (const char* lang : {"en_US.UTF-8", "fr_FR.UTF-8"}) {
            if (!QFile::exists(localeFolder + u'/' + QLatin1String(lang))) {
                qWarning("no %s locale compiled; not run under it", lang);
                continue;
            }
            const Run run = Program({QStringLiteral("--csv"), path}, QLatin1String(lang));
            QCOMPARE(run.status, 0);
            QCOMPARE(run.out, plain.out);
        }
    }

    // Printing needs no display, whichever way the option is spelt.
    void what_only_prints_needs_no_display_data() {
        // In the options, "@" stands for the setup's path, which is known only once the test has
        // made its folder.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("--csv FILE") << QStringList{"--csv", "@"} << QByteArray("chainring,cog,");
        QTest::newRow("--csv=FILE") << QStringList{"--csv=@"} << QByteArray("chainring,cog,");
        QTest::newRow("--compare A B")
            << QStringList{"--compare", "@", "@"} << QByteArray("chainring,cog,hub_gear,");
        QTest::newRow("--compare=A B")
            << QStringList{"--compare=@", "@"} << QByteArray("chainring,cog,hub_gear,");
    }

    void what_only_prints_needs_no_display() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, header);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("route.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kSetup), kSetup.size());
        file.close();
        // Replaces inside each string too, so "--csv=@" becomes one argument with the path after
        // the equals sign.
        options.replaceInStrings(QStringLiteral("@"), path);
        // The default platform variable is removed as well, so the program gets no hint of an
        // offscreen platform to fall back on.
        const Run run = Program(options, QStringLiteral("C.UTF-8"), Display::None);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(run.out.startsWith(header), run.out.constData());
    }

    void the_card_is_written_without_any_display() {
        QTemporaryDir dir;
        const QString setup = dir.filePath(QStringLiteral("route.json"));
        QFile file(setup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kSetup), kSetup.size());
        file.close();
        const QString pdf = dir.filePath(QStringLiteral("carte.pdf"));
        const Run run = Program({QStringLiteral("--card"), pdf, setup},
                                QStringLiteral("fr_FR.UTF-8"), Display::None);
        QCOMPARE(run.status, 0);
        // Any warning would show here, Qt's included, which is why Execute gives the run a runtime
        // folder.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A PDF file starts with these bytes. The rest of the card is not examined here.
        QVERIFY(written.readAll().startsWith("%PDF-"));

        // A setup that cannot be read: one line, a failure, the card kept.
        const QString broken = dir.filePath(QStringLiteral("cassé.json"));
        QFile bad(broken);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        QVERIFY(bad.write("{") == 1);
        bad.close();
        // The file is still open and was read to its end by the check above, so it is rewound
        // first. These are the card's bytes before the run that must leave them alone.
        const QByteArray before = [&] {
            written.seek(0);
            return written.readAll();
        }();
        const Run refused = Program({QStringLiteral("--card"), pdf, broken},
                                    QStringLiteral("fr_FR.UTF-8"), Display::None);
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err.count(u'\n'), 1);
        // The closing quotation mark right after the name shows that the accented name came
        // through whole and in French quotation marks.
        QVERIFY2(refused.err.contains(QStringLiteral("cassé.json»")), qPrintable(refused.err));
        // Opened anew by name: had the program put another file in its place, the old handle would
        // still read the former one and hide the change.
        written.close();
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), before);
    }

    // Every name is kept as the system's bytes, in both spellings of an
    // option: two names that are not UTF-8, which decode alike, stay two
    // files. The same setups under plain names give the expected bytes.
    void names_that_are_not_text_are_the_files_they_name_data() {
        // The escaped arguments go through the shell, the plain ones straight to the program. In
        // C++ the text "\\0377" is the five characters \0377, which printf turns into one byte.
        QTest::addColumn<QStringList>("escaped");
        QTest::addColumn<QStringList>("plain");
        QTest::newRow("--compare A B") << QStringList{"--compare", "@/\\0377.json", "@/\\0376.json"}
                                       << QStringList{"--compare", "@/road.json", "@/hub.json"};
        QTest::newRow("--compare=A B") << QStringList{"--compare=@/\\0377.json", "@/\\0376.json"}
                                       << QStringList{"--compare", "@/road.json", "@/hub.json"};
        QTest::newRow("--compare A -- B")
            << QStringList{"--compare", "@/\\0377.json", "--", "@/\\0376.json"}
            << QStringList{"--compare", "@/road.json", "@/hub.json"};
        QTest::newRow("--csv FILE")
            << QStringList{"--csv", "@/\\0376.json"} << QStringList{"--csv", "@/hub.json"};
        QTest::newRow("--csv=FILE")
            << QStringList{"--csv=@/\\0376.json"} << QStringList{"--csv", "@/hub.json"};
    }
    void names_that_are_not_text_are_the_files_they_name() {
        QFETCH(QStringList, escaped);
        QFETCH(QStringList, plain);
        const ByteFolder dir;
        const std::string folder = dir.Bytes();
        QVERIFY(WriteFileBytes(folder + "/road.json", kSetup));
        QVERIFY(WriteFileBytes(folder + "/hub.json", kTownSetup));
        // The bytes 0xFF and 0xFE are valid nowhere in UTF-8, so both names decode to the same
        // replacement character. Their contents differ, so a program that went through text would
        // miss the files or mix them up, and the output would not match. The escape \xff ends at
        // the dot, which is not a hexadecimal digit.
        QVERIFY(WriteFileBytes(folder + "/\xff.json", kSetup));
        QVERIFY(WriteFileBytes(folder + "/\xfe.json", kTownSetup));
        escaped.replaceInStrings(QStringLiteral("@"), dir.path());
        plain.replaceInStrings(QStringLiteral("@"), dir.path());
        // Run with the plain names first, so that the expected bytes come from the program itself
        // and need not be written out here.
        const Run expected = Program(plain);
        QCOMPARE(expected.status, 0);
        const Run run = ProgramOfBytes(escaped);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(run.out, expected.out);
    }

    void a_card_named_by_bytes_is_written_under_those_bytes_data() {
        QTest::addColumn<QStringList>("escaped");
        QTest::newRow("--card OUT FILE")
            << QStringList{"--card", "@/carte\\0377.pdf", "@/road.json"};
        QTest::newRow("--card=OUT FILE") << QStringList{"--card=@/carte\\0377.pdf", "@/road.json"};
    }
    void a_card_named_by_bytes_is_written_under_those_bytes() {
        QFETCH(QStringList, escaped);
        const ByteFolder dir;
        const std::string folder = dir.Bytes();
        QVERIFY(WriteFileBytes(folder + "/road.json", kSetup));
        escaped.replaceInStrings(QStringLiteral("@"), dir.path());
        const Run run = ProgramOfBytes(escaped);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Exactly these two names: a card written under a decoded name, or a temporary file left
        // beside it, would make a third.
        QCOMPARE(Entries(dir.path()), (std::set<std::string>{"carte\xff.pdf", "road.json"}));
        QVERIFY(FileBytes(folder + "/carte\xff.pdf").startsWith("%PDF-"));
    }

    // However the card's name leads to the setup, the setup stays and
    // nothing is written: one line that says so, and a failure.
    void a_card_over_its_own_setup_is_refused_data() {
        // Each row gives the language, the name by which the card is asked for, and the words the
        // refusal must hold.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("said");
        const QString french = QStringLiteral("c'est le fichier de réglages de la carte");
        QTest::newRow("the same name") << "fr"
                                       << "setup.json" << french;
        QTest::newRow("another spelling") << "fr"
                                          << "./sub/../setup.json" << french;
        QTest::newRow("a hard link") << "fr"
                                     << "hard.json" << french;
        QTest::newRow("a symbolic link") << "fr"
                                         << "soft.json" << french;
        QTest::newRow("in English")
            << "en"
            << "setup.json" << QStringLiteral("it is the card's setup file");
    }
    void a_card_over_its_own_setup_is_refused() {
        QFETCH(QString, lang);
        QFETCH(QString, card);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        QVERIFY(WriteFileBytes(folder + "/setup.json", kSetup));
        // The spelling "./sub/../setup.json" leads to the setup only if "sub" exists, because the
        // system walks through the folder before it goes back up.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // A hard link is a second name for the same file, and nothing in its path tells so.
        // Writing through it would change the setup.
        QCOMPARE(::link((folder + "/setup.json").c_str(), (folder + "/hard.json").c_str()), 0);
        // The link's target is relative, so it is resolved from the link's own folder.
        QCOMPARE(::symlink("setup.json", (folder + "/soft.json").c_str()), 0);
        // Listed after the links are made, so that the comparison at the end sees only what the
        // program did.
        const std::set<std::string> before = Entries(dir.path());
        // filePath joins the name without tidying it, so the roundabout spelling reaches the
        // program as written.
        const Run run = Program({QStringLiteral("--lang"), lang, QStringLiteral("--card"),
                                 dir.filePath(card), dir.filePath(QStringLiteral("setup.json"))},
                                QStringLiteral("C.UTF-8"), Display::None);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // Both checks are needed: the setup's bytes show that it was not written over, and the
        // folder's list shows that no file was added and none was taken away.
        QCOMPARE(FileBytes(folder + "/setup.json"), kSetup);
        QCOMPARE(Entries(dir.path()), before);
    }

    void help_and_version_print_and_end_in_the_language_asked_data() {
        // The rows set the system's language against --lang, placed before or after --help, and
        // the option must win in either place.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("printed");
        QTest::newRow("help, system in French") << QStringList{"--help"} << "fr_FR.UTF-8"
                                                << "tous les braquets d'un vélo";
        QTest::newRow("help, system in English") << QStringList{"--help"} << "C.UTF-8"
                                                 << "every gear of a bicycle";
        QTest::newRow("help, English asked")
            << QStringList{"--lang", "en", "--help"} << "fr_FR.UTF-8"
            << "every gear of a bicycle";
        QTest::newRow("help, French asked") << QStringList{"--help", "--lang=fr"} << "C.UTF-8"
                                            << "--csv <FICHIER>";
        QTest::newRow("help names the card") << QStringList{"--help", "--lang=en"} << "C.UTF-8"
                                             << "--card <PDF>";
        QTest::newRow("version") << QStringList{"--version"} << "C.UTF-8"
                                 << "developpements-table 1.0.0";
    }
    void help_and_version_print_and_end_in_the_language_asked() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, printed);
        const Run run = Program(arguments, lang);
        QCOMPARE(run.status, 0);
        QVERIFY2(QString::fromUtf8(run.out).contains(printed), run.out.constData());
    }

    // The file's name, its quotation marks and the colon after it are the
    // language's, as the reason is.
    void a_refused_file_is_worded_whole_in_the_language_asked_data() {
        // The third column is the other language's opening quotation mark, whose presence would
        // mean a line made of two languages.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("foreign");
        QTest::newRow("French") << QStringList{"--lang", "fr"}
                                << QStringLiteral("/cassé.json» : erreur JSON ligne 1") << "“";
        QTest::newRow("English") << QStringList{"--lang", "en"}
                                 << QStringLiteral("/cassé.json”: JSON error at line 1") << "«";
    }
    void a_refused_file_is_worded_whole_in_the_language_asked() {
        QFETCH(QStringList, options);
        QFETCH(QString, said);
        QFETCH(QString, foreign);
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("cassé.json"));
        QFile bad(broken);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        QVERIFY(bad.write("{") == 1);
        bad.close();
        // The system's locale names neither language, and --lang decides.
        const Run run = Program(options + QStringList{QStringLiteral("--csv"), broken},
                                QStringLiteral("C.UTF-8"), Display::None);
        QCOMPARE(run.status, 1);
        // The failure must leave nothing on standard output, where a caller could take it for the
        // start of a table.
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY2(!run.err.contains(foreign), qPrintable(run.err));
    }

    // A CSV that cannot go out is a failure, said in the language asked.
    void a_full_standard_output_is_a_failure_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("said");
        QTest::newRow("French") << "fr"
                                << "Impossible d'écrire le tableau sur la sortie standard.\n";
        QTest::newRow("English") << "en"
                                 << "Cannot write the table to standard output.\n";
    }
    void a_full_standard_output_is_a_failure() {
        QFETCH(QString, lang);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString setup = dir.filePath(QStringLiteral("route.json"));
        QFile file(setup);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kSetup) == kSetup.size());
        file.close();
        // Started directly and not through Execute, which reads standard output through a pipe,
        // whereas here it must go to a device.
        QProcess process;
        // On Linux, writes to /dev/full fail as on a full disk. A table this short can fit in a
        // stream's buffer, so the error may come only when that is flushed, after the last row.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(TABLE_PROGRAM),
                      {QStringLiteral("--lang"), lang, QStringLiteral("--csv"), setup});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // The whole of standard error is compared, line end included, so a second message would
        // fail the test.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), said);
    }

    void a_wrong_command_line_is_refused_in_one_line_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown option") << QStringList{"--csv", "a.json", "--table"} << "table";
        // The language is refused even though --version could be answered without it.
        QTest::newRow("language not spoken, asking the version")
            << QStringList{"--lang", "de", "--version"} << "« de »";
        // With the offscreen platform these rows need no screen, however far the program gets
        // before it refuses.
        QTest::newRow("language not spoken")
            << QStringList{"-platform", "offscreen", "--lang", "de"} << "« de »";
        QTest::newRow("two files")
            << QStringList{"-platform", "offscreen", "--lang", "fr", "a.json", "b.json"}
            << "un seul fichier";
        QTest::newRow("csv and a file") << QStringList{"--csv", "a.json", "b.json"} << "";
        QTest::newRow("csv without its file") << QStringList{"--csv"} << "";
        QTest::newRow("csv of an empty name") << QStringList{"--csv="} << "--csv";
        QTest::newRow("card of an empty name") << QStringList{"--card=", "a.json"} << "--card";
        QTest::newRow("card without its setup") << QStringList{"--card", "a.pdf"} << "--card";
        QTest::newRow("card of two setups")
            << QStringList{"--card", "a.pdf", "a.json", "b.json"} << "un seul fichier";
        QTest::newRow("card and csv") << QStringList{"--card=a.pdf", "--csv", "a.json"} << "--card";
        // Qt's own options go to Qt, not to the program's refusal.
        QTest::newRow("Qt's options accepted")
            << QStringList{"-platform", "offscreen", "-style", "Fusion",
                           "-session",  "s1",        "--lang", "xx"}
            << "« xx »";
    }
    // In the row with Qt's options, the complaint must be about the language xx, the last
    // argument: that shows the options before it were accepted. The rows run in a French locale,
    // hence the French quotation marks around the refused value.
    void a_wrong_command_line_is_refused_in_one_line() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Run run = Program(arguments, QStringLiteral("fr_FR.UTF-8"));
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count(u'\n'), 1);
        // The line starts with the program's name, so that a user can tell who speaks when several
        // commands share a terminal.
        QVERIFY2(run.err.startsWith(QStringLiteral("developpements-table")), qPrintable(run.err));
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }
};

// No window is opened by the test itself, so it runs on a core application and needs no display of
// its own.
QTEST_GUILESS_MAIN(TableCommandLineTest)
#include "table_command_line_test.moc"
