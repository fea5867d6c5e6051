// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

namespace table {
namespace {

// Works out from the command line what the program is to do. Quick scans of the arguments tell
// whether a window is needed and which language to use; ParseCommandLine then does the full
// reading. There QCommandLineParser judges the options in decoded text, while ValuesOf walks the
// same arguments again to fetch the file names as bytes. Both walks must agree on which argument
// is a value and which is positional. A refused command line ends with kUsage as its exit status.
constexpr int kUsage = 2;

// The parser's texts are translated, which is why the language comes first.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(table::CommandLine)
};

// Writes UTF-8 whatever the locale, and flushes so that the text is out before the caller returns
// an exit status.
void Say(std::ostream& stream, const QString& text) {
    stream << text.toStdString();
    stream.flush();
}

// Compares whole arguments and starts at 1, past the program's name.
bool AnyArgumentIs(int argc, char* argv[], std::initializer_list<std::string_view> flags) {
    for (int i = 1; i < argc; ++i) {
        if (std::find(flags.begin(), flags.end(), std::string_view(argv[i])) != flags.end()) {
            return true;
        }
    }
    return false;
}

// An option with a value, in both spellings a parser takes: «--csv FILE» and «--csv=FILE».
bool AnyOptionGiven(int argc, char* argv[], std::initializer_list<std::string_view> options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const std::string_view option : options) {
            // The equals sign must come right after the name: --card=x.pdf counts as --card, but
            // --cardinal does not, since what follows the name there is «inal».
            if (argument == option ||
                (argument.starts_with(option) && argument.substr(option.size()).starts_with('='))) {
                return true;
            }
        }
    }
    return false;
}

// The values of the command line as the system's bytes, found where the
// parser finds them: «--csv FILE» and «--csv=FILE» for an option that takes a
// value, every other argument that does not begin with a dash positional,
// and all of them after «--». The parser's own values are decoded text, in
// which two names that are not UTF-8 can read the same (both U+FFFD); the
// bytes are taken from the argument each value came from instead. The
// program's short options (-h, -v) take no value.
struct Values {
    std::map<std::string, std::vector<std::string>, std::less<>> options; // by long name
    std::vector<std::string> positional;

    // The option's value as the parser gives it, the last when given again.
    std::string Of(const QCommandLineOption& option) const {
        // Each option of this program that takes a value has one long name, so its last name is
        // the key ValuesOf filed it under. The list found can be empty, because ValuesOf creates
        // the entry before it knows that a value follows.
        const auto found = options.find(option.names().constLast().toStdString());
        return found == options.end() || found->second.empty() ? std::string()
                                                               : found->second.back();
    }
};

// Expects arguments the parser has already accepted: it reports no mistake and passes over options
// that are not in withValues. For «--csv a.csv --lang en b» it files a.csv under csv and en under
// lang, and keeps b as positional.
Values ValuesOf(const std::vector<std::string>& arguments,
                const QList<QCommandLineOption>& withValues) {
    const auto takesValue = [&](std::string_view name) {
        return std::any_of(withValues.begin(), withValues.end(), [&](const QCommandLineOption& o) {
            return o.names().contains(QString::fromUtf8(name.data(), qsizetype(name.size())));
        });
    };
    Values values;
    bool positionalOnly = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Once «--» has been seen this test comes first, so even a second «--» is positional. A
        // lone dash is positional too, as it is for the parser.
        if (positionalOnly || argument == "-" || !argument.starts_with('-')) {
            values.positional.emplace_back(argument);
        } else if (argument == "--") {
            positionalOnly = true;
        } else if (argument.starts_with("--")) {
            const std::size_t equals = argument.find('=');
            // For «--csv=a.csv» the equals sign is at 5, so 3 characters are taken: csv. Without
            // one, find gives npos, and npos - 2 is still longer than the argument, so substr
            // stops at its end.
            const std::string_view name = argument.substr(2, equals - 2);
            // A flag such as --help must not use up the argument after it, which may be a file.
            if (!takesValue(name)) {
                continue;
            }
            auto& given = values.options[std::string(name)];
            if (equals != std::string_view::npos) {
                given.emplace_back(argument.substr(equals + 1));
            } else if (i + 1 < arguments.size()) {
                // The next argument is the value even if it begins with a dash, as the parser has
                // it. Stepping i past it keeps it from being read again as an option or a
                // positional.
                given.push_back(arguments[++i]);
            }
        }
    }
    return values;
}

} // namespace

// Looks at argv alone and uses nothing of Qt, so it can be asked before any application object
// exists.
bool NeedsNoWindow(int argc, char* argv[]) {
    return AnyArgumentIs(argc, argv, {"--help", "-h", "--version", "-v"}) ||
           AnyOptionGiven(argc, argv, {"--csv", "--compare"});
}

bool DrawsWithoutWindow(int argc, char* argv[]) {
    return AnyOptionGiven(argc, argv, {"--card"});
}

// The first value that ParseLanguage knows ends the search; an unknown one is passed over without
// a message.
Language ChosenLanguage(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments[i] == u"--lang" && i + 1 < arguments.size()) {
            code = arguments[i + 1];
        } else if (arguments[i].startsWith(u"--lang=")) {
            // Cuts the 7 characters of «--lang=»: «--lang=en» leaves «en».
            code = arguments[i].mid(7);
        }
        if (const auto language = ParseLanguage(code)) {
            return *language;
        }
    }
    return SystemLanguage();
}

// The order of the checks decides which answer wins: parse errors, then the language, then --help
// and --version, then --compare, then the rules on files. An unknown language is therefore refused
// even beside --help, while --help is answered even when the files given do not fit together.
std::variant<CommandLine, int> ParseCommandLine(const std::vector<std::string>& arguments,
                                                std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Table des développements : tous les braquets d'un vélo."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        Texts::tr("Écrit le tableau de FICHIER en CSV sur la sortie standard, sans fenêtre."),
        Texts::tr("FICHIER"));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        Texts::tr("Compare A au fichier B qui le suit (--compare A B) : pour chaque braquet de A, "
                  "le plus proche de B et l'écart en %, en CSV sur la sortie standard, sans "
                  "fenêtre."),
        Texts::tr("A"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  Texts::tr("Langue de la fenêtre : fr ou en (sinon, celle du "
                                            "système)."),
                                  Texts::tr("langue"));
    const QCommandLineOption card(
        QStringLiteral("card"),
        Texts::tr("Écrit dans PDF la carte de poche des braquets de fichier, sans fenêtre."),
        Texts::tr("PDF"));
    parser.addOption(csv);
    parser.addOption(card);
    parser.addOption(compare);
    parser.addOption(lang);
    parser.addPositionalArgument(Texts::tr("fichier"),
                                 Texts::tr("Configuration à ouvrir dans la fenêtre."),
                                 Texts::tr("[fichier]"));
    // Names the variant's type so that each refusal can return the result as it is, with the
    // message already written.
    const auto refuse = [&](const QString& reason) {
        Say(err, Texts::tr("developpements-table : %1").arg(reason) + u'\n');
        return std::variant<CommandLine, int>(kUsage);
    };
    QStringList texts;
    for (const std::string& argument : arguments) {
        // Decoded for the parser's sake only; the file names in the result come from the bytes in
        // arguments.
        texts += QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));
    }
    // parse() only reports, whereas process() would print and exit by itself, past the caller's
    // streams and exit status.
    if (!parser.parse(texts)) {
        return refuse(parser.errorText());
    }
    CommandLine line;
    line.language = SystemLanguage();
    if (parser.isSet(lang)) {
        const auto language = ParseLanguage(parser.value(lang));
        if (!language) {
            return refuse(
                Texts::tr("langue inconnue « %1 » ; choisissez fr ou en.").arg(parser.value(lang)));
        }
        line.language = *language;
    }
    if (parser.isSet(help)) {
        Say(out, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Say(out, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                               QCoreApplication::applicationVersion()));
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(compare)) {
        // The parser takes A as the option's value and leaves B among the positional arguments, so
        // exactly one file must remain there.
        if (parser.isSet(csv) || parser.isSet(card) || files.size() != 1 ||
            parser.value(compare).isEmpty()) {
            return refuse(Texts::tr("--compare demande deux fichiers : --compare A B."));
        }
        // Every option with a value must be listed. Were lang left out, «--lang fr --compare A B»
        // would yield fr as the first positional, and it would be taken for B.
        const Values values = ValuesOf(arguments, {csv, card, compare, lang});
        line.compareFirst = values.Of(compare);
        line.compareSecond = values.positional.empty() ? std::string() : values.positional.front();
        return line;
    }
    // An empty name leaves nothing to do, and no window was started for it.
    for (const QCommandLineOption* named : {&csv, &card}) {
        if (parser.isSet(*named) && parser.value(*named).isEmpty()) {
            return refuse(
                Texts::tr("--%1 demande un nom de fichier.").arg(named->names().constFirst()));
        }
    }
    // With --csv the file is the option's own value, so a positional argument beside it is a
    // second file: «--csv a b» is refused here.
    if (files.size() > 1 || (parser.isSet(csv) && !files.isEmpty())) {
        return refuse(Texts::tr("un seul fichier à la fois."));
    }
    // At most one file is left by now, so a size other than 1 means that --card was given no setup
    // to draw.
    if (parser.isSet(card) && (files.size() != 1 || parser.isSet(csv))) {
        return refuse(Texts::tr("--card demande un seul fichier de réglages, sans --csv."));
    }
    const Values values = ValuesOf(arguments, {csv, card, compare, lang});
    // An option that was not given yields an empty string, which is how CommandLine says it was
    // not asked for. Empty names given on purpose were refused above.
    line.csvFile = values.Of(csv);
    line.cardFile = values.Of(card);
    if (!values.positional.empty()) {
        line.file = values.positional.front();
    }
    return line;
}

} // namespace table
