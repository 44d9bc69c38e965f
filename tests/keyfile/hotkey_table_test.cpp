/*
 * Tests loading and saving the hot key table against the command catalog. A load lays each file
 * value over the defaults, cut to its field's capacity. A save of modified records writes only the
 * values that differ from the defaults, removes keys that match them and leaves every other byte
 * of the file alone. Helpers find records by section name, and ExpectSaveChangesOnlyItsKeys runs a
 * load, one change and a save over real and malformed files.
 */
#include "keyfile/hotkey_table.h"

#include <gtest/gtest.h>

#include <random>

#include "catalog/command_catalog.h"
#include "keyfile/gbk_text.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ExpectOnlyKeyLinesChanged;
using testing::InodeOf;
using testing::ReadFile;
using testing::TempDir;

const std::vector<CommandRecord>& Catalog() { return CommandCatalog(); }

// Maps a section name to its command number; value() throws if the catalog has no such section,
// which fails the test.
int Number(std::string_view section) { return FindCommandBySection(section).value(); }

CommandRecord& Record(HotkeyTable& table, std::string_view section) { return table[Number(section)]; }

// The catalog's default for one field, as a reference into the catalog table.
const std::string& Default(std::string_view section, Field field) {
    return Catalog()[Number(section)].value(field);
}

// Every key name the file may hold for a command, folded, for ExpectOnlyKeyLinesChanged.
std::set<std::string> EightKeyNames() {
    std::set<std::string> names;
    for (const FieldInfo& info : kFields) names.insert(testing::Folded(info.keyRead));
    return names;
}

TEST(LoadHotkeyTable, AMissingFileGivesTheCatalog) {
    TempDir dir;
    // A path that does not exist is no error: every command comes back equal to its catalog entry
    // and unmodified.
    const HotkeyTable table = LoadHotkeyTable(dir.File("customkeys.txt"));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kCommandCount));
    for (int i = 0; i < kCommandCount; ++i) {
        const CommandRecord& loaded = table[i];
        const CommandRecord& defaults = Catalog()[i];
        EXPECT_EQ(loaded.sectionName, defaults.sectionName);
        EXPECT_EQ(loaded.commandId, defaults.commandId);
        EXPECT_EQ(loaded.displayName, defaults.displayName);
        EXPECT_EQ(loaded.iconNumber, defaults.iconNumber);
        EXPECT_EQ(loaded.race, defaults.race);
        EXPECT_EQ(loaded.iconKind, defaults.iconKind);
        EXPECT_EQ(loaded.values, defaults.values) << defaults.sectionName;
        EXPECT_FALSE(loaded.modified);
    }
}

TEST(LoadHotkeyTable, LaysTheFileOverTheDefaultsWithinEachCapacity) {
    TempDir dir;
    // Section and key names in mixed case, an empty hot key, hot keys needing upper case and
    // cutting, a 300-byte tip, and a research tip of 126 bytes followed by one two-byte character.
    const std::string path = dir.Write("customkeys.txt",
                                       "[cmdmove]\r\nhotkey=m\r\n"
                                       "[CmdAttack]\r\nHotkey=\r\nTip=\xB0\x61 tip\r\n"
                                       "[CmdStop]\r\nHOTKEY=abcdefghijk\r\nTip=" + std::string(300, 'x') + "\r\n"
                                       "[ANch]\r\nResearchhotkey=\xB0\x61q\r\nResearchTip=" + std::string(126, 'r') +
                                       "\xD6\xD0\r\n");
    const HotkeyTable table = LoadHotkeyTable(path);
    HotkeyTable expected = LoadHotkeyTable(dir.File("none"));
    Record(expected, "CmdMove").value(Field::Hotkey) = "M";
    Record(expected, "CmdAttack").value(Field::Hotkey) = "";  // present but empty: no hot key
    Record(expected, "CmdAttack").value(Field::Tip) = "\xB0\x61 tip";
    // Eleven letters become nine upper-case bytes and 300 x become 255, because each field holds a
    // fixed number of bytes.
    Record(expected, "CmdStop").value(Field::Hotkey) = "ABCDEFGHI";
    Record(expected, "CmdStop").value(Field::Tip) = std::string(255, 'x');
    Record(expected, "ANch").value(Field::ResearchHotkey) = "\xB0\x61Q";  // the trail byte keeps its case
    // 126 + 2 bytes exceed the research tip's room, so the whole character is dropped rather than
    // leaving its lead byte.
    Record(expected, "ANch").value(Field::ResearchTip) = std::string(126, 'r');  // no half character
    for (int i = 0; i < kCommandCount; ++i) EXPECT_EQ(table[i].values, expected[i].values) << i;
}

TEST(SaveHotkeyTable, WithoutChangesWritesNothing) {
    TempDir dir;
    // Nothing is modified, so no file of any kind is left in the directory.
    EXPECT_EQ(SaveHotkeyTable(LoadHotkeyTable(dir.File("customkeys.txt")), dir.File("customkeys.txt")),
              std::nullopt);
    EXPECT_TRUE(dir.Names().empty());
}

TEST(SaveHotkeyTable, WritesWhatDiffersAndRemovesWhatEqualsTheDefault) {
    TempDir dir;
    const std::string path = dir.File("customkeys.txt");
    HotkeyTable table = LoadHotkeyTable(path);
    Record(table, "CmdAttack").value(Field::Hotkey) = "Q";
    Record(table, "CmdAttack").modified = true;
    Record(table, "CmdMove").value(Field::Tip) = "tip";
    Record(table, "CmdMove").value(Field::Hotkey) = "X";
    Record(table, "CmdMove").modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    // New sections in command order, keys in table order, the hot key under the name the game reads.
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nHotKey=X\r\nTip=tip\r\n[CmdAttack]\r\nHotKey=Q\r\n");
    // Reassigns table to the reloaded file, so the edits below start from what was saved.
    EXPECT_EQ(Record(table = LoadHotkeyTable(path), "CmdAttack").value(Field::Hotkey), "Q");

    // Back to the defaults, one of them differing only in letter case: the keys go, the section lines stay.
    Record(table, "CmdAttack").value(Field::Hotkey) = "a";
    Record(table, "CmdAttack").modified = true;
    CommandRecord& move = Record(table, "CmdMove");
    // An upper-cased default tip still counts as the default, because the comparison ignores ASCII
    // case.
    move.value(Field::Tip) = UpperCaseAscii(Default("CmdMove", Field::Tip));
    move.modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    // CmdAttack's hot key and CmdMove's tip both match their defaults, so their lines go; the
    // headers and CmdMove's differing HotKey remain.
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nHotKey=X\r\n[CmdAttack]\r\n");
}

// The game splits an unquoted value at its commas: a text of one level that holds them goes in double quotes.
TEST(SaveHotkeyTable, OneTextHoldingCommasIsWrittenQuotedAndReadsBackWhole) {
    TempDir dir;
    const std::string path = dir.File("customkeys.txt");
    HotkeyTable table = LoadHotkeyTable(path);
    CommandRecord& storm = Record(table, "ANef");
    storm.value(Field::Tip) = "Storm, Earth, And |cffffcc00F|rire";
    storm.value(Field::ResearchTip) = "Learn Storm, Earth, And |cffffcc00F|rire";
    storm.modified = true;
    CommandRecord& swords = Record(table, "Rhme");  // three levels: a list, unquoted
    swords.value(Field::Tip) = "a,b,c";
    swords.modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    // Rhme is written before ANef because sections go in command order, not in the order the
    // records were edited.
    EXPECT_EQ(ReadFile(path), "[Rhme]\r\nTip=a,b,c\r\n[ANef]\r\nTip=\"Storm, Earth, And |cffffcc00F|rire\"\r\n"
                              "ResearchTip=\"Learn Storm, Earth, And |cffffcc00F|rire\"\r\n");
    const HotkeyTable reloaded = LoadHotkeyTable(path);
    EXPECT_EQ(reloaded[Number("ANef")].values, storm.values);
    EXPECT_EQ(reloaded[Number("Rhme")].value(Field::Tip), "a,b,c");
}

TEST(SaveHotkeyTable, RemovesReviveAndAwakenTipsEqualToTheirDefaults) {
    TempDir dir;
    // A file with LF endings whose revive tip equals its default exactly and whose awaken tip
    // equals it in another letter case.
    const std::string path = dir.Write(
        "customkeys.txt", "[Hblm]\nReviveTip=" + Default("Hblm", Field::ReviveTip) + "\nAwakenTip=" +
                              UpperCaseAscii(Default("Hblm", Field::AwakenTip)) + "\nButtonpos=0,0\n");
    HotkeyTable table = LoadHotkeyTable(path);
    // Marked modified with no value changed: the save still removes both default-equal tips, and
    // it keeps the Buttonpos line and the LF endings.
    Record(table, "Hblm").modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    EXPECT_EQ(ReadFile(path), "[Hblm]\nButtonpos=0,0\n");
}

// A save writes the keys whose values changed; the other lines of the command, and every line of a command not
// touched, keep their bytes even where a load reads them differently (lower case, over-long).
TEST(SaveHotkeyTable, LeavesLinesThatAlreadyLoadAsTheirValues) {
    TempDir dir;
    const std::string longTip = "Tip=" + std::string(300, 't') + "\r\n";
    const std::string longResearchTip = "ResearchTip=" + std::string(202, 'r') + "\r\n";
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nHotkey=q\r\n" + longTip + longResearchTip +
                                                             "[CmdAttack]\r\nhotkey=w\r\n");
    HotkeyTable table = LoadHotkeyTable(path);
    // The lower-case line loads as Q, yet its value did not change, so the save keeps the line's
    // bytes.
    ASSERT_EQ(Record(table, "CmdMove").value(Field::Hotkey), "Q");
    Record(table, "CmdMove").value(Field::UnTip) = "zz";
    Record(table, "CmdMove").modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    // The new UnTip line goes at the end of CmdMove's section, after its kept lines, and CmdAttack
    // is untouched.
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nHotkey=q\r\n" + longTip + longResearchTip + "UnTip=zz\r\n" +
                                  "[CmdAttack]\r\nhotkey=w\r\n");
}

TEST(SaveHotkeyTable, BoundsEveryValueItWrites) {
    TempDir dir;
    const std::string path = dir.File("customkeys.txt");
    HotkeyTable table = LoadHotkeyTable(path);
    Record(table, "CmdAttack").value(Field::Hotkey) = "QWERTYUIOPASDF";
    Record(table, "CmdAttack").value(Field::Tip) = std::string(254, 't') + "\xD6\xD0";
    Record(table, "CmdAttack").modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    // A 14-letter hot key is written as 9 bytes. 254 t plus a two-byte character would need 256
    // bytes, more than the 255 a tip holds, so the character goes whole.
    EXPECT_EQ(ReadFile(path), "[CmdAttack]\r\nHotKey=QWERTYUIO\r\nTip=" + std::string(254, 't') + "\r\n");
}

TEST(SaveHotkeyTable, AFailedSaveSaysWhyAndLeavesTheDiskAlone) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    const std::string plainFile = dir.Write("plain", "[CmdAttack]\nHotkey=W\n");
    const std::string readOnly = dir.Write("readonly.txt", "[CmdAttack]\nHotkey=W\n");
    ::chmod(readOnly.c_str(), 0444);
    HotkeyTable table = LoadHotkeyTable(dir.File("none"));
    Record(table, "CmdAttack").value(Field::Hotkey) = "Q";
    Record(table, "CmdAttack").modified = true;
    // A directory, a path in a missing directory, a path beneath a plain file, and a read-only
    // file.
    const std::string targets[] = {dir.File("folder"), dir.File("missing/customkeys.txt"), plainFile + "/customkeys.txt",
                                   readOnly};
    const std::vector<std::string> before = dir.Names();
    for (const std::string& target : targets) {
        const auto error = SaveHotkeyTable(table, target);
        ASSERT_TRUE(error) << target;
        EXPECT_FALSE(error->empty());
    }
    // A failed save leaves no backup or temporary file, and the existing files keep their
    // contents.
    EXPECT_EQ(dir.Names(), before);
    EXPECT_EQ(ReadFile(plainFile), "[CmdAttack]\nHotkey=W\n");
    EXPECT_EQ(ReadFile(readOnly), "[CmdAttack]\nHotkey=W\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
}

// Loads original, changes one command through the table, saves; only that command's key lines may change, and
// the file reads back as the table that was saved.
void ExpectSaveChangesOnlyItsKeys(const std::string& original, std::string_view section) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", original);
    HotkeyTable table = LoadHotkeyTable(path);
    CommandRecord& record = Record(table, section);
    // Toggling between Z and Y makes the hot key differ from its loaded value, whatever the file
    // held.
    record.value(Field::Hotkey) = record.value(Field::Hotkey) == "Z" ? "Y" : "Z";
    record.value(Field::Tip) = "changed |cffffcc00Z|r";
    record.modified = true;
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);
    // Both the name a key is read under and the name it is written under may appear among the
    // changed lines.
    const std::set<std::string> names = [] {
        std::set<std::string> all = EightKeyNames();
        for (const FieldInfo& info : kFields) all.insert(testing::Folded(info.keyWritten));
        return all;
    }();
    ExpectOnlyKeyLinesChanged(original, ReadFile(path), names, section);
    const HotkeyTable reloaded = LoadHotkeyTable(path);
    for (int i = 0; i < kCommandCount; ++i) {
        for (int f = 0; f < kFieldCount; ++f) {
            // Every value of every command must read back as it was saved, up to ASCII letter
            // case.
            EXPECT_TRUE(EqualIgnoringAsciiCase(reloaded[i].values[f], table[i].values[f]))
                << table[i].sectionName << " " << kFields[f].keyRead;
        }
    }
}

TEST(SaveHotkeyTable, KeepsEveryOtherByteOfRealFiles) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KEYCARD_FIXTURES) + "/real")) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string original = ReadFile(entry.path().string());
        ExpectSaveChangesOnlyItsKeys(original, "CmdAttack");
        // CmdAttack and the catalog's last command are each changed in turn, starting from the
        // original bytes.
        ExpectSaveChangesOnlyItsKeys(original, Catalog().back().sectionName);

        TempDir dir;
        const std::string path = dir.Write("customkeys.txt", original);
        const ino_t inode = InodeOf(path);
        // A load and a save with nothing modified must keep the same inode and the same bytes, so
        // the file is not replaced.
        ASSERT_EQ(SaveHotkeyTable(LoadHotkeyTable(path), path), std::nullopt);
        EXPECT_EQ(InodeOf(path), inode);
        EXPECT_EQ(ReadFile(path), original);
    }
}

TEST(SaveHotkeyTable, HostileFilesLoadAndKeepTheirBytes) {
    // The fixed seed gives the same 64 KiB of random bytes on every run.
    std::mt19937 random(11);
    std::string binary(64 * 1024, '\0');
    for (char& c : binary) c = static_cast<char>(random());
    const std::string real = ReadFile(std::string(KEYCARD_FIXTURES) + "/real/qweasy-grid.txt");
    std::string huge;
    while (huge.size() < 10 * 1024 * 1024) huge += real;
    // Empty input, random binary, a UTF-8 byte order mark with no final newline, invalid GBK,
    // CR-only and mixed line ends, a 100,000-byte value and bracket line, embedded NULs kept by
    // the explicit length 24, and about 10 MiB of a real file repeated.
    const std::string inputs[] = {
        "",
        binary,
        "\xEF\xBB\xBF[CmdAttack]\nHotkey=q\nTip=t",
        "[CmdAttack]\r\nTip=\xFF\xFF\x81\r\n[CmdMove]\r\nHotkey=\x81",  // invalid GBK: lone and stray lead bytes
        "[CmdMove]\rHotkey=Q\n[CmdAttack]\r\nTip=x\r[CmdStop]\nHotkey=T",
        "[CmdAttack]\nTip=" + std::string(100'000, 'y') + "\n" + std::string(100'000, '[') + "\n",
        std::string("[CmdAttack]\0\nHotkey=\0Q\n", 24),
        huge,
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 40));
        ExpectSaveChangesOnlyItsKeys(input, "CmdAttack");
    }
}

}  // namespace
}  // namespace keycard
