// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace fileio::testing {

// A new folder of the test's own, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A tmpfs of a few kilobytes mounted on a scratch folder, so that a full disk
// or a read-only one is real; it needs root. When it cannot be mounted,
// Mounted() is false and WhyNot() says why.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }
    const std::string& Path() const { return folder_.Path(); }
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    // Fills what space is left with a file of zeros; true once the disk said ENOSPC.
    bool Fill();
    // Remounts the disk read-only; false when the system refused.
    bool MakeReadOnly();

private:
    ScratchFolder folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

// Writes `bytes` to `path` whole; false on any failure.
bool WriteBytes(const std::string& path, const std::string& bytes);
// The bytes of `path`, or nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& path);

// A character device node at `path`, the null device's numbers; root only.
// Nothing but the node in a scratch folder is ever touched.
bool MakeDeviceNode(const std::string& path);

} // namespace fileio::testing
