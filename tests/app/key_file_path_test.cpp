#include "app/key_file_path.h"

#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace keycard
