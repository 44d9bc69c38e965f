/*
 * Checks the lock that key-file writers take beside the file. Take creates path.lock holding the
 * holder's process number and program name, and can wait for a while before giving up and naming
 * the holder. The lock file goes away when the FileLock is destroyed. Whether the lock is held
 * depends on a live holder, not on the file being there: leftover files never block, and the
 * kernel releases the lock of a killed holder. Forked writers serialized by the lock must lose no
 * save.
 */
#include "keyfile/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "catalog/command_catalog.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;

// The text a lock file is expected to hold: the process number, a newline, the program name from
// /proc/self/comm cut at its newline, and a newline.
std::string LockText() {
    std::string program = ReadFile("/proc/self/comm");
    return std::to_string(::getpid()) + "\n" + program.substr(0, program.find('\n')) + "\n";
}

TEST(FileLock, IsHeldByOneWriterAtATimeAndRemovedAfter) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "");
    const std::string lockPath = path + ".lock";
    std::string problem;
    {
        const std::optional<FileLock> lock = FileLock::Take(path, problem);
        ASSERT_TRUE(lock) << problem;
        EXPECT_EQ(ReadFile(lockPath), LockText());
        // Another writer waits, then gives up naming the holder.
        std::optional<LockHolder> holder;
        // This process already holds the lock, so a second Take waits 120 ms, fails, and fills
        // holder from the lock file.
        EXPECT_FALSE(FileLock::Take(path, problem, &holder, std::chrono::milliseconds(120)));
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->pid, ::getpid());
        EXPECT_EQ(holder->program + "\n", LockText().substr(LockText().find('\n') + 1));
        EXPECT_NE(problem.find(holder->program + " (process " + std::to_string(::getpid()) + ")"), std::string::npos)
            << problem;
        EXPECT_NE(problem.find("customkeys.txt.lock"), std::string::npos) << problem;
    }
    // Leaving the scope destroyed the FileLock, which removed its file; the temporary taken next
    // is released at the end of its statement.
    EXPECT_FALSE(std::filesystem::exists(lockPath));
    EXPECT_TRUE(FileLock::Take(path, problem));

    // Through a symbolic link, the lock is the target's, which writers by its own name take too.
    ASSERT_EQ(::symlink("customkeys.txt", dir.File("link.txt").c_str()), 0);
    const std::optional<FileLock> byLink = FileLock::Take(dir.File("link.txt"), problem);
    ASSERT_TRUE(byLink);
    EXPECT_TRUE(std::filesystem::exists(lockPath));
    // While the lock taken through the link is held, a take by the real name fails with no wait.
    EXPECT_FALSE(FileLock::Take(path, problem, nullptr, std::chrono::milliseconds(0)));
}

TEST(FileLock, ALockFileLeftBehindNeverBlocks) {
    TempDir dir;
    const std::string path = dir.File("customkeys.txt");
    const std::string lockPath = path + ".lock";
    std::string problem;
    // Whatever a leftover file says, a live process (process 1 after a reboot) or nothing, it holds no lock.
    for (const std::string& text : {std::string("1\ninit\n"), std::to_string(::getppid()) + "\n", std::string()}) {
        testing::WriteFile(lockPath, text);
        // A zero wait makes one attempt; each case must succeed and overwrite the leftover with
        // this process's text.
        const std::optional<FileLock> lock = FileLock::Take(path, problem, nullptr, std::chrono::milliseconds(0));
        EXPECT_TRUE(lock) << text << ": " << problem;
        EXPECT_EQ(ReadFile(lockPath), LockText());
    }

    // A holder killed while holding it: the kernel let go of its lock.
    int ready[2];
    // The pipe lets the child report whether it got the lock before the parent tries, so the
    // parent does not race the child's Take.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // pause blocks until the SIGKILL below, so the child dies holding the lock and no destructor
    // removes its file.
    if (child == 0) {
        std::string childProblem;
        const std::optional<FileLock> lock = FileLock::Take(path, childProblem);
        const char held = lock ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_FALSE(FileLock::Take(path, problem, nullptr, std::chrono::milliseconds(0)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(lockPath));  // left behind
    EXPECT_TRUE(FileLock::Take(path, problem, nullptr, std::chrono::milliseconds(0))) << problem;
    ::close(ready[0]);
    ::close(ready[1]);

    // No lock can be made beside a file in a missing directory, and the problem carries the
    // system's error text.
    EXPECT_FALSE(FileLock::Take(dir.File("missing/customkeys.txt"), problem));
    EXPECT_NE(problem.find("No such file or directory"), std::string::npos) << problem;
}

// Writers that each load, change one command and save under the lock: every change arrives.
TEST(FileLock, ConcurrentWritersLoseNoUpdate) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nHotkey=M\r\n");
    // Each writer changes a different record, 1 to 6, so a save made from a stale load would drop
    // another writer's tip.
    constexpr int kWriters = 6;
    std::vector<pid_t> writers;
    for (int i = 0; i < kWriters; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::string problem;
            std::optional<FileLock> lock = FileLock::Take(path, problem);
            if (!lock) ::_exit(2);
            HotkeyTable table = LoadHotkeyTable(path);
            table[static_cast<std::size_t>(i + 1)].value(Field::Tip) = "writer " + std::to_string(i);
            table[static_cast<std::size_t>(i + 1)].modified = true;
            const bool failed = SaveHotkeyTable(table, path).has_value();
            lock.reset();  // _exit runs no destructor
            ::_exit(failed ? 1 : 0);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        // A child exits with 2 when it got no lock and with 1 when its save failed.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const HotkeyTable saved = LoadHotkeyTable(path);
    for (int i = 0; i < kWriters; ++i) {
        EXPECT_EQ(saved[static_cast<std::size_t>(i + 1)].value(Field::Tip), "writer " + std::to_string(i));
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"customkeys.txt", "customkeys.txt.bak"}));  // no lock left
}

}  // namespace
}  // namespace keycard
