// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a process: how it ends when the session ends it, and how it
// starts without a display.
#include "testing/caught_signals.h"
#include "testing/unused_display.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

// Runs the built program as a child process and judges it from outside, by its exit status, its
// exit code and what it prints. Each test is a pair of slots: the one ending in _data fills a
// table of rows, and its partner runs once per row, fetching the columns by name. Each run starts
// from a copy of the caller's environment, adjusted before the start, so nothing carries over from
// one row to the next.
class ProcessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ending_the_session_ends_the_program_with_0_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void ending_the_session_ends_the_program_with_0() {
        QFETCH(int, signal);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PROGRAM_PATH), {});
        QVERIFY(program.waitForStarted());
        // A signal that arrives before its handler is in place would kill the process by default,
        // and the test would then report a crash instead of a clean end. Polling for all three
        // handlers rules that out.
        const bool ready = QTest::qWaitFor(
            [&] {
                return CatchesSignals(program.processId(), {SIGTERM, SIGHUP, SIGINT});
            },
            10000);
        QVERIFY2(ready, "the program does not catch the session's signals");
        QTest::qWait(100); // well into the message loop
        kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        // Death by a signal counts as CrashExit, so this separates a program that left its loop
        // and returned from one that was simply killed.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void without_a_display_one_french_line_and_exit_1_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("said"); // what the line must name
        QTest::newRow("none") << QStringList()
                              << QStringList{"aucun affichage", "DISPLAY", "WAYLAND_DISPLAY"};
        const QString noServer = QStringLiteral("DISPLAY=") + UnusedDisplay();
        QTest::newRow("no server")
            << QStringList{noServer} << QStringList{"impossible d'ouvrir", noServer};
        QTest::newRow("no Wayland socket")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=nothing-here"}
            << QStringList{"impossible d'ouvrir", "QT_QPA_PLATFORM=wayland",
                           "WAYLAND_DISPLAY=nothing-here"};
        QTest::newRow("unknown platform")
            << QStringList{"QT_QPA_PLATFORM=nonsense"}
            << QStringList{"impossible d'ouvrir", "QT_QPA_PLATFORM=nonsense"};
    }

    void without_a_display_one_french_line_and_exit_1() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, said);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this, a desktop's own display settings would leak into the child: it would open
        // its window and the wait for its end would run out. Only the row's variables remain.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        for (const QString& variable : variables) {
            // The name is the part before the first "=" and the value is everything after it, so
            // "QT_QPA_PLATFORM=wayland" sets QT_QPA_PLATFORM to "wayland".
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        }
        program.setProcessEnvironment(environment);
        // No core file should the program abort.
        program.setChildProcessModifier([] {
            // The modifier runs in the child between fork and exec: the limit carries over into
            // the program, while the test's own limit stays as it was.
            const rlimit none = {0, 0};
            setrlimit(RLIMIT_CORE, &none);
        });
        program.start(QStringLiteral(PROGRAM_PATH), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        // One newline in all, and that one at the end, means exactly one line: an extra message
        // printed by Qt would fail here.
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.endsWith(u'\n'), qPrintable(error));
        QVERIFY2(error.startsWith("developpements : ") &&
                     error.contains("la fenêtre ne peut pas s'ouvrir"),
                 qPrintable(error));
        for (const QString& words : said) {
            QVERIFY2(error.contains(words), qPrintable(error));
        }
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

// The guiless main creates no GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(ProcessTest)
#include "process_test.moc"
