// Positions as the key file holds them: read with the values, written where the game reads them, and every line
// the player didn't touch kept as it was.
#include <gtest/gtest.h>

#include "catalog/command_catalog.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/key_file_import.h"
#include "keyfile/position_warnings.h"
#include "keyfile/test_files.h"
#include "support/catalog_fixtures.h"

namespace keycard {
namespace {

using testing::CommandNumber;
using testing::RealFile;

using testing::ReadFile;
using testing::TempDir;

// Each instance owns a fresh temporary directory with one customkeys.txt; dir is declared before
// path so it already exists when path's initializer asks it for a file name.
struct KeyFile {
    TempDir dir;
    std::string path = dir.File("customkeys.txt");

    explicit KeyFile(std::string_view text) { testing::WriteFile(path, text); }
    HotkeyTable Load() const { return LoadHotkeyTable(path); }
    // Fails the test if the save reports an error, then returns the bytes now on disk so a test
    // can compare the whole file.
    std::string Save(HotkeyTable& table) const {
        EXPECT_EQ(SaveHotkeyTable(table, path), std::nullopt);
        return ReadFile(path);
    }
};

TEST(PositionsInTheKeyFile, ReadIgnoringCaseFirstLineWinsAndBadValuesAreNotGiven) {
    // Section and key names match in any letter case, and the first of two Buttonpos lines counts.
    // Spaces around the numbers and double quotes around the value are accepted, and 4,0 gives no
    // position.
    const KeyFile file(
        "[cmdmove]\r\nBUTTONPOS=0,2\r\nButtonpos=3,2\r\n[CmdStop]\r\nButtonpos=4,0\r\n[CmdPatrol]\r\nButtonpos= 1 , 1 \r\n"
        "[Aslo]\r\nunbuttonpos=2,0\r\n[AHbz]\r\nResearchbuttonpos=\"3,1\"\r\n[CmdRally]\r\nButtonpos=1,1\r\n"
        "[aral]\r\nButtonpos=2,1\r\n");
    const HotkeyTable table = file.Load();
    // A stored position is column plus four times row: 0,2 gives 0 + 4*2 = 8, and below 1,1 gives
    // 5, 2,0 gives 2 and 3,1 gives 7.
    EXPECT_EQ(table[CommandNumber("CmdMove")].position(Position::Button), 8);
    EXPECT_EQ(table[CommandNumber("CmdStop")].position(Position::Button), kNoPosition);
    EXPECT_EQ(table[CommandNumber("CmdPatrol")].position(Position::Button), 5);
    EXPECT_EQ(table[CommandNumber("Aslo")].position(Position::Unbutton), 2);
    EXPECT_EQ(table[CommandNumber("AHbz")].position(Position::Research), 7);
    // The game places the rally button from its ability's section only.
    EXPECT_EQ(table[CommandNumber("CmdRally")].position(Position::Button), 6);
}

TEST(PositionsInTheKeyFile, ASaveWritesOnlyWhatDiffersFromTheDefaultAndKeepsUntouchedLines) {
    // CmdStop holds a Buttonpos that reads as no number, and Other is no command section; both
    // must come back byte for byte.
    const KeyFile file("[CmdMove]\r\nButtonpos=0,2\r\n[CmdStop]\r\nHotkey=S\r\nButtonpos=NaN,NaN\r\n[Other]\r\nx=1\r\n");
    HotkeyTable table = file.Load();
    // An edit of the record leaves its line that is no card position as it is.
    table[CommandNumber("CmdStop")].value(Field::Hotkey) = "T";
    table[CommandNumber("CmdStop")].modified = true;
    // CmdPatrol has no section in the file, so the save appends one at the end; 9 is written as
    // column 9 mod 4 = 1, row 9 / 4 = 2.
    table[CommandNumber("CmdPatrol")].position(Position::Button) = 9;
    table[CommandNumber("CmdPatrol")].modified = true;
    // Back at the default: the line goes.
    table[CommandNumber("CmdMove")].position(Position::Button) = kNoPosition;
    table[CommandNumber("CmdMove")].modified = true;
    // CmdMove keeps its header but loses its key, and CmdStop's new HotKey line goes right after
    // its header, ahead of the kept Buttonpos=NaN,NaN.
    EXPECT_EQ(file.Save(table),
              "[CmdMove]\r\n[CmdStop]\r\nHotKey=T\r\nButtonpos=NaN,NaN\r\n[Other]\r\nx=1\r\n[CmdPatrol]\r\nButtonpos=1,2\r\n");
    const HotkeyTable reloaded = file.Load();
    EXPECT_EQ(reloaded[CommandNumber("CmdPatrol")].position(Position::Button), 9);
    EXPECT_EQ(reloaded[CommandNumber("CmdMove")].position(Position::Button), kNoPosition);
}

TEST(PositionsInTheKeyFile, TheFiveButtonsAreWrittenIntoTheirAbilitysSection) {
    // Each of these commands has its button position stored under its ability's section rather
    // than its own.
    const struct {
        std::string_view command;
        std::string_view section;
    } cases[] = {{"CmdRally", "ARal"}, {"CmdBuildHuman", "AHbu"}, {"CmdBuildOrc", "AObu"},
                 {"CmdBuildNightElf", "AEbu"}, {"CmdBuildUndead", "AUbu"}};
    for (const auto& c : cases) {
        // Starting from an empty file, the whole output is the one new section, and 2 is written
        // as column 2, row 0.
        const KeyFile file("");
        HotkeyTable table = file.Load();
        table[CommandNumber(c.command)].position(Position::Button) = 2;
        table[CommandNumber(c.command)].modified = true;
        EXPECT_EQ(file.Save(table), "[" + std::string(c.section) + "]\r\nButtonpos=2,0\r\n");
        EXPECT_EQ(file.Load()[CommandNumber(c.command)].position(Position::Button), 2);
    }
}

TEST(PositionsInTheKeyFile, AMoveOnARealFileChangesItsOneLineAndImportCarriesPositions) {
    for (std::string_view name : {"qweasy-grid.txt", "spark-ne.txt"}) {
        SCOPED_TRACE(name);
        const std::string original = ReadFile(RealFile(name));
        const KeyFile file(original);
        HotkeyTable table = file.Load();
        CommandRecord& move = table[CommandNumber("CmdMove")];
        const int before = move.position(Position::Button);
        ASSERT_NE(before, kNoPosition);
        // Any position other than the old one will do: 1 becomes 2 and everything else becomes 1.
        move.position(Position::Button) = static_cast<std::int8_t>(before == 1 ? 2 : 1);
        move.modified = true;
        // Only Buttonpos lines in CmdMove's section may differ between the original bytes and the
        // saved ones.
        testing::ExpectOnlyKeyLinesChanged(original, file.Save(table), {"BUTTONPOS"}, "CmdMove");

        HotkeyTable fresh = CommandCatalog();
        std::string problem;
        const std::optional<NamedKeyFile> other = LoadNamedKeyFile(RealFile(name), problem);
        ASSERT_TRUE(other) << problem;
        // Imported into untouched defaults, the real file changes many commands the first time and
        // brings the move position along. A second import changes nothing.
        EXPECT_GT(ImportHotkeys(fresh, TextEncoding::Gbk, *other).changed, 200);
        EXPECT_EQ(fresh[CommandNumber("CmdMove")].position(Position::Button), before);
        EXPECT_EQ(ImportHotkeys(fresh, TextEncoding::Gbk, *other).changed, 0);
    }
}

TEST(FindBadPositions, NamesEachLineThatPlacesNoButton) {
    FileContents contents;
    contents.exists = true;
    // Only Buttonpos=1,1 places a button, and Custom names no command, so four lines are reported:
    // 0,3 and 4,0 are out of range, and text and a bare comma are no numbers.
    contents.bytes = "[CmdMove]\r\nButtonpos=0,3\r\n[CmdStop]\r\nUnbuttonpos=4,0\r\n[ARal]\r\nButtonpos=text\r\n"
                     "[CmdPatrol]\r\nButtonpos=1,1\r\n[hfoo]\r\nButtonpos=,\r\n[Custom]\r\nButtonpos=9,9\r\n";
    const std::vector<BadPosition> bad = FindBadPositions(contents);
    ASSERT_EQ(bad.size(), 4u);  // in command order: Move, Rally, Stop, Footman
    EXPECT_EQ(bad[0].section + " " + bad[0].key + "=" + bad[0].value, "CmdMove Buttonpos=0,3");
    EXPECT_EQ(bad[1].section + " " + bad[1].key + "=" + bad[1].value, "ARal Buttonpos=text");
    EXPECT_EQ(bad[2].section + " " + bad[2].key + "=" + bad[2].value, "CmdStop Unbuttonpos=4,0");
    EXPECT_EQ(bad[3].section + " " + bad[3].key + "=" + bad[3].value, "hfoo Buttonpos=,");
}

}  // namespace
}  // namespace keycard
