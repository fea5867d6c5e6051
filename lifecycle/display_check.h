// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Before the application object exists: a line for the user when no display
// is named at all (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), which Qt
// would otherwise meet with an English message and an abort. Empty when one is.
QString MissingDisplayMessage(const char* programPath);
