// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileio/file_fault.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace table {

// What the program was doing with the file, which the message begins with.
enum class FileAction { Read, Save, Export };

// The French words of the table program for a file that could not be read,
// saved or exported: one line naming the file, the system's reason in words,
// never the system's English.
class FileFaultText {
    Q_DECLARE_TR_FUNCTIONS(FileFaultText)

public:
    // « Impossible d'enregistrer «x.json» : le disque est plein. »
    static QString Of(FileAction action, const std::string& path, const fileio::FileFault& fault);
    // The same for a reason of the program's own, a sentence that ends in a full stop.
    static QString Because(FileAction action, const std::string& path, const QString& reason);

    // « Impossible d'écrire le tableau sur la sortie standard. »
    static QString OnStandardOutput();

    // What is wrong inside a file, after its name: « «x.json» : erreur JSON… ».
    static QString InFile(const std::string& path, const QString& reason);

    // A path as the system's bytes, shown «between guillemets», with a
    // replacement character for what is not text in the user's encoding and
    // control characters escaped, so that the message stays one line and reads
    // in its order.
    static QString Shown(const std::string& path);

private:
    static QString FailureText(bool reading, int error);
};

} // namespace table
