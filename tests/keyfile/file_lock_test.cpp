#include "keyfile/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "catalog/command_catalog.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;

pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FileLock, IsHeldByOneWriterAtATimeAndRemovedAfter) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "");
    const std::string lockPath = path + ".lock";
    std::string problem;
    {
        const std::optional<FileLock> lock = FileLock::Take(path, problem);
        ASSERT_TRUE(lock) << problem;
        EXPECT_EQ(ReadFile(lockPath), std::to_string(::getpid()) + "\n");
        EXPECT_FALSE(FileLock::Take(path, problem));
        EXPECT_NE(problem.find("process " + std::to_string(::getpid())), std::string::npos) << problem;
        EXPECT_NE(problem.find("customkeys.txt.lock"), std::string::npos) << problem;
    }
    EXPECT_FALSE(std::filesystem::exists(lockPath));
    EXPECT_TRUE(FileLock::Take(path, problem));

    // Through a symbolic link, the lock is the target's, which writers by its own name take too.
    ASSERT_EQ(::symlink("customkeys.txt", dir.File("link.txt").c_str()), 0);
    const std::optional<FileLock> byLink = FileLock::Take(dir.File("link.txt"), problem);
    ASSERT_TRUE(byLink);
    EXPECT_TRUE(std::filesystem::exists(lockPath));
    EXPECT_FALSE(FileLock::Take(path, problem));
}

TEST(FileLock, TakesOverALockLeftByAWriterThatIsGone) {
    TempDir dir;
    const std::string path = dir.File("customkeys.txt");
    const std::string lockPath = path + ".lock";
    std::string problem;
    struct Case {
        std::string text;
        bool old;
        bool taken;
    };
    const Case cases[] = {
        {std::to_string(GonePid()) + "\n", false, true},
        {std::to_string(::getppid()) + "\n", true, false},  // a live process, however old its lock
        {"", false, false},                                 // its taker is writing it just now
        {"", true, true},                                   // its taker died before writing it
        {"junk", true, true},
    };
    for (const Case& c : cases) {
        testing::WriteFile(lockPath, c.text);
        if (c.old) {
            const timeval past[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
            ::utimes(lockPath.c_str(), past);
        }
        const std::optional<FileLock> lock = FileLock::Take(path, problem);
        EXPECT_EQ(lock.has_value(), c.taken) << c.text;
        EXPECT_EQ(ReadFile(lockPath), lock ? std::to_string(::getpid()) + "\n" : c.text);
        std::filesystem::remove(lockPath);
    }

    EXPECT_FALSE(FileLock::Take(dir.File("missing/customkeys.txt"), problem));
    EXPECT_NE(problem.find("No such file or directory"), std::string::npos) << problem;
}

// Writers that each load, change one command and save under the lock: every change arrives.
TEST(FileLock, ConcurrentWritersLoseNoUpdate) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nHotkey=M\r\n");
    constexpr int kWriters = 6;
    std::vector<pid_t> writers;
    for (int i = 0; i < kWriters; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::string problem;
            std::optional<FileLock> lock;
            for (int wait = 0; !lock && wait < 2000; ++wait) {
                lock = FileLock::Take(path, problem);
                if (!lock) ::usleep(1000);
            }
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
