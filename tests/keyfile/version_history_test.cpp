/*
 * Tests the history that keeps earlier copies of a key file. A save through SaveHotkeyTable or
 * SaveHotkeyTableAs that replaces different bytes, and RemoveKeepingBackup, first store the old
 * bytes with KeepVersion in the folder HistoryFolderOf names under the data folder; ListVersions
 * returns them newest first. Limits on count and total size drop the oldest versions, and a
 * version that cannot be stored stops the write.
 */
#include "keyfile/version_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "catalog/command_catalog.h"
#include "keyfile/backup.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;

// A data folder of the test's own, so that the versions it counts are only its own.
class VersionHistoryTest : public ::testing::Test {
protected:
    // Set with overwrite before each test body runs, so every history folder the test touches lies
    // in its own data directory.
    VersionHistoryTest() { ::setenv("XDG_DATA_HOME", data.path().c_str(), 1); }
    TempDir data;
    TempDir dir;
};

// Loads the table from path, gives the CmdMove record the new hotkey, marks it modified and saves;
// the result is nullopt or the save's error text.
std::optional<std::string> SaveMoveKey(const std::string& path, const std::string& key) {
    HotkeyTable table = LoadHotkeyTable(path);
    CommandRecord& move = table[static_cast<std::size_t>(*FindCommandBySection("CmdMove"))];
    move.value(Field::Hotkey) = key;
    move.modified = true;
    return SaveHotkeyTable(table, path);
}

std::vector<std::string> Contents(const std::vector<KeptVersion>& versions) {
    std::vector<std::string> bytes;
    for (const KeptVersion& version : versions) bytes.push_back(ReadFile(version.path));
    return bytes;
}

TEST_F(VersionHistoryTest, EveryReplaceAndDeleteKeepsTheFileBeforeItOnce) {
    const std::string path = dir.File("customkeys.txt");
    EXPECT_EQ(SaveMoveKey(path, "W"), std::nullopt);  // a new file replaces nothing
    EXPECT_TRUE(ListVersions(path).empty());
    const std::string first = ReadFile(path);

    EXPECT_EQ(SaveMoveKey(path, "E"), std::nullopt);
    const std::string second = ReadFile(path);
    EXPECT_EQ(SaveMoveKey(path, "E"), std::nullopt);  // changes nothing, so replaces nothing
    HotkeyTable table = LoadHotkeyTable(path);
    EXPECT_EQ(SaveHotkeyTableAs(table, path, path), std::nullopt);  // the same bytes again: no second copy
    // Only two versions: the unchanged save and the save-as of identical bytes added none, and the
    // newest, second, comes first.
    EXPECT_EQ(Contents(ListVersions(path)), (std::vector<std::string>{second, first}));

    // Save as over another file keeps that file's bytes in its own history.
    const std::string other = dir.Write("other.txt", "[CmdStop]\r\nHotkey=Z\r\n");
    // Save as writes the table to other; other's earlier bytes go into other's own history, not
    // into path's.
    EXPECT_EQ(SaveHotkeyTableAs(table, path, other), std::nullopt);
    EXPECT_EQ(Contents(ListVersions(other)), std::vector<std::string>{"[CmdStop]\r\nHotkey=Z\r\n"});
    EXPECT_NE(HistoryFolderOf(other), HistoryFolderOf(path));

    // Removing keeps the current bytes, which equal the newest version, so the list stays as it
    // was.
    EXPECT_EQ(RemoveKeepingBackup(path), std::nullopt);
    EXPECT_EQ(Contents(ListVersions(path)), (std::vector<std::string>{second, first}));  // equal to the newest
    EXPECT_FALSE(std::filesystem::exists(path));

    // The newest first, each later than the one before, each version a private file.
    const std::vector<KeptVersion> versions = ListVersions(path);
    // takenNs orders the versions; the newest carries the larger stamp.
    EXPECT_GT(versions[0].takenNs, versions[1].takenNs);
    EXPECT_EQ(versions[0].size, second.size());
    // Each stored version has mode 0600, readable and writable by the owner alone.
    EXPECT_EQ(std::filesystem::status(versions[0].path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(VersionHistoryTest, AFileAndItsSymbolicLinkShareOneHistoryUnderTheDataFolder) {
    const std::string path = dir.Write("customkeys.txt", "a");
    ASSERT_EQ(::symlink(path.c_str(), dir.File("link.txt").c_str()), 0);
    // HistoryFolderOf resolves the link, so both names map to one folder, named after the file
    // with a '-' suffix, under keycard/history in the data folder.
    EXPECT_EQ(HistoryFolderOf(dir.File("link.txt")), HistoryFolderOf(path));
    EXPECT_EQ(std::filesystem::path(HistoryFolderOf(path)).parent_path(), data.path() / "keycard" / "history");
    EXPECT_TRUE(std::filesystem::path(HistoryFolderOf(path)).filename().string().starts_with("customkeys.txt-"));
}

TEST_F(VersionHistoryTest, KeepsTheNewestWithinTheCountAndTheSizeDroppingTheOldestFirst) {
    const std::string path = dir.File("customkeys.txt");
    // At most 3 versions, together at most 10 bytes.
    const HistoryLimits limits{.versions = 3, .bytes = 10};
    for (const char* bytes : {"1", "22", "3", "4"}) ASSERT_EQ(KeepVersion(path, bytes, limits), std::nullopt);
    // Four versions exceed the count of 3, so the oldest, "1", is dropped.
    EXPECT_EQ(Contents(ListVersions(path)), (std::vector<std::string>{"4", "3", "22"}));
    ASSERT_EQ(KeepVersion(path, "5555555", limits), std::nullopt);  // 7 + 1 + 1 bytes fit, + 2 would not
    EXPECT_EQ(Contents(ListVersions(path)), (std::vector<std::string>{"5555555", "4", "3"}));
    ASSERT_EQ(KeepVersion(path, "66666666666", limits), std::nullopt);  // over the size alone, yet the newest
    // Eleven bytes exceed the size limit alone, yet the newest is kept while all older versions
    // are dropped.
    EXPECT_EQ(Contents(ListVersions(path)), std::vector<std::string>{"66666666666"});

    // The limits a key file gets by default.
    EXPECT_EQ(HistoryLimits().versions, 20u);
    EXPECT_EQ(HistoryLimits().bytes, 50u * 1024 * 1024);
}

TEST_F(VersionHistoryTest, AVersionThatCannotBeKeptStopsTheWrite) {
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nHotkey=Q\r\n");
    ::setenv("XDG_DATA_HOME", data.Write("not-a-folder", "").c_str(), 1);
    const std::optional<std::string> error = SaveMoveKey(path, "W");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("earlier version"), std::string::npos) << *error;
    // RemoveKeepingBackup fails too, because it cannot keep the version either, and the file
    // stays.
    EXPECT_EQ(RemoveKeepingBackup(path).has_value(), true);
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nHotkey=Q\r\n");
    // No temporary or backup file is left beside the key file.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"customkeys.txt"});
}

}  // namespace
}  // namespace keycard
