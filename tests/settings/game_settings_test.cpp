/*
 * Tests reading and writing settings in a Wine registry hive file: the install path under the
 * Warcraft III key and the customkeys switch under its GamePlay subkey. Reading a missing hive
 * returns defaults and creates nothing. Writing stores the switch as a dword, reports failure as
 * false with a reason while the hive's bytes stay as they were, and keeps a hard-linked hive one
 * file with its mode.
 */
#include "settings/game_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Builds a hive with the game key and its GamePlay subkey; each backslash in a key name or value
// appears doubled in the file, as the .reg format escapes it.
std::string Hive(const std::string& gameValues, const std::string& gamePlayValues) {
    return "WINE REGISTRY Version 2\n\n[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1\n" + gameValues +
           "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] 1\n" + gamePlayValues;
}

TEST(GameSettingsTest, FirstRunReadsDefaultsAndCreatesNothing) {
    TempDir dir;
    // The parent folder does not exist either, and must still not exist after both reads.
    const std::string path = dir.File("keycard/user.reg");
    EXPECT_EQ(ReadInstallPath(path), "");
    EXPECT_FALSE(ReadCustomKeysSwitch(path));
    EXPECT_FALSE(std::filesystem::exists(dir.File("keycard")));
}

TEST(GameSettingsTest, InstallPathHoldsAtMost259Bytes) {
    // Three bytes of "C:\" plus 256 make 259, the longest path kept; one byte more and the value
    // reads as empty.
    const std::string longest = "C:\\" + std::string(256, 'w');
    const struct {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"C:\\\\Games\\\\Warcraft III", "C:\\Games\\Warcraft III"},
        {"C:\\\\" + std::string(256, 'w'), longest},
        {"C:\\\\" + std::string(257, 'w'), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // The stored doubled backslashes come back single, as the first case shows.
        WriteFile(dir.File("user.reg"), Hive("\"InstallPathX\"=\"" + c.stored + "\"\n", ""));
        EXPECT_EQ(ReadInstallPath(dir.File("user.reg")), c.expected);
    }
}

TEST(GameSettingsTest, SwitchIsOnForAnyNonZeroValueAndIsWrittenAsDword) {
    // A string value reads as on even when it is "0", a hex value reads as off despite its
    // non-zero byte, and a missing value is off.
    const struct {
        const char* stored;
        bool on;
    } cases[] = {
        {"\"customkeys\"=dword:00000002\n", true},
        {"\"customkeys\"=dword:00000000\n", false},
        {"\"customkeys\"=\"0\"\n", true},
        {"\"customkeys\"=hex:00,00,00,00,00,00,00,01\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("user.reg");
        WriteFile(path, Hive("", c.stored));
        EXPECT_EQ(ReadCustomKeysSwitch(path), c.on) << c.stored;

        // Whatever type the value had before, writing replaces it with a dword, 1 for on and 0 for
        // off.
        ASSERT_TRUE(WriteCustomKeysSwitch(path, true));
        EXPECT_NE(ReadFile(path).find("\"customkeys\"=dword:00000001\n"), std::string::npos);
        ASSERT_TRUE(WriteCustomKeysSwitch(path, false));
        EXPECT_NE(ReadFile(path).find("\"customkeys\"=dword:00000000\n"), std::string::npos);
        EXPECT_FALSE(ReadCustomKeysSwitch(path));
    }
}

TEST(GameSettingsTest, FailedWriteReportsFalseWithItsReasonAndKeepsTheHive) {
    // Each case must make the write return false, set the out string to the given reason, and
    // leave the hive untouched: a read-only file, text without the Wine registry header, and a
    // hive whose last value line ends in a backslash continuation.
    const struct {
        std::string hive;
        bool readOnly;
        std::string reason;
    } cases[] = {
        {Hive("", "\"customkeys\"=dword:00000000\n"), true, "Permission denied"},
        {"my notes\n", false, "该文件不是 Wine 注册表文件"},
        // The new value would land after a value whose last line asks to be continued.
        {Hive("", "\"aaa\"=hex:01,\\\n"), false, "注册表文件的最后一行没有结束，无法在其后写入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hive);
        TempDir dir;
        const std::string path = dir.File("user.reg");
        WriteFile(path, c.hive);
        // Only the owner read bit, so writing fails with the system's permission error.
        if (c.readOnly) std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        std::string failure;
        EXPECT_FALSE(WriteCustomKeysSwitch(path, true, &failure));
        EXPECT_EQ(failure, c.reason);
        // The hive must be byte for byte as before the failed write.
        EXPECT_EQ(ReadFile(path), c.hive);
    }
}

// A hive shared under a second name (a prefix set up by hand) must not split into two diverging copies.
TEST(GameSettingsTest, AHiveWithAnotherNameStaysOneFile) {
    TempDir dir;
    const std::string path = dir.File("user.reg");
    WriteFile(path, Hive("", "\"customkeys\"=dword:00000000\n"));
    ::chmod(path.c_str(), 0640);
    // A second hard link to the hive; the write must keep both names pointing at one file.
    ASSERT_EQ(::link(path.c_str(), dir.File("shared.reg").c_str()), 0);
    ASSERT_TRUE(WriteCustomKeysSwitch(path, true));
    EXPECT_TRUE(ReadCustomKeysSwitch(dir.File("shared.reg")));
    EXPECT_TRUE(std::filesystem::equivalent(path, dir.File("shared.reg")));
    // The 0640 mode set before the write is kept.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // Only user.reg and shared.reg remain in the folder, so no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

}  // namespace
}  // namespace keycard
