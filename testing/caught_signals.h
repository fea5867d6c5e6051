// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <initializer_list>

// True once the process catches every one of the signals: read from the kernel's
// own account, so that a test never sends a signal before the program is ready for it.
bool CatchesSignals(qint64 pid, std::initializer_list<int> wanted);
