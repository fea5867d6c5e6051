// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace table {

// Where setups with unsaved changes are kept when the program is ended or
// crashes: $XDG_STATE_HOME/developpements-table, or
// ~/.local/state/developpements-table when XDG_STATE_HOME is unset, empty or
// not an absolute path.
QString RecoveryFolder();

// Makes the folder when it is missing, readable by its owner alone; false
// when it cannot be made.
bool MakeRecoveryFolder();

// A file name of this process's own in that folder, so that two programs
// ended together by the session each keep their setup.
QString NewRecoveryPath();

// The setups kept there by earlier sessions, newest first.
QStringList KeptRecoveries();

} // namespace table
