// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace fileio {

// True when both paths (the system's bytes) lead to one existing file, the
// same device and inode, whichever way they get there: the same spelling or
// another, a symbolic link, a hard link. False when either leads nowhere.
bool IsSameFile(const std::string& first, const std::string& second);

} // namespace fileio
