// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"

#include <QString>
#include <QStringList>

namespace table {

// Where setups with unsaved changes are kept when the program is ended or
// crashes: $XDG_STATE_HOME/developpements-table, or
// ~/.local/state/developpements-table when XDG_STATE_HOME is unset, empty or
// not an absolute path.
QString RecoveryFolder();

// Why the folder is not fit to keep a setup in.
enum class RecoveryFolderFault {
    NotMade,      // missing, and it could not be made
    NotAFolder,   // a symbolic link or a file stands at its name
    OthersOwn,    // another user owns it
    NotTightened, // the user's, open to others, and its permissions cannot be changed
};

// Makes the folder when it is missing, readable by its owner alone, and makes
// an existing one of the user's 0700 again: a setup kept there is private, and
// nobody else may plant a link at the name it is written under.
calc::Result<void, RecoveryFolderFault> MakeRecoveryFolder();

// A file name of this process's own in that folder, so that two programs
// ended together by the session each keep their setup.
QString NewRecoveryPath();

// The setups kept there by earlier sessions, newest first.
QStringList KeptRecoveries();

} // namespace table
