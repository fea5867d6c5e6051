// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/replace_file.h"

#include "fileio/system_fault.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {
namespace {

using Outcome = calc::Result<void, FileFault>;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at, existing or not: the link is
// kept and what it points to is replaced.
calc::Result<std::string, FileFault> FinalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return calc::Failure{FaultOfErrno(errno, FileFaultKind::WriteFailed)};
        }
        target.resize(static_cast<std::size_t>(length));
        path = !target.empty() && target[0] == '/' ? target : FolderOf(path) + "/" + target;
    }
    return calc::Failure{FileFault{FileFaultKind::WriteFailed, ELOOP}};
}

// A fault met while writing the temporary file: its folder missing says more
// than ENOENT.
FileFault WriteFault(int error) {
    if (error == ENOENT || error == ENOTDIR) {
        return {FileFaultKind::FolderMissing, error};
    }
    return FaultOfErrno(error, FileFaultKind::WriteFailed);
}

// The longest name the folder takes, 255 bytes on most file systems.
std::size_t LongestName(const std::string& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

// A hidden name beside the target, made of the target's own and a part that
// differs between processes and calls: the target's name is shortened, at a
// character's first byte, for the whole to fit in `longest` bytes, so that a
// target whose name is as long as the folder allows can still be replaced.
std::string TemporaryName(const std::string& folder, const std::string& name, std::size_t longest) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string unique = "." + std::to_string(::getpid()) + "-" +
                               std::to_string(seed ^ static_cast<unsigned>(now)) + "-" +
                               std::to_string(counter.fetch_add(1)) + ".tmp";
    const std::size_t room = longest > unique.size() + 1 ? longest - unique.size() - 1 : 0;
    std::size_t kept = name.size() < room ? name.size() : room;
    while (kept > 0 && kept < name.size() &&
           (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) {
        --kept; // a UTF-8 continuation byte: cut before its character
    }
    return folder + "/." + name.substr(0, kept) + unique;
}

// Every call checked: a short write is taken up where it stopped.
void WriteAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return;
        }
        if (wrote == 0) { // no progress and no reason: never loop on it
            error = EIO;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

// The temporary file given the old one's permissions, written whole and
// flushed to the disk; each step checked, since any may be where a full disk
// or a failing device shows. Returns the errno, 0 once done.
int Fill(int fd, std::string_view bytes, const struct stat* old) {
    int error = 0;
    if (old != nullptr && ::fchmod(fd, old->st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0) {
        WriteAll(fd, bytes, error);
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    return error;
}

// A file system may report a failed write only when the file is closed.
int Close(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

// The name of a temporary file beside the target that holds the new content,
// whole and flushed, or why there is none; none is left behind on failure.
using Temporary = calc::Result<std::string, FileFault>;

// The new content in a file that has no name while it is written (O_TMPFILE),
// named beside the target only once whole and flushed: a process ended
// meanwhile, by a signal or a crash, leaves nothing behind. Nothing when the
// file system or the system does not make such files, or gives them no name.
std::optional<Temporary> WriteUnnamed(const std::string& folder, const std::string& name,
                                      std::string_view bytes, const struct stat* old) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            return std::nullopt;
        }
        return Temporary{calc::Failure{WriteFault(errno)}};
    }
    if (const int error = Fill(fd, bytes, old); error != 0) {
        ::close(fd);
        return Temporary{calc::Failure{WriteFault(error)}};
    }
    // Linking the descriptor itself needs a privilege; its /proc entry does not.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::size_t longest = LongestName(folder);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        std::string temporary = TemporaryName(folder, name, longest);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            if (const int closed = Close(fd); closed != 0) {
                ::unlink(temporary.c_str());
                return Temporary{calc::Failure{WriteFault(closed)}};
            }
            return Temporary{std::move(temporary)};
        }
        error = errno;
    }
    ::close(fd);
    if (error == ENOENT) { // no /proc mounted
        return std::nullopt;
    }
    return Temporary{calc::Failure{WriteFault(error)}};
}

// The new content in a file named beside the target from the start.
Temporary WriteNamed(const std::string& folder, const std::string& name, std::string_view bytes,
                     const struct stat* old) {
    const std::size_t longest = LongestName(folder);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(folder, name, longest);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST) {
            return calc::Failure{WriteFault(errno)};
        }
    }
    if (fd < 0) {
        return calc::Failure{FileFault{FileFaultKind::WriteFailed, EEXIST}};
    }
    int error = Fill(fd, bytes, old);
    if (const int closed = Close(fd); error == 0) {
        error = closed;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return calc::Failure{WriteFault(error)};
    }
    return temporary;
}

// After the rename, the folder's entry is made durable too; a file system
// that cannot flush a folder says EINVAL, which loses nothing.
Outcome SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return calc::Failure{WriteFault(errno)};
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    if (!synced) {
        return calc::Failure{WriteFault(error)};
    }
    return {};
}

} // namespace

Outcome ReplaceFile(const std::string& path, std::string_view bytes) {
    const auto target = FinalTarget(path);
    if (!target) {
        return calc::Failure{target.error()};
    }
    struct stat old {};
    bool exists = true;
    if (::stat(target->c_str(), &old) != 0) {
        if (errno != ENOENT) {
            return calc::Failure{WriteFault(errno)};
        }
        exists = false;
    } else if (S_ISDIR(old.st_mode)) {
        return calc::Failure{FileFault{FileFaultKind::IsDirectory}};
    } else if (!S_ISREG(old.st_mode)) {
        return calc::Failure{FileFault{FileFaultKind::NotRegularFile}};
    }

    // The new content goes to a file of its own beside the target, so that a
    // rename swaps it in at once; the umask applies to a new file's 0666.
    const std::string folder = FolderOf(*target);
    const struct stat* kept = exists ? &old : nullptr;
    std::optional<Temporary> unnamed = WriteUnnamed(folder, NameOf(*target), bytes, kept);
    const Temporary temporary =
        unnamed ? std::move(*unnamed) : WriteNamed(folder, NameOf(*target), bytes, kept);
    if (!temporary) {
        return calc::Failure{temporary.error()};
    }
    if (::rename(temporary->c_str(), target->c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary->c_str());
        return calc::Failure{WriteFault(error)};
    }
    return SyncFolder(folder);
}

} // namespace fileio
