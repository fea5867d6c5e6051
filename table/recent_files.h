// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace table {

// Fichier › Fichiers récents: the setups last opened or saved, newest first,
// kept in the settings so that the next start offers them too.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    // Fills `menu`, which stays the caller's.
    explicit RecentFiles(QMenu* menu, QObject* parent = nullptr);

    // Puts the file first, once.
    void Add(const QString& path);
    QStringList Files() const;

Q_SIGNALS:
    void Chosen(const QString& path);

private:
    void Store(const QStringList& files);
    void Fill();

    QMenu* menu_;
};

} // namespace table
