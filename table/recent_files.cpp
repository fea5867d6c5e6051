// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace table {
namespace {

const QString kKey = QStringLiteral("files/recent");
constexpr qsizetype kMostFiles = 6;

} // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {
    // A list grown long elsewhere is cut to the few kept at once: otherwise
    // every write of the settings, the window's geometry at the end too,
    // would write it all again, and every start read it all again.
    if (const QStringList stored = QSettings().value(kKey).toStringList();
        stored.size() > kMostFiles) {
        Store(stored.mid(0, kMostFiles));
    } else {
        Fill();
    }
}

QStringList RecentFiles::Files() const {
    // Never more than the few kept, whatever the settings hold.
    return QSettings().value(kKey).toStringList().mid(0, kMostFiles);
}

void RecentFiles::Add(const QString& path) {
    QStringList files = Files();
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    Store(files.mid(0, kMostFiles));
}

void RecentFiles::Store(const QStringList& files) {
    QSettings().setValue(kKey, files);
    Fill();
}

void RecentFiles::Fill() {
    menu_->clear();
    const QStringList files = Files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Digits as mnemonics: they never clash with the menu's letters.
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFileInfo(files[i]).fileName().replace(u'&', QStringLiteral("&&"))));
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        const QString path = files[i];
        connect(action, &QAction::triggered, this, [this, path] { Q_EMIT Chosen(path); });
    }
    menu_->addSeparator();
    QAction* clear = menu_->addAction(tr("&Vider la liste"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { Store({}); });
    menu_->setEnabled(true);
}

} // namespace table
