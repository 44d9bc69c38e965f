#include "keyfile/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReadWholeFile, ReadsEveryByteAndTellsMissingFromUnreadable) {
    TempDir dir;
    const std::string bytes("a\0b\xFF\r\n", 6);
    const FileContents read = ReadWholeFile(dir.Write("k.txt", bytes));
    EXPECT_TRUE(read.exists);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.bytes, bytes);

    const FileContents missing = ReadWholeFile(dir.File("none.txt"));
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.error);

    const FileContents directory = ReadWholeFile(dir.File(""));
    EXPECT_EQ(directory.error, "Is a directory");
}

TEST(WriteFileAtomically, ReplacesContentsKeepingPermissions) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "old");
    ::chmod(path.c_str(), 0640);
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);

    const std::string fresh = dir.File("fresh.txt");
    EXPECT_EQ(WriteFileAtomically(fresh, "x"), std::nullopt);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(fresh), 0666u & ~mask);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"fresh.txt", "k.txt"}));  // no temporary left behind
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    const std::string target = dir.Write("real.txt", "old");
    const std::string link = dir.File("link.txt");
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
    EXPECT_EQ(WriteFileAtomically(link, "new"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
}

TEST(WriteFileAtomically, FailureReportsTheReasonAndChangesNothing) {
    TempDir dir;
    const std::string readOnly = dir.Write("readonly.txt", "keep");
    ::chmod(readOnly.c_str(), 0444);
    const std::string plainFile = dir.Write("plain", "keep");
    std::filesystem::create_directory(dir.File("folder"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {dir.File("folder"), "Is a directory"},
        {dir.File("missing/k.txt"), "No such file or directory"},
        {plainFile + "/k.txt", "Not a directory"},
        {readOnly, "Permission denied"},  // refused even for root: the user marked it read-only
    };
    const std::vector<std::string> before = dir.Names();
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFileAtomically(c.path, "new"), c.reason) << c.path;
    }
    EXPECT_EQ(dir.Names(), before);
    EXPECT_EQ(ReadFile(readOnly), "keep");
    EXPECT_EQ(ReadFile(plainFile), "keep");
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
}

TEST(RemoveFile, DeletesAFileAndReportsOneThatStays) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "x");
    EXPECT_EQ(RemoveFile(path), std::nullopt);
    EXPECT_FALSE(ReadWholeFile(path).exists);
    EXPECT_EQ(RemoveFile(path), std::nullopt) << "a missing file is no failure";

    const std::string readOnly = dir.Write("ro.txt", "x");
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_EQ(RemoveFile(readOnly), "Permission denied");
    EXPECT_EQ(ReadFile(readOnly), "x");
    EXPECT_EQ(RemoveFile(dir.File("")), "Is a directory");
}

}  // namespace
}  // namespace keycard
