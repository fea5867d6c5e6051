// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/language.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace table {

// What `developpements-table` was asked to do, once its command line is read.
// Files are named by the system's bytes, as the command line gave them: a
// name need not be text.
struct CommandLine {
    Language language = Language::French;
    std::string csvFile;  // --csv FILE: its table on standard output, no window
    std::string cardFile; // --card OUT.pdf: the pocket card of `file` written there, no window
    // --compare A B: for each gear of A the nearest of B on standard output,
    // no window; empty otherwise.
    std::string compareFirst;
    std::string compareSecond;
    std::string file; // the setup to open in the window, if any
};

// True when the command line asks only for text (--csv, --compare, --help,
// --version):
// the program then needs no display and starts no window.
bool NeedsNoWindow(int argc, char* argv[]);

// True when the command line asks for the pocket card (--card): the program
// then draws text, which needs fonts but no display, nor any window.
bool DrawsWithoutWindow(int argc, char* argv[]);

// The language the command line asks for with --lang, or else the system's.
// An unknown one falls back to the system's, for ParseCommandLine to refuse.
Language ChosenLanguage(const QStringList& arguments);

// Reads the arguments left once Qt has taken its own (-style, -session…), as
// the system's bytes, the program's name first. --help and --version print on
// `out`, a mistake one line on `err`; both give the exit status instead of a
// command line.
std::variant<CommandLine, int> ParseCommandLine(const std::vector<std::string>& arguments,
                                                std::ostream& out, std::ostream& err);

} // namespace table
