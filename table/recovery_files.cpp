// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/recovery_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace table {

// Finds, prepares and lists the private folder where unsaved setups are kept. RecoveryFolder reads
// the environment at each call and the other functions build on it. NewRecoveryPath only composes
// a name, so MakeRecoveryFolder has to succeed before a file is written there. The names composed
// match the pattern that KeptRecoveries lists by.
QString RecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/developpements-table");
}

calc::Result<void, RecoveryFolderFault> MakeRecoveryFolder() {
    const QString folder = RecoveryFolder();
    const QByteArray path = QFile::encodeName(folder);
    // Only the parents go through mkpath; the last folder is made with 0700 at once, so that it is
    // never open to others, even briefly. EEXIST passes, since what stands there is checked below.
    if (!QDir().mkpath(QFileInfo(folder).path()) ||
        (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)) {
        return calc::Failure{RecoveryFolderFault::NotMade};
    }
    // Opened without following a link, so that what is checked and tightened
    // is the folder itself, whatever is put at its name meanwhile.
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return calc::Failure{errno == ELOOP || errno == ENOTDIR ? RecoveryFolderFault::NotAFolder
                                                                : RecoveryFolderFault::NotMade};
    }
    struct stat status = {};
    std::optional<RecoveryFolderFault> fault;
    if (fstat(fd, &status) != 0) {
        fault = RecoveryFolderFault::NotMade;
    } else if (status.st_uid != geteuid()) {
        fault = RecoveryFolderFault::OthersOwn;
    } else if ((status.st_mode & 07777) != 0700 && fchmod(fd, 0700) != 0) {
        // The mask takes in the setuid, setgid and sticky bits too: a folder at 02700 is also set
        // back to 0700.
        fault = RecoveryFolderFault::NotTightened;
    }
    // The fault waits in a variable so that the descriptor is closed on every path.
    close(fd);
    if (fault) {
        return calc::Failure{*fault};
    }
    return {};
}

QString NewRecoveryPath() {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return QStringLiteral("%1/unsaved-%2-%3.json")
        .arg(RecoveryFolder(), stamp)
        .arg(QCoreApplication::applicationPid());
}

QStringList KeptRecoveries() {
    const QDir folder(RecoveryFolder());
    QStringList paths;
    // Sorted by the files' modification time, not by the stamp in their names.
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("unsaved-*.json")}, QDir::Files, QDir::Time)) {
        paths += file.filePath();
    }
    return paths;
}

} // namespace table
