// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs `handler` in the message loop when the session ends the process with
// SIGTERM, SIGHUP or SIGINT, instead of the default death. Call it once the
// application object exists, at most once.
void OnSessionSignals(std::function<void()> handler);

// Ends the message loop in an orderly way, with exit code 0, when the session
// ends the process with SIGTERM, SIGHUP or SIGINT: the window is not closed
// first and no handler runs. Call it once the application object exists.
void EndLoopOnSessionSignals();
