// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/tests/scratch.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fileio::testing {

// Gives the file tests real folders, disks and device nodes to work on. ScratchFolder owns a
// folder that mkdtemp names by overwriting the X's in `pattern`, and throws if it gets none.
// SmallDisk mounts a tmpfs over a ScratchFolder of its own; its destructor body runs before that
// member's, so the disk is detached before the folder is removed.
ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fileio-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
}

// Errors go to `ignored`, as an exception leaving a destructor would end the program.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // A test may have left a folder unwritable: give it back first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        if (entry.is_directory(ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// A refused mount does not throw: mounted_ stays false and whyNot_ holds the reason, for the test
// to skip with.
SmallDisk::SmallDisk(std::size_t bytes) {
    if (::geteuid() != 0) {
        whyNot_ = "mounting a small tmpfs needs root";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
        whyNot_ = "mount -t tmpfs refused: " + std::string(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(folder_.Path().c_str(), MNT_DETACH);
    }
}

bool SmallDisk::Fill() {
    const int fd = ::open(Path("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        // No room even for a new file means the disk is full already.
        return errno == ENOSPC;
    }
    const std::string zeros(4096, '\0');
    int error = 0;
    // Ends only on a failed write. A partial one returns a positive count, and the next round
    // meets the error.
    for (;;) {
        if (::write(fd, zeros.data(), zeros.size()) < 0) {
            // Copied at once, since the calls below may change errno.
            error = errno;
            break;
        }
    }
    ::close(fd);
    // What a page left could still hold, a byte at a time.
    const int last = ::open(Path("filler-tail").c_str(), O_WRONLY | O_CREAT, 0644);
    if (last >= 0) {
        // Writes the empty literal's terminating NUL, one byte each time.
        while (::write(last, "", 1) == 1) {
        }
        ::close(last);
    }
    return error == ENOSPC;
}

bool SmallDisk::MakeReadOnly() {
    return ::mount("tmpfs", folder_.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so that a failure to flush buffered bytes counts too.
    file.close();
    return !file.fail();
}

std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool MakeDeviceNode(const std::string& path) {
    // Root may still be refused, in a container for instance; that gives false as well.
    return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

} // namespace fileio::testing
