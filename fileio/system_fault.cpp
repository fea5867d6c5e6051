// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/system_fault.h"

#include <cerrno>

namespace fileio {

// Sorts an errno into the kind of fault a caller can act on, keeping the number beside it. ENOENT
// and ENOTDIR, for example, share NotFound but stay apart in the error field. A code not listed,
// such as EIO, takes the caller's `otherwise`.
FileFault FaultOfErrno(int error, FileFaultKind otherwise) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {FileFaultKind::NotFound, error};
    case EISDIR:
        return {FileFaultKind::IsDirectory, error};
    case ENXIO:
    case ENODEV:
        return {FileFaultKind::NotRegularFile, error};
    case EACCES:
    case EPERM:
        return {FileFaultKind::NoPermission, error};
    case EROFS:
        return {FileFaultKind::ReadOnlyFileSystem, error};
    case ENOSPC:
    case EDQUOT:
        return {FileFaultKind::NoSpace, error};
    case EFBIG:
        return {FileFaultKind::TooLarge, error};
    default:
        return {otherwise, error};
    }
}

} // namespace fileio
