// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/recovery_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace table {

QString RecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/developpements-table");
}

bool MakeRecoveryFolder() {
    const QString folder = RecoveryFolder();
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("unsaved-*.json")}, QDir::Files, QDir::Time)) {
        paths += file.filePath();
    }
    return paths;
}

} // namespace table
