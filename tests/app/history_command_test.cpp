/*
 * Drives the history and restore subcommands end to end, with XDG_DATA_HOME pointed at a temporary
 * folder so that the versions listed are only this test's. Two edits, a set and then a grid,
 * produce two numbered versions and a .bak backup. The listing is parsed line by line, and
 * restores are then checked to swap the current file with the chosen version. Bad version names
 * and bad argument counts must exit with 2 and leave the file as it is.
 */
#include "app/history_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "app/command_line_run.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunKeycard;
using testing::TempDir;

TEST(HistoryCommand, ListsTheVersionsNewestFirstAndRestoresOneByItsNumberOrTheBackup) {
    TempDir data;
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "; mine\r\n[CmdMove]\r\nHotkey=Q\r\n");
    const std::string original = ReadFile(path);
    // Before any edit there is nothing to list, not even a header.
    EXPECT_TRUE(RunKeycard({"history", "--file", path}).out.empty());
    ASSERT_EQ(RunKeycard({"set", "--file", path, "CmdMove.Hotkey=W"}).result.exitCode, 0);
    const std::string second = ReadFile(path);
    ASSERT_EQ(RunKeycard({"grid", "--layout", "qwerty", "--file", path}).result.exitCode, 0);
    const std::string third = ReadFile(path);

    const Outcome listed = RunKeycard({"history", "--file", path});
    EXPECT_EQ(listed.result.exitCode, 0);
    // Each line holds a version number or bak, a tab, a date and time to the second, a tab, and
    // then the size in bytes.
    const std::regex line(R"(([0-9]+|bak)\t\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\t([0-9]+) bytes)");
    std::vector<std::string> names;
    std::istringstream lines(listed.out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        names.push_back(match[1]);
    }
    // Numbers run newest first, so version 1 is the file before the grid and version 2 the
    // original; the backup always comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "bak"}));
    EXPECT_NE(listed.out.find("\t" + std::to_string(second.size()) + " bytes\n"), std::string::npos) << listed.out;

    // Version 1 is the file before the grid; bringing it back keeps the grid's file as the newest version.
    const Outcome restored = RunKeycard({"restore", "1", "--file", path});
    EXPECT_EQ(restored.result.exitCode, 0) << restored.err;
    EXPECT_EQ(ReadFile(path), second);
    // Because each restore saves the replaced file as version 1, restoring 1 twice in a row
    // switches between the second and third contents.
    EXPECT_EQ(RunKeycard({"restore", "1", "--file", path}).result.exitCode, 0);
    EXPECT_EQ(ReadFile(path), third);
    EXPECT_EQ(RunKeycard({"restore", "bak", "--file", path}).result.exitCode, 0);
    EXPECT_EQ(ReadFile(path), original);

    for (const char* unknown : {"0", "9", "-1", "latest", ""}) {
        const Outcome refused = RunKeycard({"restore", unknown, "--file", path});
        EXPECT_EQ(refused.result.exitCode, 2) << unknown;
        EXPECT_FALSE(refused.err.empty());
        EXPECT_EQ(ReadFile(path), original);
    }
    EXPECT_EQ(RunKeycard({"restore", "--file", path}).result.exitCode, 2);
    EXPECT_EQ(RunKeycard({"restore", "1", "2", "--file", path}).result.exitCode, 2);
    EXPECT_EQ(RunKeycard({"history", "extra", "--file", path}).result.exitCode, 2);
    // Versions live under the data folder, so the key file's own folder holds only the file and
    // its backup.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"customkeys.txt", "customkeys.txt.bak"}));
}

}  // namespace
}  // namespace keycard
