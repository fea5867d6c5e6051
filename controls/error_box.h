// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// The text the error box shows for an error's message: a full stop is added
// when the last byte sorts after "." (letters, digits, ":" and any non-ASCII
// character do; ")", "!", "," and a blank do not).
QString ErrorBoxText(std::string_view message);

// The modal error box: stop icon, one OK button, every window of the
// application disabled while it is open. Returns once the user closed it and
// the window that was active before is active again.
void ShowErrorBox(const QString& text, const QString& title);
