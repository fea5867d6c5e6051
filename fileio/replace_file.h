// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "fileio/file_fault.h"

#include <string>
#include <string_view>

namespace fileio {

// Replaces the regular file at `path` (the system's bytes) with `bytes`, or
// creates it: the whole new content or, on any failure, the old file exactly
// as it was. A target that exists and is not a regular file (a folder, a
// device node, a FIFO) is refused and left alone. Through a symbolic link,
// the file it points to is replaced and the link kept. The new file keeps
// the old one's permissions (not its owner, nor its other hard links, as with
// any save by rename); a new one gets 0666 less the umask. Should flushing
// the folder fail after the rename, that is reported too, though the new
// content is then already in place. The new content is written where the
// system gives it no name until it is whole (O_TMPFILE), so that a process
// ended meanwhile leaves no file behind; elsewhere, beside the target under a
// hidden name that fits the folder's limit whatever the target's length.
calc::Result<void, FileFault> ReplaceFile(const std::string& path, std::string_view bytes);

} // namespace fileio
