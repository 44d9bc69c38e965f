#include "app/key_file_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/window_fixture.h"

namespace keycard {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(KeyFilePathTest, InstallationDirectoryGetsOneSeparatorOfItsOwnKind) {
    const struct {
        const char* install;
        const char* keyFile;
    } cases[] = {
        {R"(C:\Games\Warcraft III)", R"(C:\Games\Warcraft III\customkeys.txt)"},
        {R"(C:\Games\Warcraft III\)", R"(C:\Games\Warcraft III\customkeys.txt)"},
        {"C:/Games/Warcraft III/", R"(C:/Games/Warcraft III/\customkeys.txt)"},
        {"/opt/wc3", "/opt/wc3/customkeys.txt"},
        {"/opt/wc3/", "/opt/wc3/customkeys.txt"},
        {"/opt/\xc4\xa7\xca\xde", "/opt/魔兽/customkeys.txt"},  // GBK from the registry, UTF-8 for Unix
        // 運 is 0xDF 0x5C in GBK: its second byte is no backslash.
        {"C:\\Games\\\xDF\x5C", "C:\\Games\\\xDF\x5C\\customkeys.txt"},
        {"C:\\Games\\\xDF\x5C\\", "C:\\Games\\\xDF\x5C\\customkeys.txt"},
        {"/opt/\xDF\x5C", "/opt/運/customkeys.txt"},
        // Without a drive letter a backslash still makes it Windows text.
        {R"(\Games\WC3\)", R"(\Games\WC3\customkeys.txt)"},
        {R"(\\server\share\WC3)", R"(\\server\share\WC3\customkeys.txt)"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFilePathFromInstallPath(c.install), c.keyFile) << c.install;
}

TEST(KeyFilePathTest, ThePickedFilesNameIsReplacedAfterTheLastSeparatorOfEitherKind) {
    const struct {
        const char* chosen;
        const char* keyFile;
    } cases[] = {
        {R"(D:\WC3\Setup.exe)", R"(D:\WC3\customkeys.txt)"},
        {"/home/me/wc3/Setup.exe", "/home/me/wc3/customkeys.txt"},
        {R"(/home/me/a\b/Setup.exe)", R"(/home/me/a\b/customkeys.txt)"},
        {R"(/home/me/a\Setup.exe)", "/home/me/customkeys.txt"},  // a Unix name may hold a backslash
        {"D:\\WC3\\\xDF\x5C.exe", R"(D:\WC3\customkeys.txt)"},
        {"D:\\\xDF\x5C\\Setup.exe", "D:\\\xDF\x5C\\customkeys.txt"},
        {R"(\\server\share\Setup.exe)", R"(\\server\share\customkeys.txt)"},
        {"CustomKeys.txt", "CustomKeys.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFilePathFromChosenFile(c.chosen), c.keyFile) << c.chosen;
}

TEST(KeyFilePathTest, LocatesTheFileAsWindowsWouldName) {
    TempDir dir;
    WriteFile(dir.File("wc3/CustomKeys.txt"), "");
    EXPECT_EQ(LocateKeyFile(dir.File("wc3/customkeys.txt"), std::nullopt), dir.File("wc3/CustomKeys.txt"));
    EXPECT_EQ(LocateKeyFile(dir.File("new/customkeys.txt"), std::nullopt), dir.File("new/customkeys.txt"));
    EXPECT_EQ(LocateKeyFile(R"(C:\Games\customkeys.txt)", std::nullopt), std::nullopt);
    EXPECT_EQ(LocateKeyFile(R"(C:\Games\customkeys.txt)", dir.path().string()), std::nullopt);  // no drive C:
    // Without a drive letter a Windows path names no place here, not a file relative to the working directory.
    std::filesystem::create_directories(dir.File("dosdevices/c:"));
    for (const char* path : {R"(\Games\customkeys.txt)", R"(\\server\share\customkeys.txt)", R"(Games\customkeys.txt)"}) {
        EXPECT_EQ(LocateKeyFile(path, dir.path().string()), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace keycard
