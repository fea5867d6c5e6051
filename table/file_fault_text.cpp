// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/file_fault_text.h"

#include "calc/utf8.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace table {
namespace {

// Turns a failed file operation into one sentence for the user. Of picks a reason from the kind of
// fault, with FailureText putting the errno value of a failed read or write into words, and hands
// it to Because, which sets the action and the file's name in front. Reading answers some kinds
// earlier, with whole sentences that bypass Because. File names pass through Shown, which quotes
// them and escapes control characters. Nothing is kept between calls, and the wording follows the
// translator installed when the call is made.
constexpr std::uint64_t kMebibyte = 1024 * 1024;

} // namespace

// The system's reason for a failed read or write, in words.
QString FileFaultText::FailureText(bool reading, int error) {
    QString cause;
    switch (error) {
    // No error number was recorded: the cause stays empty, and the sentence below then leaves out
    // its parentheses.
    case 0:
        break;
    case EIO:
        cause = tr("erreur d'entrée-sortie du disque ou du périphérique");
        break;
    case ENAMETOOLONG:
        cause = tr("nom trop long");
        break;
    case ELOOP:
        cause = tr("trop de liens symboliques à suivre");
        break;
    case EMFILE:
    case ENFILE:
        cause = tr("trop de fichiers ouverts");
        break;
    case ENOMEM:
        cause = tr("mémoire insuffisante");
        break;
    case EBUSY:
    case ETXTBSY:
        cause = tr("fichier occupé");
        break;
    case EXDEV:
        cause = tr("le fichier et son dossier sont sur deux disques différents");
        break;
    default:
        // Any other errno shows as its bare number, so 95 gives « erreur système 95 » rather than
        // the system's own text.
        cause = tr("erreur système %1").arg(error);
        break;
    }
    if (cause.isEmpty()) {
        return reading ? tr("la lecture a échoué.") : tr("l'écriture a échoué.");
    }
    return (reading ? tr("la lecture a échoué (%1).") : tr("l'écriture a échoué (%1).")).arg(cause);
}

QString FileFaultText::Shown(const std::string& path) {
    // The bytes are decoded before the loop, so the tests below see UTF-16 units and not single
    // bytes of a longer character.
    const QString name =
        QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
    QString shown;
    for (const QChar c : name) {
        // C0 controls and DEL become two hexadecimal digits: a line feed in a name shows as \x0a
        // and cannot break the message in two.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else if (calc::IsEscaped(c.unicode())) {
            // As the core shows them: the bidirectional controls among others.
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    // The quotation marks are the language's: «x.json» in French, “x.json” in English.
    return tr("«%1»", "a file's name").arg(shown);
}

QString FileFaultText::OnStandardOutput() {
    return tr("Impossible d'écrire le tableau sur la sortie standard.");
}

QString FileFaultText::InFile(const std::string& path, const QString& reason) {
    // Both values go into one arg call, which replaces the two places in a single pass. With two
    // chained calls, a file named a%2.json would take the reason into its own name.
    return tr("%1 : %2", "a file's name, then what is wrong in it").arg(Shown(path), reason);
}

QString FileFaultText::Of(FileAction action, const std::string& path,
                          const fileio::FileFault& fault) {
    const QString name = Shown(path);
    using Kind = fileio::FileFaultKind;
    // Reading a setup has sentences of its own for the common cases.
    if (action == FileAction::Read) {
        // Kinds without a sentence here leave the switch and get their reason from the general one
        // below.
        switch (fault.kind) {
        case Kind::NotFound:
            return tr("Le fichier %1 n'existe pas.").arg(name);
        case Kind::IsDirectory:
            return tr("%1 est un dossier, pas un fichier de réglages.").arg(name);
        case Kind::TooLarge: {
            // A whole number of mebibytes is shown both ways: 16777216 gives « 16777216 octets (16
            // Mio) », while 1000000 gives « 1000000 octets » alone.
            const QString limit =
                fault.limit % kMebibyte == 0
                    ? tr("%1 octets (%2 Mio)").arg(fault.limit).arg(fault.limit / kMebibyte)
                    : tr("%1 octets").arg(fault.limit);
            return fault.size ? tr("%1 : le fichier fait %2 octets, plus que la limite de %3 ; "
                                   "il n'a pas été lu.")
                                    .arg(name, QString::number(*fault.size), limit)
                              : tr("%1 : le fichier dépasse la limite de %2 ; il n'a pas été lu.")
                                    .arg(name, limit);
        }
        default:
            break;
        }
    }

    QString reason;
    // NotFound, IsDirectory and TooLarge get here only when saving or exporting, since reading has
    // already returned for them. There is no default: a kind without a case would leave the reason
    // empty.
    switch (fault.kind) {
    case Kind::NotFound:
        reason = tr("le fichier n'existe pas.");
        break;
    case Kind::IsDirectory:
        reason = tr("c'est un dossier, pas un fichier.");
        break;
    case Kind::NotRegularFile:
        reason = action == FileAction::Read
                     ? tr("ce n'est pas un fichier ordinaire (tube, périphérique ou socket).")
                     : tr("ce n'est pas un fichier ordinaire (tube, périphérique ou socket) ; "
                          "il n'a pas été touché.");
        break;
    case Kind::TooLarge:
        reason = tr("le fichier est trop grand pour ce système de fichiers.");
        break;
    case Kind::NoPermission:
        reason = tr("droits insuffisants.");
        break;
    case Kind::ReadOnlyFileSystem:
        reason = tr("le disque est en lecture seule.");
        break;
    case Kind::NoSpace:
        reason = fault.error == EDQUOT ? tr("le quota de disque est atteint.")
                                       : tr("le disque est plein.");
        break;
    case Kind::FolderMissing:
        reason = tr("le dossier n'existe pas.");
        break;
    case Kind::ReadFailed:
    case Kind::WriteFailed:
        reason = FailureText(fault.kind == Kind::ReadFailed, fault.error);
        break;
    }
    // Because receives the raw path, not name: it calls Shown itself, and a name already shown
    // would be quoted twice.
    return Because(action, path, reason);
}

QString FileFaultText::Because(FileAction action, const std::string& path, const QString& reason) {
    const QString name = Shown(path);
    switch (action) {
    case FileAction::Read:
        return tr("Impossible de lire %1 : %2").arg(name, reason);
    case FileAction::Save:
        return tr("Impossible d'enregistrer %1 : %2").arg(name, reason);
    case FileAction::Export:
        return tr("Impossible d'exporter %1 : %2").arg(name, reason);
    }
    // Reached only by a value outside the three enumerators, as each of them returns above.
    return {};
}

} // namespace table
