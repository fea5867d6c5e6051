// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace table {

// The languages the table program speaks; French is the one its texts are written in.
enum class Language { French, English };

// The language a `--lang` value names: « fr » or « en ».
std::optional<Language> ParseLanguage(const QString& code);

// The system's language for the program: French for any French locale, English otherwise.
Language SystemLanguage();

// Installs the program's catalogue and Qt's own for the language, and makes
// its locale the default, so that the window writes figures as the language
// does. Needs an application object; calling it again replaces them.
void UseLanguage(Language language);

// A figure written by the calculation, with a "." decimal point, as the
// current language writes it: « 9,60 » in French, « 9.60 » in English.
QString LocalFigure(std::string_view figure);

} // namespace table
