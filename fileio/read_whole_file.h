// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "fileio/file_fault.h"

#include <cstdint>
#include <string>

namespace fileio {

// The bytes of the regular file at `path` (the system's bytes, as given),
// at most `limit` of them. What is not a regular file (a folder, a FIFO, a
// device, a socket) is refused before any read, and opening never blocks,
// even on a FIFO with no writer. A file that reports no size or grows while
// read is still held to the limit. A failed read is ReadFailed with its errno.
calc::Result<std::string, FileFault> ReadWholeFile(const std::string& path, std::uint64_t limit);

} // namespace fileio
