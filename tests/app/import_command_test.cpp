/*
 * Checks the import subcommand, which copies every command's values from another key file into the
 * target while keeping the target's comments and unknown sections. The first test counts the
 * differing commands beforehand to predict the printed total, and checks the .bak copy. The second
 * imports UTF-8 text into a GBK file. The third lists bad sources and bad arguments with their
 * exit codes and messages, none of which may change the target or leave new files beside it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "app/command_line_run.h"
#include "catalog/command_catalog.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::Outcome;
using testing::RunKeycard;
using testing::ReadFile;
using testing::TempDir;

// A real azerty grid file from the tests' fixtures, used as the other file.
const std::string kFixture = std::string(KEYCARD_FIXTURES) + "/real/azerty-grid.txt";
// Holds Move on Q and a section no command uses: the import must replace the key and keep the
// section.
const char kMine[] = "; mine\r\n[CmdMove]\r\nHotkey=Q\r\n\r\n[MyOwnSection]\r\nfoo=bar\r\n";

TEST(ImportCommand, TakesTheOtherFilesCommandsKeepsTheRestAndBacksUp) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", kMine);
    const HotkeyTable before = LoadHotkeyTable(path);
    const HotkeyTable other = LoadHotkeyTable(kFixture);
    int differing = 0;
    // Both tables are indexed by the same catalog position, so index i is the same command in
    // each; the count of unequal rows is the total that import must print.
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i].values != other[i].values;

    const Outcome run = RunKeycard({"import", "--from", kFixture, "--file", path});
    EXPECT_EQ(run.result.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, std::to_string(differing) + " commands changed\n");
    const HotkeyTable after = LoadHotkeyTable(path);
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].values, other[i].values) << after[i].sectionName;
    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved.rfind("; mine\r\n", 0), 0u);
    EXPECT_NE(saved.find("[MyOwnSection]\r\nfoo=bar\r\n"), std::string::npos);  // nothing but the values is taken
    EXPECT_EQ(ReadFile(path + ".bak"), kMine);

    // A second import of the same file finds nothing left to change, whatever the order of the
    // flags.
    EXPECT_EQ(RunKeycard({"import", "--file", path, "--from", kFixture}).out, "0 commands changed\n");
}

// A UTF-8 file into a GBK one: its Chinese arrives as GBK, and what GBK cannot hold is left out and named.
TEST(ImportCommand, ConvertsIntoTheKeyFilesEncodingAndNamesWhatItLeavesOut) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", kMine);
    // Stop's tip holds a character that GBK cannot hold, while Attack's tip can be fully
    // converted.
    const std::string other = dir.Write("other.txt", "[CmdStop]\r\nHotkey=W\r\nTip=\xE5\x81\x9C \xF0\x9F\x98\x80\r\n"
                                                      "[CmdAttack]\r\nTip=\xE6\x94\xBB\xE5\x87\xBB\r\n");
    const Outcome run = RunKeycard({"import", "--from", other, "--file", path});
    EXPECT_EQ(run.result.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "keycard: left out, as GBK cannot hold their values: CmdStop\n");
    const HotkeyTable after = LoadHotkeyTable(path);
    const CommandRecord& stop = after[*FindCommandBySection("CmdStop")];
    // Only the value that cannot be held is left out: Stop's hotkey still arrives, and its tip
    // stays at the catalog's default.
    EXPECT_EQ(stop.value(Field::Hotkey), "W");
    EXPECT_EQ(stop.value(Field::Tip), CommandCatalog()[*FindCommandBySection("CmdStop")].value(Field::Tip));
    EXPECT_EQ(after[*FindCommandBySection("CmdAttack")].value(Field::Tip), "\xB9\xA5\xBB\xF7");  // 攻击 in GBK
}

TEST(ImportCommand, ABadOtherFileOrBadArgumentsWriteNothing) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", kMine);
    // A PNG signature followed by NUL bytes; the explicit length of 12 keeps the NULs, which would
    // otherwise end the literal early.
    const std::string binary = dir.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\0", 12));
    // Each case pairs arguments with the expected exit code and a piece of the error text: a
    // missing source and faulty arguments give 2, while a directory or a binary source gives 1.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"import", "--from", dir.File("missing.txt"), "--file", path}, 2, "No such file or directory"},
        {{"import", "--from", dir.path().string(), "--file", path}, 1, "Is a directory"},
        {{"import", "--from", binary, "--file", path}, 1, "not a text file"},
        {{"import", "--file", path}, 2, "import needs --from OTHER"},
        {{"import", "--file", path, "--from"}, 2, "--from needs a path"},
        {{"import", "--from", kFixture, "--from", kFixture, "--file", path}, 2, "--from given twice"},
        {{"import", "--from", kFixture, "extra", "--file", path}, 2, "import takes no argument 'extra'"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunKeycard(c.args);
        EXPECT_EQ(run.result.exitCode, c.exitCode) << c.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFile(path), kMine);
    // No .bak is made when nothing is imported.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"customkeys.txt", "picture.png"}));
}

}  // namespace
}  // namespace keycard
