// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace table {

// Writes a recovery file whole, with only async-signal-safe calls, so that
// the crash handler and the session's end keep a setup the same way. The bytes
// go to `part`, opened anew with O_EXCL and O_NOFOLLOW (whatever lay at that
// name of this process's own, a link too, is removed first, never followed),
// are flushed, and the file is renamed to `path`, which replaces a link
// standing there rather than the file it points to. Returns 0, or the errno
// of the step that failed, `part` then removed.
int WriteRecoveryFile(const char* path, const char* part, std::string_view bytes);

} // namespace table
