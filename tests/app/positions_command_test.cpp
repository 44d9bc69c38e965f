// Positions on the command line: dump --positions, set of a position key, grid --reset-positions.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line_run.h"
#include "keyfile/test_files.h"
#include "support/catalog_fixtures.h"

namespace keycard {
namespace {

using testing::RealFile;

using testing::Outcome;
using testing::ReadFile;
using testing::RunKeycard;
using testing::TempDir;

// The dump's line of the command with that number.
std::string LineOf(const std::string& dump, int number) {
    // Returns the first dump line that starts with number followed by a tab, so 1 never matches a
    // line of 14. It returns an empty string when no line matches, so a failed EXPECT_EQ shows "".
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(std::to_string(number) + "\t")) return line;
    }
    return {};
}

TEST(PositionsCommand, DumpPrintsWhereEachCommandsButtonsStand) {
    const Outcome dump = RunKeycard({"dump", "--positions", "--file", RealFile("qweasy-grid.txt")});
    ASSERT_EQ(dump.result.exitCode, 0) << dump.err;
    // Each line holds the number, the name and three position columns, with "-" where a column has
    // no value.
    EXPECT_EQ(LineOf(dump.out, 0), "0\tCmdMove\t0,2\t-\t-");
    EXPECT_EQ(LineOf(dump.out, 14), "14\tCmdRally\t3,1\t-\t-");  // from [ARal]
    EXPECT_EQ(LineOf(dump.out, 38), "38\tAmil\t2,0\t1,0\t-");
    EXPECT_EQ(LineOf(dump.out, 95), "95\tAHbz\t1,0\t-\t1,0");
    EXPECT_EQ(LineOf(dump.out, 8), "8\tCmdCancel\t-\t-\t-");  // on no card

    TempDir dir;
    const std::string empty = dir.Write("customkeys.txt", "");
    // An empty key file dumps the catalog's default positions.
    EXPECT_EQ(LineOf(RunKeycard({"dump", "--positions", "--file", empty}).out, 96), "96\tAHwe\t1,2\t-\t1,0");
    // --raw is refused together with --positions, with exit code 2 as the refused sets below give.
    EXPECT_EQ(RunKeycard({"dump", "--positions", "--raw", "--file", empty}).result.exitCode, 2);
}

TEST(PositionsCommand, SetWritesAPositionWhereTheGameReadsItAndRefusesWhatIsNoSlot) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[Adef]\r\nHotkey=X\r\n");
    // Keys match sections and names regardless of case: adef.unbuttonpos lands in the existing
    // [Adef] as Unbuttonpos. CmdRally is written under [ARal], and new sections are appended after
    // the existing ones.
    const Outcome set = RunKeycard({"set", "--file", path, "CmdRally.Buttonpos=1,2", "adef.unbuttonpos=3,0",
                                    "AHbz.Researchbuttonpos=2,1"});
    ASSERT_EQ(set.result.exitCode, 0) << set.err;
    EXPECT_EQ(ReadFile(path),
              "[Adef]\r\nHotkey=X\r\nUnbuttonpos=3,0\r\n[ARal]\r\nButtonpos=1,2\r\n[AHbz]\r\nResearchbuttonpos=2,1\r\n");

    const std::string before = ReadFile(path);
    // Both coordinates out of range, non-numbers, an empty pair, a single number and a word; 3,0
    // and 1,2 were accepted above.
    for (const char* bad : {"CmdMove.Buttonpos=0,3", "CmdMove.Buttonpos=4,0", "CmdMove.Buttonpos=NaN,NaN",
                            "CmdMove.Buttonpos=,", "CmdMove.Buttonpos=3", "CmdMove.Buttonpos=left"}) {
        // Each run pairs a valid hotkey with one bad position, and the file must stay unchanged,
        // so a single bad argument stops the whole set.
        const Outcome refused = RunKeycard({"set", "--file", path, "CmdStop.Hotkey=T", bad});
        EXPECT_EQ(refused.result.exitCode, 2) << bad;
        // Every refusal names the X,Y form it expects.
        EXPECT_NE(refused.err.find("X,Y"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(ReadFile(path), before);
}

TEST(PositionsCommand, GridResetPositionsPutsEveryButtonBackFirst) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nButtonpos=0,2\r\n");
    ASSERT_EQ(RunKeycard({"grid", "--layout", "qwerty", "--file", path}).result.exitCode, 0);
    // Without --reset-positions the grid keeps the file's position and gives the key that stands
    // there.
    EXPECT_NE(ReadFile(path).find("Buttonpos=0,2\r\nHotKey=Z"), std::string::npos) << ReadFile(path);
    ASSERT_EQ(RunKeycard({"grid", "--layout", "qwerty", "--reset-positions", "--file", path}).result.exitCode, 0);
    EXPECT_EQ(ReadFile(path).find("Buttonpos"), std::string::npos);
    // With the positions reset, every Buttonpos is gone and CmdMove takes the key of its default
    // slot.
    EXPECT_TRUE(ReadFile(path).starts_with("[CmdMove]\r\nHotKey=Q\r\n")) << ReadFile(path);
}

}  // namespace
}  // namespace keycard
