/*
 * Runs the command line's grid subcommand on key files in temporary folders and checks both what
 * it prints and what it leaves on disk. One test follows a layout from a first run, through a
 * repeat that changes nothing, to a --keep-tips run on an empty file. The other feeds argument
 * lists that must fail with exit code 2 before the file is touched. It then holds the file's lock,
 * so that a save fails with exit code 1 and names the holder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/command_line_run.h"
#include "keyfile/file_lock.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::Outcome;
using testing::RunKeycard;
using testing::ReadFile;
using testing::TempDir;

TEST(GridCommand, LaysOutTheFileAndKeepsTheRest) {
    TempDir dir;
    // The file opens with a comment line and spells the key Hotkey; the saved file must keep that
    // comment and the section order, write the key as HotKey=Q for slot 0,0, and add a Tip line
    // after Buttonpos.
    const std::string path = dir.Write("customkeys.txt", "// mine\r\n[CmdMove]\r\nHotkey=M\r\nButtonpos=0,0\r\n");
    const Outcome run = RunKeycard({"grid", "--layout", "qwerty", "--file", path});
    EXPECT_EQ(run.result.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(" commands changed"), std::string::npos);
    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved.rfind("// mine\r\n[CmdMove]\r\nHotKey=Q\r\nButtonpos=0,0\r\nTip=", 0), 0u) << saved;
    // Commands that were not in the original file are written too, such as AHbz taking Z.
    EXPECT_NE(saved.find("[AHbz]\r\nHotKey=Z\r\n"), std::string::npos);

    // The same layout again changes nothing; --keep-tips leaves the tips as they are.
    EXPECT_EQ(RunKeycard({"grid", "--file", path, "--layout", "QWERASDFZXCV"}).out, "0 commands changed\n");
    const std::string keptPath = dir.Write("kept.txt", "");
    EXPECT_EQ(RunKeycard({"grid", "--layout", "azerty", "--keep-tips", "--file", keptPath}).result.exitCode, 0);
    // kept.txt starts empty, so with --keep-tips no Tip line may appear in it at all.
    EXPECT_EQ(ReadFile(keptPath).find("Tip="), std::string::npos);
}

TEST(GridCommand, BadArgumentsWriteNothing) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\nHotkey=M\n");
    // Each list must be rejected: no layout, an unknown layout name, eleven letters, a repeated
    // letter, a character that is not a letter, two layouts, a stray argument, and a --layout with
    // no value.
    const std::vector<std::vector<std::string>> cases = {
        {"grid", "--file", path},
        {"grid", "--layout", "dvorak", "--file", path},
        {"grid", "--layout", "QWERASDFZXC", "--file", path},
        {"grid", "--layout", "QWERASDFZXCQ", "--file", path},
        {"grid", "--layout", "QWERASDFZXC!", "--file", path},
        {"grid", "--layout", "qwerty", "--layout", "azerty", "--file", path},
        {"grid", "--layout", "qwerty", "extra", "--file", path},
        {"grid", "--file", path, "--layout"},
    };
    for (const auto& args : cases) {
        const Outcome run = RunKeycard(args);
        // args[2] names the case in a failure message.
        EXPECT_EQ(run.result.exitCode, 2) << args[2];
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(ReadFile(path), "[CmdMove]\nHotkey=M\n");

    // Another writer holding the file's lock all the while: nothing written, the lock left to its holder.
    std::string problem;
    // The lock is held by this test's own process until the test ends, so the child run must name
    // this process's id and leave the .lock file to its holder.
    const std::optional<FileLock> held = FileLock::Take(path, problem);
    ASSERT_TRUE(held) << problem;
    const Outcome locked = RunKeycard({"grid", "--layout", "qwerty", "--file", path});
    EXPECT_EQ(locked.result.exitCode, 1);
    EXPECT_NE(locked.err.find("cannot save"), std::string::npos);
    EXPECT_NE(locked.err.find("(process " + std::to_string(::getpid()) + ") is saving this file"), std::string::npos)
        << locked.err;
    EXPECT_EQ(ReadFile(path), "[CmdMove]\nHotkey=M\n");
    EXPECT_TRUE(std::filesystem::exists(path + ".lock"));
}

}  // namespace
}  // namespace keycard
