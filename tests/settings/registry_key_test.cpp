/*
 * Tests the accessor that reads and writes single values in a Wine-format user.reg hive by key
 * path. A RegistryKey is built on a file path, OpenKey selects a key, reads fall back to a given
 * default, and writes rewrite the file. Most cases compare the whole file afterwards with the
 * original plus one substitution, so any stray change fails, and each writing case starts from a
 * fresh copy of kHive.
 */
#include "settings/registry_key.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

constexpr char kGamePlay[] = "Software\\Blizzard Entertainment\\Warcraft III\\GamePlay";
constexpr char kGame[] = "Software\\Blizzard Entertainment\\Warcraft III";

// A hive as Wine writes it, with the kinds of lines the accessor must leave alone.
constexpr char kHive[] =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Control Panel\\\\Desktop] 1700000000\n"
    "#time=1da1234567890ab\n"
    "\"DragFullWindows\"=\"0\"\n"
    "\"UserPreferencesMask\"=hex:10,00,02,80,10,00,00,00,\\\n"
    "  00,00,00,00\n"
    "\n"
    "[Environment] 1700000001\n"
    "\"Path\"=hex(2):25,00,41,00,\\\n"
    "  42,00,00,00\n"
    "\n"
    "[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1700000002\n"
    "#time=1da1234567890ac\n"
    "@=\"default\"\n"
    "\"InstallPathX\"=\"C:\\\\Games\\\\Warcraft III\\\\\"\n"
    "\"Label\"=\"\\x79fb\\x52a8 \\\"q\\\"\\tx\"\n"
    "\n"
    "[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] 1700000003\n"
    "#time=1da1234567890ad\n"
    "\"bigbinary\"=hex:01,02,03,04,05,06,07,08\n"
    "\"broken\"=dword:xyz\n"
    "\"customkeys\"=dword:00000000\n"
    "\"five\"=dword:00000005\n"
    "\"fourbytes\"=hex:01,02,03,04\n"
    "\"minusone\"=dword:ffffffff\n"
    "\"netgameport\"=dword:000017e0\n"
    "\"one\"=\"1\"\n"
    "\"twobytes\"=hex(0):01,02\n"
    "\"zero\"=\"0\"\n"
    "\"Zeta\"=str(2):\"%TEMP%\"\n";

// Replaces only the first occurrence of from; if from is absent the test fails and the text comes
// back unchanged, so a typo in a case shows up as a failure instead of a silent match.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos) text.replace(pos, from.size(), to);
    return text;
}

// Any value whose stored bytes fit in four is read as a little-endian integer; otherwise, or when
// the value is missing or unparsable, the default 77 comes back. For example dword:000017e0 is
// 0x17e0 = 6112, hex:01,02 reads as 0x0201, and dword:ffffffff as -1.
TEST(RegistryKeyTest, ReadsIntegersFromAnyValueThatFitsFourBytes) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), kHive);
    RegistryKey key(dir.File("user.reg"));
    ASSERT_TRUE(key.OpenKey(kGamePlay));

    const struct {
        const char* name;
        std::int32_t expected;
    } cases[] = {
        {"five", 5},
        {"customkeys", 0},
        {"missing", 77},
        {"one", 0x31},  // a string value: '1' and its terminating zero
        {"zero", 0x30},
        {"bigbinary", 77},
        {"fourbytes", 0x04030201},
        {"twobytes", 0x0201},
        {"minusone", -1},
        {"netgameport", 6112},
        {"broken", 77},
        {"Zeta", 77},  // "%TEMP%" needs seven bytes
    };
    for (const auto& c : cases) EXPECT_EQ(key.ReadIntegerValue(c.name, 77), c.expected) << c.name;
}

// Escaped characters come back converted to the ANSI bytes the test expects, and the empty name
// reads the @ default value.
TEST(RegistryKeyTest, ReadsStringsAsAnsiBytes) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), kHive);
    RegistryKey key(dir.File("user.reg"));

    const struct {
        const char* key;
        const char* name;
        const char* expected;
    } cases[] = {
        {kGame, "InstallPathX", "C:\\Games\\Warcraft III\\"},
        {kGame, "Label", "\xD2\xC6\xB6\xAF \"q\"\tx"},
        {kGame, "", "default"},
        {"Environment", "Path", "%AB"},  // a string stored in hex over a continued line
        {kGamePlay, "Zeta", "%TEMP%"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(key.OpenKey(c.key));
        std::string text;
        EXPECT_TRUE(key.ReadStringValue(c.name, text, 260, "dflt")) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

// The 260-byte buffer has to hold the text plus its terminating zero: 259 plain bytes fit and 260
// don't, and 257 bytes plus a two-byte character make 259 and fit while 258 plus two do not. A
// string that doesn't fit returns false and leaves the default in text.
TEST(RegistryKeyTest, StringMustFitTheBufferWithItsTerminator) {
    const std::string chinese = "\\x79fb";  // two bytes in GBK
    const struct {
        std::string stored;
        std::string expected;
        bool read;
    } cases[] = {
        {std::string(259, 'a'), std::string(259, 'a'), true},
        {std::string(260, 'a'), "dflt", false},
        {std::string(257, 'a') + chinese, std::string(257, 'a') + "\xD2\xC6", true},
        {std::string(258, 'a') + chinese, "dflt", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // Each case gets its own directory and a one-key hive holding only the value v.
        WriteFile(dir.File("user.reg"), std::string("WINE REGISTRY Version 2\n\n[K] 1\n\"v\"=\"") + c.stored + "\"\n");
        RegistryKey key(dir.File("user.reg"));
        ASSERT_TRUE(key.OpenKey("K"));
        std::string text;
        EXPECT_EQ(key.ReadStringValue("v", text, 260, "dflt"), c.read) << c.stored.size();
        EXPECT_EQ(text, c.expected);
    }
}

// Whole-file comparison shows a write touches nothing but the value's own line. Key and value
// names match regardless of case and the stored spelling is kept; the block's header and #time
// lines stay as they were; a continued hex value collapses into one dword line; -2 is written as
// fffffffe; a new value goes in at its place in case-insensitive name order, as mousescroll before
// netgameport and Zoom after Label; a name with non-ASCII bytes is written in \x escapes.
TEST(RegistryKeyTest, WriteChangesOnlyTheValuesLine) {
    const struct {
        const char* key;
        const char* name;
        std::int32_t value;
        const char* from;
        const char* to;
    } cases[] = {
        {kGamePlay, "customkeys", 1, "\"customkeys\"=dword:00000000", "\"customkeys\"=dword:00000001"},
        {"software\\blizzard entertainment\\WARCRAFT III\\gameplay", "CUSTOMKEYS", 1,
         "\"customkeys\"=dword:00000000", "\"customkeys\"=dword:00000001"},
        {kGamePlay, "mousescroll", 2, "\"netgameport\"", "\"mousescroll\"=dword:00000002\n\"netgameport\""},
        {"Control Panel\\Desktop", "UserPreferencesMask", 3,
         "\"UserPreferencesMask\"=hex:10,00,02,80,10,00,00,00,\\\n  00,00,00,00",
         "\"UserPreferencesMask\"=dword:00000003"},
        {kGame, "Zoom", -2, "\\tx\"\n", "\\tx\"\n\"Zoom\"=dword:fffffffe\n"},
        {kGamePlay, "\xD2\xC6\xB6\xAF", 4, "\"Zeta\"=str(2):\"%TEMP%\"\n",
         "\"Zeta\"=str(2):\"%TEMP%\"\n\"\\x79fb\\x52a8\"=dword:00000004\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteFile(dir.File("user.reg"), kHive);
        RegistryKey key(dir.File("user.reg"));
        ASSERT_TRUE(key.OpenKey(c.key));
        EXPECT_TRUE(key.WriteIntegerValue(c.name, c.value));
        EXPECT_EQ(ReadFile(dir.File("user.reg")), Replaced(kHive, c.from, c.to)) << c.name;
        EXPECT_EQ(key.ReadIntegerValue(c.name, 77), c.value) << c.name;
    }
}

// The switch is set at every start-up to what it already holds: that must not replace the user's hive.
TEST(RegistryKeyTest, WritingTheStoredValueLeavesTheFileAlone) {
    TempDir dir;
    const std::string path = dir.File("user.reg");
    WriteFile(path, kHive);
    // Reads the file's inode; a rewrite that replaces the file with a new one gives a different
    // inode.
    const auto inode = [&path] {
        struct stat info {};
        EXPECT_EQ(stat(path.c_str(), &info), 0);
        return info.st_ino;
    };
    const auto original = inode();
    RegistryKey key(path);
    ASSERT_TRUE(key.OpenKey(kGamePlay));

    EXPECT_TRUE(key.WriteIntegerValue("five", 5));
    // Writing the value already stored must not rewrite the file, so both the inode and the
    // content stay the same.
    EXPECT_EQ(inode(), original);
    EXPECT_EQ(ReadFile(path), kHive);

    EXPECT_TRUE(key.WriteIntegerValue("five", 6));
    // A changed value does replace the file, so the inode differs.
    EXPECT_NE(inode(), original);
    EXPECT_EQ(key.ReadIntegerValue("five", 77), 6);
}

TEST(RegistryKeyTest, NewKeyGetsABlockAtTheEnd) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), kHive);
    RegistryKey key(dir.File("user.reg"));
    // The trailing backslash is dropped and the brackets are escaped in the new block's header.
    ASSERT_TRUE(key.OpenKey("Software\\New [Key]\\"));
    EXPECT_TRUE(key.WriteIntegerValue("v", 7));

    const std::string text = ReadFile(dir.File("user.reg"));
    const std::string original = kHive;
    ASSERT_EQ(text.substr(0, original.size()), original);
    const std::string added = text.substr(original.size());
    // The new block starts with a blank line, then the header, a space and whatever follows on
    // that line; 25 characters reach just past the space.
    EXPECT_EQ(added.substr(0, 25), "\n[Software\\\\New \\[Key\\]] ") << added;
    // Skipping the rest of the header line, from the first newline after the blank one, the block
    // holds just the new value.
    EXPECT_EQ(added.substr(added.find('\n', 1)), "\n\"v\"=dword:00000007\n");
    EXPECT_EQ(key.ReadIntegerValue("v", 0), 7);
}

// A hive whose last line ends in a continuation backslash: a line added after it would become part of its value.
TEST(RegistryKeyTest, NoValueIsAddedAfterALineLeftContinuedAtTheEnd) {
    // Both hives end in a line left open by a trailing backslash: zzz would go after zz at the end
    // of the GamePlay block, and a value in Software\Open would follow its open header, so both
    // writes are refused and the file stays as it was.
    const std::string valueLeftOpen = std::string(kHive) + "\"zz\"=hex:01,\\\n";
    const std::string headerLeftOpen = std::string(kHive) + "\n[Software\\\\Open] 1700000004\\\n";
    const struct {
        std::string hive;
        const char* key;
        const char* name;
        bool written;
    } cases[] = {
        {valueLeftOpen, kGamePlay, "zzz", false},
        {headerLeftOpen, "Software\\Open", "v", false},
        {valueLeftOpen, kGamePlay, "customkeys", true},  // rewritten in its own line
        {valueLeftOpen, kGamePlay, "aaa", true},         // inserted before the first value
        {valueLeftOpen, "Software\\Other", "v", true},   // a new block starts after a blank line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.File("user.reg"), c.hive);
        RegistryKey key(dir.File("user.reg"));
        ASSERT_TRUE(key.OpenKey(c.key));
        EXPECT_EQ(key.WriteIntegerValue(c.name, 5), c.written);
        EXPECT_EQ(key.ReadIntegerValue(c.name, 77), c.written ? 5 : 77);
        if (!c.written) {
            EXPECT_EQ(ReadFile(dir.File("user.reg")), c.hive);
        }
    }
}

TEST(RegistryKeyTest, FirstWriteCreatesTheHiveAndItsDirectory) {
    TempDir dir;
    const std::string path = dir.File("config/keycard/user.reg");
    RegistryKey key(path);
    ASSERT_TRUE(key.OpenKey(kGamePlay));
    // Reading from a hive that does not exist yet gives the default and creates nothing.
    EXPECT_EQ(key.ReadIntegerValue("customkeys", 9), 9);
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_TRUE(key.WriteIntegerValue("customkeys", 1));
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.substr(0, 24), "WINE REGISTRY Version 2\n");
    EXPECT_NE(text.find("\n[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] "), std::string::npos);
    EXPECT_EQ(key.ReadIntegerValue("customkeys", 9), 1);
}

TEST(RegistryKeyTest, WithoutAnOpenKeyReadsGiveDefaultsAndWritesNothing) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), kHive);
    RegistryKey key(dir.File("user.reg"));
    ASSERT_TRUE(key.OpenKey(kGamePlay));
    key.CloseKey();

    std::string text = "old";
    EXPECT_FALSE(key.ReadStringValue("one", text, 260, "dflt"));
    EXPECT_EQ(text, "dflt");
    EXPECT_EQ(key.ReadIntegerValue("five", 77), 77);
    EXPECT_FALSE(key.WriteIntegerValue("customkeys", 1));
    EXPECT_EQ(ReadFile(dir.File("user.reg")), kHive);
}

TEST(RegistryKeyTest, FileThatIsNoHiveIsNeverRewritten) {
    TempDir dir;
    const std::string notes = "my notes\n[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay]\n";
    WriteFile(dir.File("user.reg"), notes);
    std::filesystem::create_directory(dir.File("adir"));

    for (const std::string& path : {dir.File("user.reg"), dir.File("adir")}) {
        RegistryKey key(path);
        // A file that is no hive, like these notes despite their key header, and a directory both
        // fail to open, and the write after them is refused.
        EXPECT_FALSE(key.OpenKey(kGamePlay)) << path;
        EXPECT_FALSE(key.WriteIntegerValue("customkeys", 1)) << path;
    }
    EXPECT_EQ(ReadFile(dir.File("user.reg")), notes);
}

}  // namespace
}  // namespace keycard
