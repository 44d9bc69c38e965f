#include "settings/windows_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(WindowsPathTest, MapsThroughTheDriveIgnoringCase) {
    TempDir dir;
    const std::string prefix = dir.File("prefix");
    std::filesystem::create_directories(prefix + "/dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");
    WriteFile(prefix + "/drive_c/Games/Warcraft III/CustomKeys.txt", "");
    WriteFile(prefix + "/drive_c/\xE9\xAD\x94\xE5\x85\xBD\xE4\xBA\x89\xE9\x9C\xB8/War3.exe", "");  // 魔兽争霸 in UTF-8
    WriteFile(prefix + "/drive_c/\xE9\x81\x8B/x/CustomKeys.txt", "");  // 運 in UTF-8
    const std::string game = prefix + "/dosdevices/c:/Games/Warcraft III";

    const struct {
        std::string_view windowsPath;
        std::optional<std::string> expected;
    } cases[] = {
        {"C:\\games\\warcraft iii\\customkeys.txt", game + "/CustomKeys.txt"},
        {"c:/Games/Warcraft III/CustomKeys.txt", game + "/CustomKeys.txt"},
        {"C:\\Games\\.\\x\\..\\WARCRAFT III\\\\customkeys.txt", game + "/CustomKeys.txt"},
        {"C:\\Games\\Warcraft III\\new.txt", game + "/new.txt"},
        {"C:\\\xC4\xA7\xCA\xDE\xD5\xF9\xB0\xD4\\customkeys.txt",  // the same name in GBK
         prefix + "/dosdevices/c:/\xE9\xAD\x94\xE5\x85\xBD\xE4\xBA\x89\xE9\x9C\xB8/customkeys.txt"},
        // 運 in GBK ends in the byte of a backslash, which doesn't split the name.
        {"C:\\\xDF\x5C\\X\\customkeys.txt", prefix + "/dosdevices/c:/\xE9\x81\x8B/x/CustomKeys.txt"},
        {"C:\\Missing\\customkeys.txt", std::nullopt},
        {"\\Games\\Warcraft III\\customkeys.txt", std::nullopt},
        {"\\\\server\\share\\customkeys.txt", std::nullopt},
        {"C:\\Games\\Warcraft III\\CustomKeys.txt\\x", std::nullopt},
        {"D:\\customkeys.txt", std::nullopt},
        // A lead byte before "/" converts to a replacement character and a real "/", which would split the name
        // here; a zero byte would end the path.
        {"C:\\Games\\\x8f/..\x8f/..\x8f/..\\secret.txt", std::nullopt},
        {"C:\\Games\\\x8f/", std::nullopt},
        {std::string_view("C:\\Games\\a\0b", 12), std::nullopt},
        {"/home/player/customkeys.txt", "/home/player/customkeys.txt"},
        {"/home/player/a\\b.txt", "/home/player/a\\b.txt"},
        {"CustomKeys.txt", "CustomKeys.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(MapWindowsPath(prefix, c.windowsPath), c.expected) << c.windowsPath;
    EXPECT_TRUE(std::filesystem::exists(*MapWindowsPath(prefix, "C:\\GAMES\\warcraft III\\customKEYS.TXT")));
}

}  // namespace
}  // namespace keycard
