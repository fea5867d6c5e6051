// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/read_whole_file.h"

#include "fileio/system_fault.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {
namespace {

std::optional<FileFault> FaultOfKind(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return FileFault{FileFaultKind::IsDirectory};
    }
    if (!S_ISREG(info.st_mode)) {
        return FileFault{FileFaultKind::NotRegularFile};
    }
    return std::nullopt;
}

// Closes on every way out; a failed close of a file only read loses nothing.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

calc::Result<std::string, FileFault> ReadWholeFile(const std::string& path, std::uint64_t limit) {
    // A device is refused before it is opened: opening some has effects.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return calc::Failure{FaultOfErrno(errno, FileFaultKind::ReadFailed)};
    }
    if (auto fault = FaultOfKind(info)) {
        return calc::Failure{*fault};
    }
    // O_NONBLOCK: a FIFO put in the file's place meanwhile must not hang the open.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return calc::Failure{FaultOfErrno(errno, FileFaultKind::ReadFailed)};
    }
    if (::fstat(file.get(), &info) != 0) {
        return calc::Failure{FaultOfErrno(errno, FileFaultKind::ReadFailed)};
    }
    if (auto fault = FaultOfKind(info)) {
        return calc::Failure{*fault};
    }
    if (info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > limit) {
        return calc::Failure{
            FileFault{FileFaultKind::TooLarge, 0, static_cast<std::uint64_t>(info.st_size), limit}};
    }

    // One byte past the limit tells a file that grew, or that reports no size
    // (as those of /proc do), from one that fits.
    std::string bytes;
    std::uint64_t wanted = limit + 1;
    char buffer[64 * 1024];
    while (wanted > 0) {
        const std::size_t chunk = wanted < sizeof buffer ? wanted : sizeof buffer;
        const ssize_t got = ::read(file.get(), buffer, chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return calc::Failure{FileFault{FileFaultKind::ReadFailed, errno}};
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        wanted -= static_cast<std::uint64_t>(got);
    }
    if (bytes.size() > limit) {
        return calc::Failure{FileFault{FileFaultKind::TooLarge, 0, std::nullopt, limit}};
    }
    return bytes;
}

} // namespace fileio
