// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace table {

class TableWindow;

// Never lets the session's end or a crash lose the window's unsaved setup:
// on SIGTERM, SIGHUP or SIGINT it writes the setup, with the file it came
// from, to the recovery file at `path` (NewRecoveryPath's) and ends the
// message loop with 0; on a crash the copy prepared at the last change is
// written. Call once, when the application and the window exist; the window
// must outlive the message loop.
void KeepUnsavedSetup(TableWindow& window, const QString& path);

} // namespace table
