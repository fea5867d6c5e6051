// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table program as a process: how it ends when the session ends it or it
// crashes, what it keeps then and offers back at the next start, and how it
// starts without a display.
#include "testing/caught_signals.h"
#include "testing/unused_display.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// A start under a sanitizer on a loaded machine can take many seconds; a
// window that never comes still fails, only later.
constexpr int kWindowWaitMs = 60000;

// PROGRAM_PATH is set by the build.
const QString kProgram = QStringLiteral(PROGRAM_PATH);

// Its name, "Route", is the field the tests edit. Two rings and eleven cogs give 22 gears, which
// the CSV test counts on.
const QByteArray kRoute = R"({"format": "developpements-table", "version": 1, "name": "Route",
 "chainrings": [50, 34], "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
 "wheel": {"tyre": "25-622"}, "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100]})";

// Polls for up to ten seconds until the program has handlers for these seven signals, the
// session's three and four of crashes. A signal sent earlier would end the program by its default
// action, and the test would measure its own haste.
bool WaitUntilCaught(const QProcess& program) {
    return QTest::qWaitFor(
        [&] {
            return CatchesSignals(program.processId(),
                                  {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE});
        },
        10000);
}

// No core file from the crashes the tests cause.
void WithoutCore(QProcess& process) {
    // Runs in the child between fork and exec. The limit survives exec, so it holds for the
    // program and leaves the test's own limit as it is.
    process.setChildProcessModifier([] {
        const rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
}

// A folder that does not exist gives an empty list, so "nothing kept" holds whether or not the
// program created it.
QStringList KeptFiles(const QString& state) {
    return QDir(state + QStringLiteral("/developpements-table"))
        .entryList({QStringLiteral("unsaved-*.json")}, QDir::Files);
}

QByteArray BytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A setup file's JSON, or a kept file's after the lines that name it and its file.
QJsonObject JsonOf(const QString& path) {
    // A plain setup begins with its brace, so "\n{" is not found and -1 + 1 = 0 keeps the whole
    // text. In a kept file the search finds the end of the last header line, and the 1 added skips
    // that line end.
    const QByteArray bytes = BytesOf(path);
    return QJsonDocument::fromJson(bytes.mid(bytes.indexOf("\n{") + 1)).object();
}

// The lines a kept file must begin with. The final line end is part of them, so that a longer file
// name with the same beginning does not match.
QByteArray KeptFrom(const QString& file) {
    return "developpements-table unsaved\nfile " + QFile::encodeName(file) + '\n';
}

// A private X server for the tests that type into the window, driven with xdotool.
class Desktop {
public:
    // False when a tool is missing or the server does not answer in time, and the caller then
    // skips its test.
    bool Start() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            return false;
        }
        // With -displayfd 1, the server picks a free display number and writes it on standard
        // output once it is ready. The one line thus gives the number and the signal to go on, and
        // tests run side by side do not fight over a display.
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted() ||
            !QTest::qWaitFor([&] { return server_.canReadLine(); }, 10000)) {
            return false;
        }
        // The line "7" becomes the display ":7".
        display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
        return true;
    }
    // A test should declare its Desktop before the programs that use it: they are then destroyed
    // first, while their server still runs.
    ~Desktop() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    const QString& Display() const { return display_; }

    // xdotool's output, one line per window for a search.
    QStringList Xdo(const QStringList& arguments) const {
        // Only the output comes back, not the status. A search that finds nothing and a command
        // that fails both give an empty list.
        QProcess xdo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        xdo.setProcessEnvironment(environment);
        xdo.start(QStringLiteral("xdotool"), arguments);
        xdo.waitForFinished(20000);
        return QString::fromUtf8(xdo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The shown windows whose name matches.
    QStringList Windows(const QString& name) const {
        // The name is a regular expression, so callers anchor it with ^ and escape a literal star.
        return Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), name});
    }

    // Returns the first match, or an empty string once the wait is over. Callers must check for
    // that before they send keys.
    QString WaitForWindow(const QString& name) const {
        QString window;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QStringList found = Windows(name);
                window = found.isEmpty() ? QString() : found.front();
                return !window.isEmpty();
            },
            kWindowWaitMs);
        return shown ? window : QString();
    }

    // The keys go to whichever window has the focus, and no window manager runs on this server to
    // give it, so the focus is set first and --sync waits until it has moved.
    void Keys(const QString& window, const QStringList& keys) const {
        Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdo(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
    }

    // The 20 ms between characters leave the program time to take each one.
    void Type(const QString& window, const QString& text) const {
        Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

private:
    QProcess server_;
    QString display_;
};

// Why a window did not come, for the failure's message: whether the program
// still runs, how it ended, what it said and which windows there were.
QByteArray NoWindow(QProcess& program, const Desktop& desktop) {
    QString why = QStringLiteral("no window; ");
    if (program.state() == QProcess::NotRunning) {
        why += QStringLiteral("the program ended, status %1, code %2")
                   .arg(program.exitStatus())
                   .arg(program.exitCode());
    } else {
        why += QStringLiteral("the program still runs");
    }
    // The pattern "." matches windows with a name of at least one character. Ten are enough for a
    // message, and each name costs one more run of xdotool.
    QStringList names;
    for (const QString& found :
         desktop.Xdo({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")})
             .mid(0, 10)) {
        names += desktop.Xdo({QStringLiteral("getwindowname"), found}).join(QString());
    }
    why += QStringLiteral("; windows: «") + names.join(QStringLiteral("», «")) +
           QStringLiteral("»; standard error: ") +
           QString::fromLocal8Bit(program.readAllStandardError().right(2000));
    return why.toLocal8Bit();
}

} // namespace

// Each test starts the real program with a state folder of its own, acts on it from outside by
// signals, keys or limits, and judges it by its exit and by the files left behind.
class TableProcessTest : public QObject {
    Q_OBJECT

private:
    // State and settings go into the test's folder, so a run neither finds the user's kept files
    // nor leaves any there. The offscreen platform is a default, which tests that need X or no
    // display at all replace or remove.
    QProcessEnvironment Environment(const QString& state) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), state + QStringLiteral("/config"));
        return environment;
    }

private Q_SLOTS:
    void ending_the_session_ends_the_program_with_0_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void ending_the_session_ends_the_program_with_0() {
        QFETCH(int, signal);
        const QTemporaryDir state;
        QProcess program;
        program.setProcessEnvironment(Environment(state.path()));
        program.start(kProgram, {});
        QVERIFY(program.waitForStarted());
        QVERIFY2(WaitUntilCaught(program), "the program does not catch the session's signals");
        QTest::qWait(100); // well into the message loop
        // Sent straight to the process, as the end of a session would. A normal exit below then
        // means that the program handled the signal and was not killed by it.
        kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(KeptFiles(state.path()), QStringList()); // nothing unsaved, nothing kept
    }

    void unsaved_changes_are_kept_and_restored_data() {
        // The second column tells whether the signal counts as a crash, after which the process
        // must still be seen to die of it.
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("crash");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGSEGV") << int(SIGSEGV) << true;
        QTest::newRow("SIGABRT") << int(SIGABRT) << true;
    }

    // Start, edit, end; start again, restore, end: the same setup both times.
    void unsaved_changes_are_kept_and_restored() {
        QFETCH(int, signal);
        QFETCH(bool, crash);
        Desktop desktop;
        if (!desktop.Start()) {
            QSKIP("needs Xvfb and xdotool");
        }
        const QTemporaryDir state;
        QProcessEnvironment environment = Environment(state.path());
        // Replaces the offscreen platform: xdotool can only reach windows on an X server.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), desktop.Display());
        const QString route = state.filePath(QStringLiteral("route.json"));
        {
            // The inner block closes the file, so that its bytes are on disk before the program
            // opens it.
            QFile file(route);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kRoute) == kRoute.size());
        }

        QProcess first;
        first.setProcessEnvironment(environment);
        WithoutCore(first);
        // The window titles awaited below are French, so the language is fixed here and not left
        // to the system.
        first.start(kProgram, {QStringLiteral("--lang"), QStringLiteral("fr"), route});
        QVERIFY(first.waitForStarted());
        const QString window = desktop.WaitForWindow(QStringLiteral("^route.json — "));
        if (window.isEmpty()) {
            QFAIL(NoWindow(first, desktop).constData());
        }
        // The window can be up before this is certain, and the signal sent later must find its
        // handlers in place.
        QVERIFY(WaitUntilCaught(first));
        // « Nom » has the focus at start.
        desktop.Keys(window, {QStringLiteral("ctrl+a")});
        desktop.Type(window, QStringLiteral("Montagne"));
        // Leaves the field, so that the edit is finished. The star awaited in the title is the
        // sign that the program counts the setup as changed.
        desktop.Keys(window, {QStringLiteral("Tab")});
        QVERIFY2(!desktop.WaitForWindow(QStringLiteral("^route.json\\* — ")).isEmpty(),
                 "the edit did not take");
        kill(static_cast<pid_t>(first.processId()), signal);
        QVERIFY(first.waitForFinished(10000));
        // Keeping the work must not hide a crash: the process still ends by the signal, and its
        // parent can see that.
        if (crash) {
            QCOMPARE(first.exitStatus(), QProcess::CrashExit); // the crash is still one
        } else {
            QCOMPARE(first.exitStatus(), QProcess::NormalExit);
            QCOMPARE(first.exitCode(), 0);
        }
        const QStringList kept = KeptFiles(state.path());
        QCOMPARE(kept.size(), 1);
        const QString keptPath = state.path() + QStringLiteral("/developpements-table/") + kept[0];
        // The expected setup is the file's own with only the name changed, so a field lost or
        // altered on the way fails the comparison. The order of the keys does not matter between
        // two JSON objects.
        QJsonObject expected = JsonOf(route);
        expected[QStringLiteral("name")] = QStringLiteral("Montagne");
        QVERIFY(BytesOf(keptPath).startsWith(KeptFrom(route)));
        QCOMPARE(JsonOf(keptPath), expected);

        QProcess second;
        second.setProcessEnvironment(environment);
        // Started without a file, so that whatever brings route.json back must come from the kept
        // file.
        second.start(kProgram, {QStringLiteral("--lang"), QStringLiteral("fr")});
        QVERIFY(second.waitForStarted());
        if (desktop.WaitForWindow(QStringLiteral("^Sans titre — ")).isEmpty()) {
            QFAIL(NoWindow(second, desktop).constData());
        }
        QString box;
        // The box and the main window both have "Table des" in their titles. The one without "Sans
        // titre" is the box, and it is looked for again and again because it may open after the
        // main window.
        const bool offered = QTest::qWaitFor(
            [&] {
                for (const QString& found : desktop.Windows(QStringLiteral("Table des"))) {
                    if (!desktop.Xdo({QStringLiteral("getwindowname"), found})
                             .join(QString())
                             .contains(QStringLiteral("Sans titre"))) {
                        box = found;
                    }
                }
                return !box.isEmpty();
            },
            kWindowWaitMs);
        QVERIFY2(offered, "no offer to restore");
        desktop.Keys(box, {QStringLiteral("Return")}); // « Restaurer », the default
        // The star is back with the file's name: the restored setup belongs to route.json but
        // still counts as unsaved.
        QVERIFY2(!desktop.WaitForWindow(QStringLiteral("^route.json\\* — ")).isEmpty(),
                 "nothing restored into its file");
        QVERIFY2(!QFile::exists(keptPath), "the kept file stays after the choice");
        QVERIFY(WaitUntilCaught(second));
        // Ended with the restored changes still unsaved, so they must be kept a second time, with
        // the same file and the same contents. One file is expected again, since the first was
        // removed at the choice.
        kill(static_cast<pid_t>(second.processId()), SIGTERM);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        const QStringList keptAgain = KeptFiles(state.path());
        QCOMPARE(keptAgain.size(), 1);
        const QString keptAgainPath =
            state.path() + QStringLiteral("/developpements-table/") + keptAgain[0];
        QVERIFY(BytesOf(keptAgainPath).startsWith(KeptFrom(route)));
        QCOMPARE(JsonOf(keptAgainPath), expected);
    }

    // A file refused at the start says so in a box opened from the message
    // loop, which the session's end then ends, box and all.
    void the_session_ends_the_program_over_a_refused_file() {
        const QTemporaryDir state;
        const QString broken = state.filePath(QStringLiteral("cassé.json"));
        {
            QFile file(broken);
            // A lone brace is not complete JSON, so the file is refused.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{") == 1);
        }
        QProcess program;
        program.setProcessEnvironment(Environment(state.path()));
        program.start(kProgram, {broken});
        QVERIFY(program.waitForStarted());
        QVERIFY2(WaitUntilCaught(program), "the program does not catch the session's signals");
        QTest::qWait(500); // the box is open by then
        kill(static_cast<pid_t>(program.processId()), SIGTERM);
        // The result is noted before the clean-up, because the kill below would also make the
        // program finish. Without that kill a program stuck in its box would have to be ended by
        // the destructor.
        const bool ended = program.waitForFinished(10000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, "the program outlived the session's end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void without_a_display_one_french_line_and_exit_1_data() {
        // Each row lists the variables to set, as NAME=value, after the display's own have been
        // removed.
        QTest::addColumn<QStringList>("variables");
        QTest::newRow("none") << QStringList();
        QTest::newRow("no server") << QStringList{QStringLiteral("DISPLAY=") + UnusedDisplay()};
        QTest::newRow("no Wayland socket")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                           QStringLiteral("WAYLAND_DISPLAY=nothing-here")};
        QTest::newRow("unknown platform")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=nonsense")};
    }

    void without_a_display_one_french_line_and_exit_1() {
        QFETCH(QStringList, variables);
        const QTemporaryDir state;
        QProcessEnvironment environment = Environment(state.path());
        // This also takes away the offscreen platform that Environment sets, with which the
        // program could start without a screen.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const QString& variable : variables) {
            // Cut at the first equals sign only: the second part runs to the end, so a value may
            // hold one too.
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        // Qt aborts when it can load no platform, so this start could leave a core file if the
        // program let it come to that.
        WithoutCore(program);
        program.start(kProgram, {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.endsWith(u'\n'), qPrintable(error));
        QVERIFY2(error.startsWith(QStringLiteral("developpements-table : ")) &&
                     error.contains(QStringLiteral("affichage")) &&
                     error.contains(QStringLiteral("la fenêtre ne peut pas s'ouvrir")),
                 qPrintable(error));
        // The message must repeat what was set, name and value, so that the user sees which
        // variable led nowhere.
        for (const QString& variable : variables) {
            QVERIFY2(error.contains(variable), qPrintable(error));
        }
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    void the_csv_needs_no_display() {
        const QTemporaryDir state;
        const QString route = state.filePath(QStringLiteral("route.json"));
        QFile file(route);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kRoute) == kRoute.size());
        file.close();
        QProcessEnvironment environment = Environment(state.path());
        // Removes the offscreen platform as well, so that success cannot come from it.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(kProgram, {QStringLiteral("--csv"), route});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        // 22 gears and a header are 23 lines.
        QVERIFY(program.readAllStandardOutput().count('\n') > 20); // 2 × 11 gears and a header
    }

    // Ended in the middle of writing a card over an older one: by the file
    // size limit's SIGXFSZ at its first write past 1 KiB, as by any signal.
    // The old card stays whole and no other file is left beside it.
    void a_card_cut_short_leaves_the_old_card_alone() {
        const QTemporaryDir state;
        // Apart from the state folder, so that the list taken at the end holds only the setup, the
        // card and whatever was wrongly left there.
        const QTemporaryDir work;
        const QString setup = work.filePath(QStringLiteral("route.json"));
        const QString card = work.filePath(QStringLiteral("carte.pdf"));
        {
            QFile file(setup);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kRoute) == kRoute.size());
        }
        QProcess first;
        first.setProcessEnvironment(Environment(state.path()));
        first.start(kProgram, {QStringLiteral("--card"), card, setup});
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QFile written(card);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray before = written.readAll();
        written.close();
        // Makes sure that the limit below bites: a card of 1 KiB or less could be written whole,
        // and the second run would succeed.
        QVERIFY(before.size() > 1024);

        QProcess cut;
        cut.setProcessEnvironment(Environment(state.path()));
        // A process has a single modifier, so the core limit is set again here and not through
        // WithoutCore. Only plain system calls are made, as fits the time between fork and exec.
        cut.setChildProcessModifier([] {
            const rlimit none = {0, 0};
            setrlimit(RLIMIT_CORE, &none);
            // The hard limit is lowered together with the soft one, so that the program cannot
            // raise it again.
            const rlimit small = {1024, 1024};
            setrlimit(RLIMIT_FSIZE, &small);
            // An ignored signal stays ignored across exec. Had the test inherited SIGXFSZ ignored,
            // the write would merely fail with an error and the program would not be cut short.
            signal(SIGXFSZ, SIG_DFL);
        });
        cut.start(kProgram, {QStringLiteral("--card"), card, setup});
        QVERIFY(cut.waitForFinished(30000));
        // Shows that the run was really cut. Without it the checks below could pass on a run that
        // never reached the limit.
        QCOMPARE(cut.exitStatus(), QProcess::CrashExit);
        // Hidden files are asked for too, since a temporary file may well have a name that begins
        // with a dot. The list comes sorted by name, hence the card first.
        QCOMPARE(
            QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("carte.pdf"), QStringLiteral("route.json")}));
        // Opened again by its name, to read what now stands there and not what stood there before
        // the second run.
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), before);
    }
};

QTEST_GUILESS_MAIN(TableProcessTest)
#include "table_process_test.moc"
