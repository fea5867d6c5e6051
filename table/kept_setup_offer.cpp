// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/kept_setup_offer.h"

#include "fileio/read_whole_file.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"
#include "table/recovery_files.h"
#include "table/table_window.h"
#include "table/unsaved_copy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace table {
namespace {

class KeptSetupOffer {
    Q_DECLARE_TR_FUNCTIONS(KeptSetupOffer)

public:
    static void Run(TableWindow& window);

private:
    static calc::Result<UnsavedCopy, QString> Read(const std::string& path);
};

// Room for the line naming the file besides the setup.
constexpr std::uint64_t kMostKeptBytes = gearing::kMaxSetupFileBytes + 64 * 1024;

calc::Result<UnsavedCopy, QString> KeptSetupOffer::Read(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, kMostKeptBytes);
    if (!bytes) {
        return calc::Failure{FileFaultText::Of(FileAction::Read, path, bytes.error())};
    }
    auto read = ReadUnsavedCopy(*bytes);
    if (!read) {
        const UnsavedCopyFault& fault = read.error();
        return calc::Failure{FileFaultText::InFile(
            path, fault.kind == UnsavedCopyFault::Kind::FileLine
                      ? tr("la deuxième ligne ne nomme pas le fichier de la configuration.")
                      : FaultText::SetupFile(fault.setup))};
    }
    return std::move(*read);
}

// Renames an unreadable kept file beside itself, under the first name not
// taken, since an earlier one may lie there; the new name, or empty on failure.
QString SetAside(const QString& path) {
    constexpr int kTries = 100;
    for (int i = 1; i <= kTries; ++i) {
        const QString aside =
            path + (i == 1 ? QStringLiteral(".illisible") : QStringLiteral(".illisible-%1").arg(i));
        if (!QFileInfo::exists(aside)) {
            return QFile::rename(path, aside) ? aside : QString();
        }
    }
    return {};
}

void KeptSetupOffer::Run(TableWindow& window) {
    const QStringList kept = KeptRecoveries();
    if (kept.isEmpty()) {
        return;
    }
    const QString& path = kept.front();
    const QString title = tr("Table des développements");
    const std::string systemPath = QFile::encodeName(path).toStdString();
    const auto read = Read(systemPath);
    if (!read) {
        const QString& why = read.error();
        // The reason quotes the file's keys and values: text, never markup.
        const auto warn = [&](const QString& text) {
            QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &window);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        };
        // Set aside, so that it is not offered again, and kept for a look.
        if (const QString aside = SetAside(path); !aside.isEmpty()) {
            warn(tr("Des modifications conservées d'une session précédente ne "
                    "peuvent pas être relues ; le fichier est mis de côté sous %1.\n%2")
                     .arg(FileFaultText::Shown(QFile::encodeName(aside).toStdString()), why));
        } else {
            warn(tr("Des modifications conservées d'une session précédente ne peuvent pas être "
                    "relues, ni mises de côté : le fichier reste sous %1.\n%2")
                     .arg(FileFaultText::Shown(systemPath), why));
        }
        return;
    }
    const QString when = QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
    QMessageBox box(QMessageBox::Question, title,
                    tr("Des modifications non enregistrées ont été conservées à la fin d'une "
                       "session précédente (%1).\nLes restaurer ?")
                        .arg(when),
                    QMessageBox::NoButton, &window);
    QPushButton* restore = box.addButton(tr("&Restaurer"), QMessageBox::AcceptRole);
    QPushButton* remove = box.addButton(tr("&Supprimer"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(tr("Plus &tard"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    // A box closed by the session's end has no choice: the file stays.
    if (box.clickedButton() == restore) {
        window.RestoreUnsaved(read->setup, read->file);
        QFile::remove(path);
    } else if (box.clickedButton() == remove) {
        QFile::remove(path);
    }
}

} // namespace

void OfferKeptSetup(TableWindow& window) {
    KeptSetupOffer::Run(window);
}

} // namespace table
