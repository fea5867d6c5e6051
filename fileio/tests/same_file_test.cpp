// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/same_file.h"
#include "fileio/tests/scratch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fileio::IsSameFile;
using fileio::testing::WriteBytes;

// Gives one file several names and paths, puts another file beside it, and asks IsSameFile about
// each pair in both orders. The table holds the expected answers, and its text names the case that
// failed.
TEST(SameFileTest, EveryWayToTheSameFileIsTheSameFile) {
    const fileio::testing::ScratchFolder folder;
    ASSERT_TRUE(WriteBytes(folder.Path("setup.json"), "{}"));
    // The same bytes as setup.json, so a comparison of contents would wrongly match them.
    ASSERT_TRUE(WriteBytes(folder.Path("other.json"), "{}"));
    ASSERT_EQ(::link(folder.Path("setup.json").c_str(), folder.Path("hard.json").c_str()), 0);
    ASSERT_EQ(::symlink("setup.json", folder.Path("soft.json").c_str()), 0);
    // "sub" must exist: the system looks it up before following the ".." after it.
    ASSERT_EQ(::mkdir(folder.Path("sub").c_str(), 0755), 0);
    const std::string setup = folder.Path("setup.json");

    struct Case {
        const char* what;
        std::string other;
        bool same;
    };
    const Case cases[] = {
        {"the same spelling", setup, true},
        {"through ./", folder.Path() + "/./setup.json", true},
        {"through a folder and back", folder.Path("sub/../setup.json"), true},
        {"a hard link", folder.Path("hard.json"), true},
        {"a symbolic link", folder.Path("soft.json"), true},
        {"another file of the same bytes", folder.Path("other.json"), false},
        {"a file that does not exist", folder.Path("absent.json"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSameFile(c.other, setup), c.same) << c.what;
        EXPECT_EQ(IsSameFile(setup, c.other), c.same) << c.what;
    }
    // Equal spelling is not enough: stat fails, and the answer is false before the zeroed device
    // and inode numbers could compare equal.
    EXPECT_FALSE(IsSameFile(folder.Path("absent.json"), folder.Path("absent.json")));
}

} // namespace
