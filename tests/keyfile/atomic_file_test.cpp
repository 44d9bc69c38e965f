/*
 * Tests the POSIX file helpers ReadWholeFile, WriteFileAtomically and RemoveFile. Failures come
 * back as error text such as "Permission denied". A write must change either everything or
 * nothing, keeping mode, ownership, symbolic links and hard links intact. Crash and size-limit
 * cases run in forked children with RLIMIT_FSIZE set, and the parent inspects the wait status.
 * Leftover temporaries carry a writer's pid in their name, and only those of vanished processes
 * are removed.
 */
#include "keyfile/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Keeps the permission bits plus setuid, setgid and sticky. If stat fails, st stays zeroed and
// this returns 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReadWholeFile, ReadsEveryByteAndTellsMissingFromUnreadable) {
    TempDir dir;
    // The explicit length is needed because the bytes contain a NUL.
    const std::string bytes("a\0b\xFF\r\n", 6);
    const FileContents read = ReadWholeFile(dir.Write("k.txt", bytes));
    EXPECT_TRUE(read.exists);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.bytes, bytes);

    const FileContents missing = ReadWholeFile(dir.File("none.txt"));
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.error);

    // File("") names the directory itself.
    const FileContents directory = ReadWholeFile(dir.File(""));
    EXPECT_EQ(directory.error, "Is a directory");
}

TEST(WriteFileAtomically, ReplacesContentsKeepingPermissions) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "old");
    ::chmod(path.c_str(), 0640);
    // Success is reported as nullopt, failure as the error text.
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);

    const std::string fresh = dir.File("fresh.txt");
    EXPECT_EQ(WriteFileAtomically(fresh, "x"), std::nullopt);
    // umask can only be read by setting it, so it is set to 0 and at once restored.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file gets 0666 limited by the process umask.
    EXPECT_EQ(ModeOf(fresh), 0666u & ~mask);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"fresh.txt", "k.txt"}));  // no temporary left behind
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    const std::string target = dir.Write("real.txt", "old");
    const std::string link = dir.File("link.txt");
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
    EXPECT_EQ(WriteFileAtomically(link, "new"), std::nullopt);
    // The link stays a link and its target receives the bytes.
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
    // Each failing write must leave the directory listing and every file exactly as before.
    const std::vector<std::string> before = dir.Names();
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFileAtomically(c.path, "new"), c.reason) << c.path;
    }
    EXPECT_EQ(dir.Names(), before);
    EXPECT_EQ(ReadFile(readOnly), "keep");
    EXPECT_EQ(ReadFile(plainFile), "keep");
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
}

// Runs body in a child process whose file-size limit is limit bytes; gives its wait status.
int RunLimited(rlim_t limit, const std::function<int()>& body) {
    // The child sets both the soft and hard file-size limits. It leaves through _exit, so none of
    // the parent's exit handlers run in the child. The parent gets the raw wait status, to be read
    // with WIFEXITED or WIFSIGNALED.
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A process id that belonged to a process now gone.
pid_t GonePid() {
    // The child exits at once and is reaped, so its pid no longer names a running process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

bool SupportsUnnamedFiles(const std::string& directory) {
    // O_TMPFILE makes an unnamed file in the directory. Opening one fails where the kernel or file
    // system lacks them.
    const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

nlink_t LinksOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_nlink;
}

TEST(WriteFileAtomically, AWriterKilledDuringItsWriteLeavesNothing) {
    TempDir dir;
    // A kill during the write can leave no entry behind only when unnamed files are available, so
    // the test is skipped elsewhere.
    if (!SupportsUnnamedFiles(dir.File(""))) GTEST_SKIP() << "no unnamed files on this file system";
    const std::string path = dir.Write("k.txt", "old");
    // The size limit's signal kills the writer in the middle of its write.
    const int status = RunLimited(4096, [&] { return WriteFileAtomically(path, std::string(64 * 1024, 'x')) ? 1 : 0; });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"k.txt"});
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(WriteFileAtomically, RemovesOnlyTheTemporariesOfWritersThatAreGone) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "old");
    // A pid of a reaped process marks a stale temporary. The test process's parent is running, so
    // its pid marks a live writer.
    const std::string gone = std::to_string(GonePid());
    const std::string alive = std::to_string(::getppid());
    // Of these, only the temporary of k.txt whose writer is gone may be removed. A live writer's
    // file, another file's temporary, a name whose pid field does not parse, and an .old- copy
    // must all stay.
    dir.Write(".k.txt.tmp-" + gone + "-3", "stale");
    dir.Write(".k.txt.tmp-" + alive + "-0", "in progress");
    dir.Write(".other.txt.tmp-" + gone + "-0", "another file's");
    dir.Write(".k.txt.tmp-x" + gone + "-0", "not ours");
    dir.Write(".k.txt.old-" + gone + "-0", "the copy of an interrupted rewrite");
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{".k.txt.old-" + gone + "-0", ".k.txt.tmp-" + alive + "-0",
                                                     ".k.txt.tmp-x" + gone + "-0", ".other.txt.tmp-" + gone + "-0",
                                                     "k.txt"}));
}

TEST(WriteFileAtomically, AWriteOverTheSizeLimitReportsItWhenTheSignalIsIgnored) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "old");
    const std::string other = dir.Write("other.txt", "old");
    // The second name forces other.txt down the in-place path, so both the replace path and the
    // in-place path meet the limit.
    ASSERT_EQ(::link(other.c_str(), dir.File("other-link.txt").c_str()), 0);
    const int status = RunLimited(4096, [&] {
        // With SIGXFSZ ignored, the oversized write fails with "File too large" instead of killing
        // the process.
        IgnoreFileSizeSignal();
        const bool replaced = WriteFileAtomically(path, std::string(64 * 1024, 'x')) == "File too large";
        const bool inPlace = WriteFileAtomically(other, std::string(64 * 1024, 'x')) == "File too large";
        return replaced && inPlace ? 0 : 1;
    });
    // A signalled child did not survive its writes, so its signal is reported.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(path), "old");
    // The in-place write had already changed other.txt, so the helper must have written the old
    // bytes back.
    EXPECT_EQ(ReadFile(other), "old") << "the old bytes are put back";
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"k.txt", "other-link.txt", "other.txt"}));
}

TEST(WriteFileAtomically, AFileWithOtherNamesIsRewrittenInPlace) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "old contents");
    ::chmod(path.c_str(), 0640);
    const std::string link = dir.File("link.txt");
    // A second hard link means a replaced file would split the names, so the write must keep the
    // same inode.
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    const ino_t inode = testing::InodeOf(path);
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::nullopt);
    EXPECT_EQ(ReadFile(link), "new");
    EXPECT_EQ(testing::InodeOf(path), inode);
    EXPECT_EQ(LinksOf(path), 2u);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"k.txt", "link.txt"}));
}

// A user who may write a file but not give it away: the owner and group must stay as they were.
TEST(WriteFileAtomically, AFileWhoseOwnerCannotBeKeptIsRewrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a file owned by someone else";
    TempDir dir;
    ::chmod(dir.File("").c_str(), 0777);
    const std::string path = dir.Write("k.txt", "old");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ::chmod(path.c_str(), 0666);
    const int status = RunLimited(RLIM_INFINITY, [&] {
        // The group is dropped first, because after setuid the process could no longer change its
        // group. Exit code 2 marks a failed setup.
        if (::setgid(65533) != 0 || ::setuid(65533) != 0) return 2;
        return WriteFileAtomically(path, "new") ? 1 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"k.txt"});
}

TEST(RemoveFile, DeletesAFileAndReportsOneThatStays) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "x");
    EXPECT_EQ(RemoveFile(path), std::nullopt);
    EXPECT_FALSE(ReadWholeFile(path).exists);
    // Removing an already missing file counts as success.
    EXPECT_EQ(RemoveFile(path), std::nullopt) << "a missing file is no failure";

    const std::string readOnly = dir.Write("ro.txt", "x");
    ::chmod(readOnly.c_str(), 0444);
    // The directory is writable, yet a read-only file is refused and kept.
    EXPECT_EQ(RemoveFile(readOnly), "Permission denied");
    EXPECT_EQ(ReadFile(readOnly), "x");
    EXPECT_EQ(RemoveFile(dir.File("")), "Is a directory");
}

}  // namespace
}  // namespace keycard
