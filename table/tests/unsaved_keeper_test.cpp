// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's end and a crash, sent to this very process, keep the window's
// unsaved setup and its file in the recovery folder: never through a link
// planted there, never in a folder open to others, nor in one that is not the
// user's.
#include "table/recovery_files.h"
#include "table/table_window.h"
#include "table/unsaved_copy.h"
#include "table/unsaved_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kFile = "/velos/route.json";
const QByteArray kUntouched = "untouched";

gearing::Setup Mountain() {
    gearing::Setup setup;
    setup.name = "Montagne";
    setup.chainrings = {32};
    return setup;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t ModeOf(const QString& path) {
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class UnsavedKeeperTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir state_;
    std::unique_ptr<table::TableWindow> window_;
    QString path_; // the recovery file this process writes

    QString Folder() const { return state_.filePath(QStringLiteral("developpements-table")); }

    // The session's end as the message loop takes it, or a crash of a child
    // of this process, with everything prepared as it was at the fork.
    void End(int signal) {
        if (signal == SIGABRT) {
            const pid_t child = fork();
            if (child == 0) {
                const rlimit none = {0, 0};
                setrlimit(RLIMIT_CORE, &none);
                std::abort();
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT); // still a crash
            return;
        }
        QTimer stuck;
        connect(&stuck, &QTimer::timeout, &stuck, [] { QCoreApplication::exit(1); });
        stuck.start(20000);
        raise(signal);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(state_.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
        // A restored file goes among the recent ones: never the user's settings.
        qputenv("HOME", QFile::encodeName(state_.path()));
        QStandardPaths::setTestModeEnabled(true);
        window_ = std::make_unique<table::TableWindow>();
        path_ = table::NewRecoveryPath();
        table::KeepUnsavedSetup(*window_, path_);
    }

    void init() {
        QDir(Folder()).removeRecursively();
        QFile::remove(Folder()); // a link left in its place
    }

    void signals_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGABRT") << int(SIGABRT);
    }

    // Links at both names the file is written under, in a folder anyone may
    // write to: the files they point to stay, the setup is kept, the folder
    // becomes the user's alone.
    void a_link_planted_in_the_folder_is_replaced_not_followed_data() { signals_data(); }

    void a_link_planted_in_the_folder_is_replaced_not_followed() {
        QFETCH(int, signal);
        QVERIFY(QDir().mkpath(Folder()));
        QVERIFY(chmod(QFile::encodeName(Folder()).constData(), 0777) == 0);
        const QString target = state_.filePath(QStringLiteral("target"));
        const QString partTarget = state_.filePath(QStringLiteral("part-target"));
        QVERIFY(WriteFile(target, kUntouched) && WriteFile(partTarget, kUntouched));
        QVERIFY(QFile::link(target, path_));
        QVERIFY(QFile::link(partTarget, path_ + QStringLiteral(".part")));

        window_->RestoreUnsaved(Mountain(), kFile);
        End(signal);

        QCOMPARE(ReadFile(target), kUntouched);
        QCOMPARE(ReadFile(partTarget), kUntouched);
        QVERIFY(!QFileInfo(path_).isSymLink());
        const auto kept = table::ReadUnsavedCopy(ReadFile(path_).toStdString());
        QVERIFY(kept);
        QCOMPARE(*kept, (table::UnsavedCopy{Mountain(), kFile}));
        QVERIFY(!QFileInfo::exists(path_ + QStringLiteral(".part")));
        QCOMPARE(ModeOf(Folder()), mode_t(0700));
    }

    // Nothing is written where another user could read it or choose where it goes.
    void a_folder_not_the_users_own_keeps_nothing_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("link");
        QTest::newRow("another user's, SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("another user's, SIGABRT") << int(SIGABRT) << false;
        QTest::newRow("a link, SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("a link, SIGABRT") << int(SIGABRT) << true;
    }

    void a_folder_not_the_users_own_keeps_nothing() {
        QFETCH(int, signal);
        QFETCH(bool, link);
        const QString elsewhere = state_.filePath(QStringLiteral("elsewhere"));
        QDir(elsewhere).removeRecursively();
        const QString looked = link ? elsewhere : Folder();
        QVERIFY(QDir().mkpath(looked));
        QVERIFY(chmod(QFile::encodeName(looked).constData(), 0777) == 0);
        if (link) {
            QVERIFY(QFile::link(elsewhere, Folder()));
        } else {
            if (geteuid() != 0) {
                QSKIP("only root can give a folder to another user");
            }
            QVERIFY(chown(QFile::encodeName(Folder()).constData(), 65534, 65534) == 0);
        }

        window_->RestoreUnsaved(Mountain(), kFile);
        End(signal);

        QCOMPARE(QDir(looked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
        QCOMPARE(ModeOf(looked), mode_t(0777)); // not the user's to change
    }
};

QTEST_MAIN(UnsavedKeeperTest)
#include "unsaved_keeper_test.moc"
