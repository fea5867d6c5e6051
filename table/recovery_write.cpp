// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/recovery_write.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace table {
namespace {

// Fills a temporary file, then renames it into place, so that the final name never stands for a
// half-written setup. The first error is carried through the steps in one variable and decides
// whether the rename happens. Both names have to lie on one filesystem, since rename does not
// cross them.
int OpenAnew(const char* part) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int fd = open(part, kFlags, 0600);
    if (fd >= 0 || errno != EEXIST || unlink(part) != 0) {
        return fd;
    }
    return open(part, kFlags, 0600);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take less than asked: of 100 bytes with 60 written, the next turn sends the
        // last 40.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

int WriteRecoveryFile(const char* path, const char* part, std::string_view bytes) {
    const int fd = OpenAnew(part);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(part, path) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(part);
    }
    return error;
}

} // namespace table
