/*
 * Tests the backup made before a key file is first changed. The original bytes are copied to
 * BackupPath (path plus ".bak") once, and later saves never overwrite that copy. No copy is made
 * when there is nothing to keep or the save changes nothing. Save-as backs up the file it
 * replaces, not the source. A backup that cannot be written stops the save. CreateFileAtomically
 * is checked to never replace an existing file.
 */
#include "keyfile/backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "catalog/command_catalog.h"
#include "keyfile/atomic_file.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;

// CRLF line ends, a comment and an unknown section check that saving carries the rest of the file
// over.
const char kOriginal[] = "; the player's own keys\r\n[CmdMove]\r\nHotkey=Q\r\n\r\n[Unknown]\r\nfoo=bar\r\n";

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

// Sets CmdMove's hot key in a table loaded from path and saves it there.
std::optional<std::string> SaveMoveKey(const std::string& path, const std::string& key) {
    HotkeyTable table = LoadHotkeyTable(path);
    CommandRecord& move = table[static_cast<std::size_t>(*FindCommandBySection("CmdMove"))];
    move.value(Field::Hotkey) = key;
    move.modified = true;
    return SaveHotkeyTable(table, path);
}

TEST(BackupTest, TheFirstChangeKeepsTheOriginalAndLaterChangesNeverReplaceIt) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", kOriginal);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(BackupPath(path), path + ".bak");

    EXPECT_EQ(SaveMoveKey(path, "W"), std::nullopt);
    EXPECT_EQ(ReadFile(path + ".bak"), kOriginal);
    // The copy keeps the original's 0600 mode.
    EXPECT_EQ(ModeOf(path + ".bak"), 0600u);  // a private file stays private in its copy
    EXPECT_NE(ReadFile(path), kOriginal);

    EXPECT_EQ(SaveMoveKey(path, "E"), std::nullopt);
    EXPECT_EQ(ReadFile(path + ".bak"), kOriginal);
    // A direct BackUpBeforeChange also leaves the existing copy as it was.
    EXPECT_EQ(BackUpBeforeChange(path), std::nullopt);
    EXPECT_EQ(ReadFile(path + ".bak"), kOriginal);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"customkeys.txt", "customkeys.txt.bak"}));
}

TEST(BackupTest, NothingToKeepMakesNoBackup) {
    TempDir dir;
    // A file that doesn't exist yet has no old bytes to keep.
    EXPECT_EQ(SaveMoveKey(dir.File("customkeys.txt"), "W"), std::nullopt);
    // A save that changes nothing replaces nothing.
    const std::string same = dir.Write("same.txt", kOriginal);
    // Q is already CmdMove's key, so the file is not rewritten and no backup appears.
    EXPECT_EQ(SaveMoveKey(same, "Q"), std::nullopt);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"customkeys.txt", "same.txt"}));
}

TEST(BackupTest, SaveAsKeepsTheFileItReplacesAndCarriesTheSourceOver) {
    TempDir dir;
    const std::string source = dir.Write("mine.txt", kOriginal);
    const std::string target = dir.Write("theirs.txt", "[CmdStop]\r\nHotkey=Z\r\n");
    HotkeyTable table = LoadHotkeyTable(source);
    CommandRecord& move = table[static_cast<std::size_t>(*FindCommandBySection("CmdMove"))];
    move.value(Field::Hotkey) = "W";
    move.modified = true;

    EXPECT_EQ(SaveHotkeyTableAs(table, source, target), std::nullopt);
    // The edited line is written with the key spelled "HotKey", while every other line is carried
    // over as it was.
    EXPECT_EQ(ReadFile(target), "; the player's own keys\r\n[CmdMove]\r\nHotKey=W\r\n\r\n[Unknown]\r\nfoo=bar\r\n");
    // The file that save-as replaced is the one that gets backed up.
    EXPECT_EQ(ReadFile(target + ".bak"), "[CmdStop]\r\nHotkey=Z\r\n");
    EXPECT_EQ(ReadFile(source), kOriginal);  // the source is only read
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"mine.txt", "theirs.txt", "theirs.txt.bak"}));
}

TEST(BackupTest, ABackupThatCannotBeMadeStopsTheSave) {
    TempDir dir;
    // "NAME.bak" is one name too long for the file system, while the file itself can still be replaced.
    const std::string path = dir.Write(std::string(253, 'k'), kOriginal);
    const std::optional<std::string> error = SaveMoveKey(path, "W");
    ASSERT_TRUE(error.has_value());
    // The error must mention the backup, and the key file must keep its old bytes.
    EXPECT_NE(error->find("backup"), std::string::npos) << *error;
    EXPECT_EQ(ReadFile(path), kOriginal);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{std::string(253, 'k')});
}

TEST(BackupTest, AnUnreadableFileIsNotCopied) {
    TempDir dir;
    dir.Write("folder/x", "");
    // A directory cannot be read as a file, so the backup fails and no folder.bak is created.
    EXPECT_NE(BackUpBeforeChange(dir.File("folder")), std::nullopt);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"folder"});
}

TEST(CreateFileAtomicallyTest, NeverReplacesAFile) {
    TempDir dir;
    const std::string path = dir.Write("k.txt", "keep");
    // An existing file is reported as "File exists" and left untouched.
    EXPECT_EQ(CreateFileAtomically(path, "new", 0644), "File exists");
    EXPECT_EQ(ReadFile(path), "keep");
    EXPECT_EQ(CreateFileAtomically(dir.File("fresh.txt"), "new", 0640), std::nullopt);
    EXPECT_EQ(ReadFile(dir.File("fresh.txt")), "new");
    // A created file gets exactly the mode asked for.
    EXPECT_EQ(ModeOf(dir.File("fresh.txt")), 0640u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"fresh.txt", "k.txt"}));
}

}  // namespace
}  // namespace keycard
