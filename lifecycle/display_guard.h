// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From its construction, before the application object, until Release() once
// that object exists: Qt's messages are held back, and the fatal one Qt gives
// when no display can be opened (no server behind DISPLAY, no Wayland socket,
// an unknown QT_QPA_PLATFORM) becomes one French line on standard error and
// exit code 1, with no abort and no core. Held messages are passed on to
// Qt's usual output when the start succeeds. One guard at a time.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* programPath);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Puts Qt's handler back and passes on what was held.
    void Release();

private:
    bool held_ = true;
};
