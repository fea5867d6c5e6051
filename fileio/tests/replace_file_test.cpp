// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/replace_file.h"
#include "fileio/tests/scratch.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using fileio::FileFaultKind;
using fileio::ReplaceFile;
using fileio::testing::ReadBytes;
using fileio::testing::WriteBytes;

// Runs ReplaceFile on real folders and disks, and checks the target's bytes, its mode and what
// else lies beside it. Where the replacement must fail, kOld has to be read back unchanged;
// listing the folder with Entries shows a temporary file left behind, which the target alone would
// not. Full and read-only disks are small tmpfs mounts, skipped when they cannot be made, and a
// write cut short by a signal runs in a child process.
const std::string kOld = "{\"name\": \"old\"}\n";
const std::string kNew(8 * 1024, 'n'); // more than a full small disk holds

// Hidden names are listed too, so a temporary file cannot go unseen. Sorted because the system
// gives entries in no set order and the tests compare whole lists.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// lstat, not stat, so that a symbolic link shows as a link and not as its target. A path that
// cannot be examined gives 0, which passes none of the S_IS... checks.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

class ReplaceFileTest : public testing::Test {
protected:
    fileio::testing::ScratchFolder folder;
};

TEST_F(ReplaceFileTest, CreatesANewFileWithTheUmasksMode) {
    // Set here so that the expected mode does not hang on the caller's umask: 0666 less 022 is
    // 0644. It is put back before the first ASSERT, which would leave the test early.
    const mode_t mask = ::umask(022);
    const auto done = ReplaceFile(folder.Path("new.json"), kNew);
    ::umask(mask);
    ASSERT_TRUE(done) << static_cast<int>(done.error().kind);
    EXPECT_EQ(ReadBytes(folder.Path("new.json")), kNew);
    EXPECT_EQ(ModeOf(folder.Path("new.json")) & 07777, 0644u);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"new.json"});
}

TEST_F(ReplaceFileTest, ReplacesAFileKeepingItsPermissions) {
    ASSERT_TRUE(WriteBytes(folder.Path("kept.json"), kOld));
    // A new file under the common umask of 022 would get 0644, so 0604 shows that the mode came
    // from the old file.
    ASSERT_EQ(::chmod(folder.Path("kept.json").c_str(), 0604), 0);
    // 5 bytes over 16: a tail of the old content would show if the file were merely overwritten.
    ASSERT_TRUE(ReplaceFile(folder.Path("kept.json"), "short"));
    EXPECT_EQ(ReadBytes(folder.Path("kept.json")), "short");
    EXPECT_EQ(ModeOf(folder.Path("kept.json")) & 07777, 0604u);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"kept.json"});
}

TEST_F(ReplaceFileTest, ThroughALinkTheFileItPointsToIsReplacedAndTheLinkKept) {
    ASSERT_EQ(::mkdir(folder.Path("real").c_str(), 0755), 0);
    ASSERT_TRUE(WriteBytes(folder.Path("real/setup.json"), kOld));
    // The link's text is relative to the folder holding the link, not to the process's working
    // folder.
    ASSERT_EQ(::symlink("real/setup.json", folder.Path("link.json").c_str()), 0);
    ASSERT_TRUE(ReplaceFile(folder.Path("link.json"), kNew));
    EXPECT_TRUE(S_ISLNK(ModeOf(folder.Path("link.json"))));
    EXPECT_EQ(ReadBytes(folder.Path("real/setup.json")), kNew);
    // The real file's folder is the one listed, as a temporary file has to be on the same file
    // system for a rename.
    EXPECT_EQ(Entries(folder.Path("real")), std::vector<std::string>{"setup.json"});
}

TEST_F(ReplaceFileTest, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    ASSERT_EQ(::mkdir(folder.Path("folder").c_str(), 0755), 0);
    EXPECT_EQ(ReplaceFile(folder.Path("folder"), kNew).error().kind, FileFaultKind::IsDirectory);
    EXPECT_TRUE(S_ISDIR(ModeOf(folder.Path("folder"))));

    ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReplaceFile(folder.Path("fifo"), kNew).error().kind, FileFaultKind::NotRegularFile);
    EXPECT_TRUE(S_ISFIFO(ModeOf(folder.Path("fifo"))));

    std::vector<std::string> left{"fifo", "folder"};
    if (fileio::testing::MakeDeviceNode(folder.Path("device"))) {
        EXPECT_EQ(ReplaceFile(folder.Path("device"), kNew).error().kind,
                  FileFaultKind::NotRegularFile);
        EXPECT_TRUE(S_ISCHR(ModeOf(folder.Path("device"))));
        // Entries sorts its names, and "device" comes before "fifo".
        left.insert(left.begin(), "device");
    }
    EXPECT_EQ(Entries(folder.Path()), left);
}

TEST_F(ReplaceFileTest, AMissingFolderIsSaid) {
    EXPECT_EQ(ReplaceFile(folder.Path("absent/x.json"), kNew).error().kind,
              FileFaultKind::FolderMissing);
    // A file stands where the folder should be, which the system reports as ENOTDIR and not
    // ENOENT; both must come out as FolderMissing, though FaultOfErrno gives NotFound for them.
    ASSERT_TRUE(WriteBytes(folder.Path("plain"), kOld));
    EXPECT_EQ(ReplaceFile(folder.Path("plain/x.json"), kNew).error().kind,
              FileFaultKind::FolderMissing);
}

TEST_F(ReplaceFileTest, AFullDiskLeavesTheOldFileAsItWas) {
    fileio::testing::SmallDisk disk(16 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.WhyNot();
    }
    // Written before Fill, which leaves no room for it.
    ASSERT_TRUE(WriteBytes(disk.Path("setup.json"), kOld));
    ASSERT_TRUE(disk.Fill());
    // Taken after Fill, so that its filler files count as already there.
    const std::vector<std::string> before = Entries(disk.Path());
    const auto done = ReplaceFile(disk.Path("setup.json"), kNew);
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().kind, FileFaultKind::NoSpace);
    EXPECT_EQ(done.error().error, ENOSPC);
    EXPECT_EQ(ReadBytes(disk.Path("setup.json")), kOld);
    EXPECT_EQ(Entries(disk.Path()), before); // no temporary file left
}

TEST_F(ReplaceFileTest, AReadOnlyDiskLeavesTheOldFileAsItWas) {
    fileio::testing::SmallDisk disk(16 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.WhyNot();
    }
    // The old file has to be in place before the remount, after which nothing can be written.
    ASSERT_TRUE(WriteBytes(disk.Path("setup.json"), kOld));
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_EQ(ReplaceFile(disk.Path("setup.json"), kNew).error(),
              (fileio::FileFault{FileFaultKind::ReadOnlyFileSystem, EROFS}));
    EXPECT_EQ(ReadBytes(disk.Path("setup.json")), kOld);
}

TEST_F(ReplaceFileTest, AFolderWithoutWritePermissionLeavesTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder whatever its permissions";
    }
    ASSERT_TRUE(WriteBytes(folder.Path("setup.json"), kOld));
    // 0555 still lets the folder be listed and the file read, but no entry be added or renamed.
    // ScratchFolder gives the permission back before removing it.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    EXPECT_EQ(ReplaceFile(folder.Path("setup.json"), kNew).error().kind,
              FileFaultKind::NoPermission);
    EXPECT_EQ(ReadBytes(folder.Path("setup.json")), kOld);
}

TEST_F(ReplaceFileTest, NamesAreTheSystemsBytes) {
    const std::string name = folder.Path("bad\xffname.json");
    ASSERT_TRUE(WriteBytes(name, kOld));
    ASSERT_TRUE(ReplaceFile(name, kNew));
    EXPECT_EQ(ReadBytes(name), kNew);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"bad\xffname.json"});
}

// A name of the longest length the folder takes still leaves room for the
// temporary file's beside it.
TEST_F(ReplaceFileTest, ANameAsLongAsTheFolderTakesIsCreatedAndReplaced) {
    // 251 letters and ".pdf" make 255 bytes, so a temporary name built by adding to this one would
    // be too long.
    const std::string name = std::string(251, 'l') + ".pdf";
    ASSERT_EQ(name.size(), 255u);
    ASSERT_TRUE(ReplaceFile(folder.Path(name), kOld));
    EXPECT_EQ(ReadBytes(folder.Path(name)), kOld);
    // The second call meets an existing target, where the first had none.
    const auto replaced = ReplaceFile(folder.Path(name), kNew);
    ASSERT_TRUE(replaced) << static_cast<int>(replaced.error().kind) << " "
                          << replaced.error().error;
    EXPECT_EQ(ReadBytes(folder.Path(name)), kNew);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{name});
}

// Replaces `path` in a process whose files may not grow past 1 KiB: the
// first write past it ends the process with SIGXFSZ, as any signal could.
[[noreturn]] void ReplaceUnderASizeLimit(const std::string& path) {
    // SIGXFSZ dumps core by default; a limit of 0 keeps that file from being written.
    const rlimit none = {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    // kNew is 8192 bytes, so the write cannot finish under 1024.
    const rlimit small = {1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Were the signal inherited as ignored, the write would fail with EFBIG and the process live
    // on.
    std::signal(SIGXFSZ, SIG_DFL);
    (void)ReplaceFile(path, kNew);
    // Reached only if no signal came; the plain exit then fails the test's KilledBySignal check.
    std::_Exit(0);
}

// A process ended by a signal in the middle of the write leaves the old file
// and nothing else.
TEST_F(ReplaceFileTest, AProcessEndedWhileWritingLeavesTheOldFileAlone) {
    ASSERT_TRUE(WriteBytes(folder.Path("setup.json"), kOld));
    // The statement runs in a child process, so the limits and the signal do not touch the test
    // program. The empty pattern accepts whatever it prints.
    EXPECT_EXIT(ReplaceUnderASizeLimit(folder.Path("setup.json")), testing::KilledBySignal(SIGXFSZ),
                "");
    EXPECT_EQ(ReadBytes(folder.Path("setup.json")), kOld);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"setup.json"});
}

} // namespace
