// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/read_whole_file.h"
#include "fileio/tests/scratch.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using fileio::FileFaultKind;
using fileio::ReadWholeFile;
using fileio::testing::WriteBytes;

// Runs ReadWholeFile against real files and checks the bytes it returns or the fault it reports.
// The fixture gives each test a fresh scratch folder, where the test makes the file, FIFO, socket
// or device node it needs; files under /proc supply what a plain file cannot, a size reported as
// zero and a read that fails. Whole faults are compared where the errno, size and limit matter,
// only the kind elsewhere.
class ReadWholeFileTest : public testing::Test {
protected:
    fileio::testing::ScratchFolder folder;
};

TEST_F(ReadWholeFileTest, ReadsEveryByteUpToTheLimit) {
    // The explicit length keeps the string from ending at the first NUL: 8 bytes of JSON, a NUL,
    // 0xff, CR, LF and the literal's own terminator make 13.
    const std::string bytes = std::string("{\"a\": 1}\0\xff\r\n", 13);
    ASSERT_TRUE(WriteBytes(folder.Path("exact"), bytes));
    // The limit is inclusive: 13 bytes under a limit of 13 are read.
    const auto read = ReadWholeFile(folder.Path("exact"), bytes.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bytes);

    ASSERT_TRUE(WriteBytes(folder.Path("empty"), ""));
    const auto empty = ReadWholeFile(folder.Path("empty"), 10);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
}

TEST_F(ReadWholeFileTest, LargerThanTheLimitIsRefusedWithItsSize) {
    ASSERT_TRUE(WriteBytes(folder.Path("big"), std::string(100'001, 'x')));
    const auto read = ReadWholeFile(folder.Path("big"), 100'000);
    ASSERT_FALSE(read);
    // One byte over is enough. The errno is 0 because the limit refused the file, not a system
    // call.
    EXPECT_EQ(read.error(), (fileio::FileFault{FileFaultKind::TooLarge, 0, 100'001, 100'000}));
}

TEST_F(ReadWholeFileTest, AFileThatReportsNoSizeIsStillHeldToTheLimit) {
    struct stat info {};
    ASSERT_EQ(::stat("/proc/self/status", &info), 0);
    ASSERT_EQ(info.st_size, 0); // what makes it a test of reading past the limit
    const auto read = ReadWholeFile("/proc/self/status", 16);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, FileFaultKind::TooLarge);
    // The reported size of 0 says nothing of the real one, so the fault carries no size, only the
    // limit.
    EXPECT_EQ(read.error().size, std::nullopt);
    EXPECT_EQ(read.error().limit, 16u);
    // With room enough the same file is read, so the refusal above came from the limit.
    EXPECT_TRUE(ReadWholeFile("/proc/self/status", 1 << 20));
}

TEST_F(ReadWholeFileTest, AFailedReadIsAReadErrorNotAnEmptyFile) {
    // This file opens, but reading at its start fails with EIO, since nothing is mapped at address
    // 0.
    const auto read = ReadWholeFile("/proc/self/mem", 1 << 20);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, FileFaultKind::ReadFailed);
    EXPECT_EQ(read.error().error, EIO);
}

TEST_F(ReadWholeFileTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
    // No writer: opening it to read would wait for one forever.
    EXPECT_EQ(ReadWholeFile(folder.Path("fifo"), 100).error().kind, FileFaultKind::NotRegularFile);

    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder.Path("socket");
    // Strictly less, so that the zeroed address keeps a NUL after the path: copy() adds none.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(ReadWholeFile(socketPath, 100).error().kind, FileFaultKind::NotRegularFile);
    ::close(server);

    if (fileio::testing::MakeDeviceNode(folder.Path("device"))) {
        EXPECT_EQ(ReadWholeFile(folder.Path("device"), 100).error().kind,
                  FileFaultKind::NotRegularFile);
    }
    // An empty name gives the folder's own path with a slash after it.
    EXPECT_EQ(ReadWholeFile(folder.Path(""), 100).error().kind, FileFaultKind::IsDirectory);
}

TEST_F(ReadWholeFileTest, MissingFilesAndFolders) {
    EXPECT_EQ(ReadWholeFile(folder.Path("absent.json"), 100).error(),
              (fileio::FileFault{FileFaultKind::NotFound, ENOENT}));
    EXPECT_EQ(ReadWholeFile(folder.Path("absent/x.json"), 100).error().kind,
              FileFaultKind::NotFound);
    // A plain file used as a folder gives ENOTDIR: the same kind as a missing file, with its own
    // errno.
    ASSERT_TRUE(WriteBytes(folder.Path("plain"), "x"));
    EXPECT_EQ(ReadWholeFile(folder.Path("plain/x.json"), 100).error(),
              (fileio::FileFault{FileFaultKind::NotFound, ENOTDIR}));
}

TEST_F(ReadWholeFileTest, NamesAreTheSystemsBytes) {
    // The byte 0xff occurs in no valid UTF-8, so the name must reach the system unconverted.
    const std::string name = folder.Path("bad\xffname.json");
    ASSERT_TRUE(WriteBytes(name, "{}"));
    const auto read = ReadWholeFile(name, 100);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "{}");
}

TEST_F(ReadWholeFileTest, WithoutPermissionSaysSo) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads any file whatever its permissions";
    }
    ASSERT_TRUE(WriteBytes(folder.Path("secret"), "x"));
    ASSERT_EQ(::chmod(folder.Path("secret").c_str(), 0), 0);
    EXPECT_EQ(ReadWholeFile(folder.Path("secret"), 100).error().kind, FileFaultKind::NoPermission);
}

} // namespace
