// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/unsaved_keeper.h"

#include "fileio/system_fault.h"
#include "lifecycle/session_signals.h"
#include "table/crash_copy.h"
#include "table/file_fault_text.h"
#include "table/recovery_files.h"
#include "table/recovery_write.h"
#include "table/table_window.h"
#include "table/unsaved_copy.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace table {
namespace {

// One line on standard error: the terminal or the session's log is the only
// place left to say it.
void Tell(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// Puts the reason, already a sentence of its own, after the words common to each failure that
// WriteRecovery reports.
QString NotKept(const QString& why) {
    return QCoreApplication::translate("table::UnsavedKeeper",
                                       "developpements-table : les modifications non "
                                       "enregistrées n'ont pas pu être conservées : %1")
        .arg(why);
}

// Gives the reason alone, for NotKept to complete. The switch has no default, so that a compiler
// can warn of a fault added without a text; NotMade leaves it for the text at the end.
QString FolderFaultText(RecoveryFolderFault fault) {
    const QString folder = FileFaultText::Shown(QFile::encodeName(RecoveryFolder()).toStdString());
    switch (fault) {
    case RecoveryFolderFault::NotMade:
        break;
    case RecoveryFolderFault::NotAFolder:
        return QCoreApplication::translate("table::UnsavedKeeper",
                                           "%1 n'est pas un dossier, mais un lien ou un fichier.")
            .arg(folder);
    case RecoveryFolderFault::OthersOwn:
        return QCoreApplication::translate("table::UnsavedKeeper",
                                           "le dossier %1 appartient à un autre utilisateur.")
            .arg(folder);
    case RecoveryFolderFault::NotTightened:
        return QCoreApplication::translate("table::UnsavedKeeper",
                                           "le dossier %1 est ouvert à d'autres utilisateurs et ne "
                                           "peut pas leur être fermé.")
            .arg(folder);
    }
    return QCoreApplication::translate("table::UnsavedKeeper",
                                       "le dossier %1 ne peut pas être créé.")
        .arg(folder);
}

// Makes the folder ready, then writes the file, and says one line whichever way it went. An empty
// `error` means success, so each failing step has to set it.
void WriteRecovery(const QString& path, const UnsavedCopy& copy) {
    const QByteArray systemPath = QFile::encodeName(path);
    QString error;
    // The folder is checked at each write, not once at the start, as it may have been removed or
    // changed since; when it is refused, the file is not attempted.
    if (const auto folder = MakeRecoveryFolder(); !folder) {
        error = FolderFaultText(folder.error());
    } else if (const int failed =
                   WriteRecoveryFile(systemPath.constData(), (systemPath + ".part").constData(),
                                     WriteUnsavedCopy(copy));
               failed != 0) {
        // The write gives 0 or a system error number, turned here into the same kind of text as a
        // failed save.
        error = FileFaultText::Of(FileAction::Save, systemPath.toStdString(),
                                  fileio::FaultOfErrno(failed, fileio::FileFaultKind::WriteFailed));
    }
    if (error.isEmpty()) {
        Tell(QCoreApplication::translate("table::UnsavedKeeper",
                                         "developpements-table : modifications non enregistrées "
                                         "conservées dans %1.")
                 .arg(FileFaultText::Shown(systemPath.toStdString())));
    } else {
        Tell(NotKept(error));
    }
}

} // namespace

void KeepUnsavedSetup(TableWindow& window, const QString& path) {
    // The failure's text is translated and filled in now, because a crashing process can no longer
    // count on Qt or on memory to compose it.
    ArmCrashCopy(path, QCoreApplication::translate("table::UnsavedKeeper",
                                                   "developpements-table : les modifications non "
                                                   "enregistrées n'ont pas pu être conservées "
                                                   "dans %1.")
                           .arg(FileFaultText::Shown(QFile::encodeName(path).toStdString())));
    const auto prepare = [&window] {
        const auto setup = window.UnsavedSetup();
        // With nothing unsaved the empty string replaces the copy prepared earlier, so that
        // changes since saved or dropped do not stay ready to be written.
        SetCrashCopy(setup ? WriteUnsavedCopy({*setup, window.CurrentSystemPath()})
                           : std::string());
    };
    window.SetChangeListener(prepare);
    // The listener waits for a change, so a setup already unsaved at this point is prepared here.
    prepare();
    // The path is captured by value because the parameter may be gone when a signal comes; the
    // window is only referred to.
    OnSessionSignals([&window, path] {
        // The window is asked again instead of taking the crash copy. With nothing unsaved no file
        // is written, but the loop still ends.
        if (const auto setup = window.UnsavedSetup()) {
            WriteRecovery(path, {*setup, window.CurrentSystemPath()});
        }
        // Every loop ends, a box's included; exec() then returns 0.
        QCoreApplication::exit(0);
    });
}

} // namespace table
