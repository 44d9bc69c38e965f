/*
 * Exercises the game-pictures switch kept in keycard's own hive file, and the rule that picks that
 * file's path from the environment. Reads and writes go straight to the hive path, so each test
 * works in a fresh temporary directory.
 */
#include "settings/own_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/game_settings.h"
#include "settings/hive_location.h"
#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(OwnSettings, GamePicturesAreOnUntilSwitchedOffAndTheChoiceIsKept) {
    TempDir dir;
    const std::string hive = dir.File("keycard/user.reg");
    // A missing hive reads as switched on, and reading it does not create the file.
    EXPECT_TRUE(ReadGamePicturesSwitch(hive));
    EXPECT_FALSE(std::filesystem::exists(hive));

    // The first write creates both the missing keycard directory and the hive.
    ASSERT_TRUE(WriteGamePicturesSwitch(hive, false));
    EXPECT_FALSE(ReadGamePicturesSwitch(hive));
    EXPECT_NE(ReadFile(hive).find("[Software\\\\keycard]"), std::string::npos);
    EXPECT_NE(ReadFile(hive).find("\"GamePictures\"=dword:00000000"), std::string::npos);
    ASSERT_TRUE(WriteGamePicturesSwitch(hive, true));
    EXPECT_TRUE(ReadGamePicturesSwitch(hive));
}

TEST(OwnSettings, ShareTheHiveWithTheGamesSettingsWithoutTouchingThem) {
    // Without Wine, the game's settings are kept in keycard's own hive too.
    TempDir dir;
    const std::string hive = dir.File("user.reg");
    WriteFile(hive, "WINE REGISTRY Version 2\n\n[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1\n"
                    "\"InstallPathX\"=\"C:\\\\Games\\\\War3\"\n");
    ASSERT_TRUE(WriteGamePicturesSwitch(hive, false));
    // The game's block written beforehand must still read back after the switch is added beside
    // it.
    EXPECT_EQ(ReadInstallPath(hive), "C:\\Games\\War3");
    EXPECT_FALSE(ReadGamePicturesSwitch(hive));
}

TEST(OwnSettings, OwnHiveIsInTheConfigurationDirectory) {
    const auto environment = [](std::string home, std::string xdg) {
        return [=](const std::string& name) -> std::optional<std::string> {
            if (name == "HOME") return home;
            if (name == "XDG_CONFIG_HOME") return xdg;
            return std::nullopt;
        };
    };
    EXPECT_EQ(OwnHivePath(environment("/home/p", "")), "/home/p/.config/keycard/user.reg");
    EXPECT_EQ(OwnHivePath(environment("/home/p", "/xdg")), "/xdg/keycard/user.reg");
    // XDG_CONFIG_HOME counts only when it is an absolute path; empty or relative, it falls back to
    // HOME/.config.
    EXPECT_EQ(OwnHivePath(environment("/home/p", "relative")), "/home/p/.config/keycard/user.reg");
}

}  // namespace
}  // namespace keycard
