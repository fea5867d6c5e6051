// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace table {
namespace {

// The catalogues in use, owned by the application; replaced when the language changes.
QTranslator* programCatalogue = nullptr;
QTranslator* qtCatalogue = nullptr;

void Replace(QTranslator*& installed, const QString& file, const QString& folder) {
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    // A missing catalogue leaves the source texts, which are French.
    if (catalogue->load(file, folder)) {
        QCoreApplication::installTranslator(catalogue);
        installed = catalogue;
    } else {
        delete catalogue;
    }
}

} // namespace

std::optional<Language> ParseLanguage(const QString& code) {
    if (code == u"fr") {
        return Language::French;
    }
    if (code == u"en") {
        return Language::English;
    }
    return std::nullopt;
}

Language SystemLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    const QString first = languages.isEmpty() ? QLocale::system().name() : languages.first();
    return first.startsWith(u"fr") ? Language::French : Language::English;
}

void UseLanguage(Language language) {
    const bool french = language == Language::French;
    QLocale::setDefault(french ? QLocale(QLocale::French, QLocale::France)
                               : QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString code = french ? QStringLiteral("fr") : QStringLiteral("en");
    Replace(programCatalogue, QStringLiteral("developpements-table_") + code,
            QStringLiteral(":/i18n"));
    // Qt's own buttons and dialogs; English needs none.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Replace(qtCatalogue, french ? QStringLiteral("qtbase_fr") : QString(), qtFolder);
}

QString LocalFigure(std::string_view figure) {
    // The calculation writes digits, a sign and a point: Latin-1 throughout.
    QString local = QString::fromLatin1(figure.data(), static_cast<qsizetype>(figure.size()));
    return local.replace(u'.', QLocale().decimalPoint());
}

} // namespace table
