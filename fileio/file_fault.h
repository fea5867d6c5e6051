// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace fileio {

// Why a file could not be read or replaced; the words are the caller's.
enum class FileFaultKind {
    NotFound,           // no such file, or a folder on the way is missing
    IsDirectory,        // a folder where a file was wanted
    NotRegularFile,     // a FIFO, a device node or a socket
    TooLarge,           // over the reader's limit
    NoPermission,       // the system refused access
    ReadOnlyFileSystem, // the file or its folder is on a read-only mount
    NoSpace,            // the disk, or the user's quota, is full
    FolderMissing,      // the folder to write into does not exist
    ReadFailed,         // any other failure while opening or reading
    WriteFailed,        // any other failure while writing, flushing or renaming
};

struct FileFault {
    FileFaultKind kind;
    int error = 0;                                    // the system's errno, when it gave one
    std::optional<std::uint64_t> size = std::nullopt; // TooLarge: the size, when the system knew it
    std::uint64_t limit = 0;                          // TooLarge: the reader's limit

    bool operator==(const FileFault&) const = default;
};

} // namespace fileio
