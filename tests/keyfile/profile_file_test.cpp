/*
 * Exercises ProfileFile, which reads and edits a key file of bracketed sections and key=value
 * lines. Each test picks a section with SetSection, then calls ReadValue or WriteValue for a key;
 * a write changes only the text that Contents returns until Save puts it on disk. The tests pin
 * how lines are parsed, how values are cut to a byte capacity by whole characters, which bytes a
 * write touches, when Save writes or refuses, and that large or malformed input neither crashes
 * nor gets rewritten.
 */
#include "keyfile/profile_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::InodeOf;
using testing::ReadFile;
using testing::TempDir;

// The default passed to every read, so a missing key can be told apart from a key whose value is
// empty.
constexpr std::string_view kMissing = "<missing>";

// A profile over text; the file lives as long as the returned scratch directory.
struct Loaded {
    // Declared before path, so the directory already exists when the initializer of path calls
    // dir.Write; members are built in declaration order, not in the order of the initializer list.
    TempDir dir;
    ProfileFile file;
    std::string path;
    explicit Loaded(std::string_view text) : path(dir.Write("customkeys.txt", text)) { file.SetFileName(path); }
    // The section is set anew on each call because ProfileFile keeps it as state between calls;
    // capacity counts bytes, including room for a terminator, as the capacity test shows.
    std::string Read(std::string_view section, std::string_view key, std::size_t capacity = 256) {
        file.SetSection(section);
        return file.ReadValue(key, kMissing, capacity);
    }
    // A nullopt value removes the key instead of setting it, as the write cases show.
    void Write(std::string_view section, std::string_view key, std::optional<std::string_view> value) {
        file.SetSection(section);
        file.WriteValue(key, value);
    }
};

TEST(ProfileFileRead, FollowsTheFileRules) {
    // The text mixes LF, CRLF and a lone CR (after the quoted line), and its last line has no line
    // ending, so every kind of line break is parsed.
    Loaded profile(
        "top=prelude\n"
        "[Alpha]\r\n"
        "  Key  =  spaced value \t\r\n"
        "quoted=\"a, b\"\r"
        "single='x'\r\n"
        "unpaired=\"x\n"
        "empty=\n"
        ";comment=no\n"
        "//Tip=slashed\n"
        "#hash=yes\n"
        "noequals\n"
        "dup=first\n"
        "DUP=second\n"
        "[Unclosed\n"
        "after=yes\n"
        "[ alpha ]\n"
        "hidden=yes\n"
        "[Beta] note ] tail\n"
        "k=v");
    struct Case {
        const char* section;
        const char* key;
        std::string_view expected;
    };
    // Taken together: section and key names match ignoring ASCII case, blanks around keys and
    // values are trimmed, one pair of matching quotes is stripped, of ';', '//' and '#' only ';'
    // makes a comment, the first of duplicate keys wins, and a header's name runs to its last ']'
    // with the text after it ignored.
    const Case cases[] = {
        {"", "top", "prelude"},
        {"ALPHA", "key", "spaced value"},
        {"alpha", "QUOTED", "a, b"},
        {"Alpha", "single", "x"},
        {"Alpha", "unpaired", "\"x"},
        {"Alpha", "empty", ""},  // present but empty: not the default
        {"Alpha", ";comment", kMissing},
        {"Alpha", "//Tip", "slashed"},
        {"Alpha", "#hash", "yes"},
        {"Alpha", "noequals", kMissing},
        {"Alpha", "dup", "first"},
        {"Alpha", "after", "yes"},  // a "[" line without "]" opens no section
        {"Unclosed", "after", kMissing},
        {"Alpha", "hidden", kMissing},  // a repeated section is shadowed by the first
        {"Beta] note", "k", "v"},
        {"Beta", "k", kMissing},
        {"Gamma", "k", kMissing},
    };
    for (const Case& c : cases) {
        // The streamed section and key name the failing case.
        EXPECT_EQ(profile.Read(c.section, c.key), c.expected) << c.section << "." << c.key;
    }
}

// Capacity leaves room for a terminating byte: capacity 10 yields 9 bytes. For the gbk value, 'a'
// plus its final two-byte character would need 3 bytes and the terminator, so the cut stops before
// that character rather than inside it.
TEST(ProfileFileRead, CutsToCapacityWithoutSplittingACharacter) {
    Loaded profile("[S]\nlong=ABCDEFGHIJK\ngbk=a\xD6\xD0\n");
    EXPECT_EQ(profile.Read("S", "long", 10), "ABCDEFGHI");
    EXPECT_EQ(profile.Read("S", "gbk", 3), "a");
    EXPECT_EQ(profile.Read("S", "none", 4), "<mi");  // the default is cut the same way
    // A UTF-8 file (here marked by its byte-order mark) is cut at its own characters: three bytes for 中.
    Loaded utf8("\xEF\xBB\xBF[S]\nutf8=a\xE4\xB8\xAD\xE6\x96\x87\n");
    // 'a' and the three-byte character make 4 bytes, leaving no room for the terminator in a
    // capacity of 4, so only 'a' is returned.
    EXPECT_EQ(utf8.Read("S", "utf8", 4), "a");
    // With 7, 'a' and one three-byte character take 4 bytes; the next character would make 7 and
    // leave no room for the terminator.
    EXPECT_EQ(utf8.Read("S", "utf8", 7), "a\xE4\xB8\xAD");
}

// Each case: a file, one write, and the whole file afterwards.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    // A nullopt value removes the key from the section.
    std::optional<std::string_view> value;
    // The whole of Contents expected after the single write.
    std::string after;
};

TEST(ProfileFileWrite, ChangesOnlyTheBytesOfTheWrittenKey) {
    // The cases show that a replaced line becomes key=value in the written key's spelling, its
    // blanks dropped and its ending kept; a new key goes after the section's last key line, before
    // any blank or comment line; a last line without an ending gains the file's ending, or CRLF in
    // an empty file; a value is cut at its first line break and quoted when blanks end it or
    // quotes wrap it whole.
    const WriteCase cases[] = {
        {"replaces in place, keeping the line ending", "; note\r\n[S]\r\nhotkey = q \r\n\r\n[T]\nx=1",
         "s", "HotKey", "W", "; note\r\n[S]\r\nHotKey=W\r\n\r\n[T]\nx=1"},
        {"adds after the section's last key", "[S]\nk=1\n\n//----\n[T]\n", "S", "n", "2",
         "[S]\nk=1\nn=2\n\n//----\n[T]\n"},
        {"adds below the header of an empty section", "[S]\n\n[T]\n", "S", "n", "2", "[S]\nn=2\n\n[T]\n"},
        {"adds after a last line without line ending", "[S]\nk=1", "S", "n", "2", "[S]\nk=1\nn=2\n"},
        {"appends a new section with the file's line ending", "[S]\r\nk=1", "New", "a", "1",
         "[S]\r\nk=1\r\n[New]\r\na=1\r\n"},
        {"starts a new file with CRLF", "", "New", "a", "1", "[New]\r\na=1\r\n"},
        {"keeps a byte-order mark", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "2", "\xEF\xBB\xBF[S]\nk=2\n"},
        {"keeps the line of an unchanged value", "[S]\nTip = \"a, b\"\n", "S", "TIP", "a, b",
         "[S]\nTip = \"a, b\"\n"},
        {"keeps a value on its line", "[S]\nk=1\n", "S", "k", "a\r\n[X]", "[S]\nk=a\n"},
        {"quotes a value with blanks at its ends", "[S]\n", "S", "k", "\t padded ", "[S]\nk=\"\t padded \"\n"},
        {"quotes a value quoted whole", "[S]\n", "S", "k", "'x'", "[S]\nk=\"'x'\"\n"},
        {"leaves inner blanks and unpaired quotes alone", "[S]\n", "S", "k", "\"a b", "[S]\nk=\"a b\n"},
        {"removes every line of the key", "[S]\nk=1\nj=2\nK=3\n", "S", "k", std::nullopt, "[S]\nj=2\n"},
        {"leaves the section line when its last key goes", "[S]\r\nk=1\r\n[T]\r\n", "S", "k", std::nullopt,
         "[S]\r\n[T]\r\n"},
        {"removing an absent key changes nothing", "[S]\nk=1", "S", "j", std::nullopt, "[S]\nk=1"},
        {"removing from an absent section adds none", "[S]\nk=1", "T", "k", std::nullopt, "[S]\nk=1"},
        {"writes into the first of repeated sections", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "3",
         "[S]\nk=3\n[s]\nk=2\n"},
    };
    for (const WriteCase& c : cases) {
        Loaded profile(c.before);
        profile.Write(c.section, c.key, c.value);
        EXPECT_EQ(profile.file.Contents(), c.after) << c.name;
        if (c.value) {
            // A written value reads back up to its first '\r', matching the cut; quotes added on
            // writing are stripped again, so the padded value comes back exactly as given.
            EXPECT_EQ(profile.Read(c.section, c.key), c.value->substr(0, c.value->find('\r'))) << c.name;
        }
    }
}

// Nothing is saved here, so every read and Contents reflect the edited text in memory.
TEST(ProfileFileWrite, ReadsSeeEarlierWritesAndKeysKeepTheirOrder) {
    Loaded profile("[S]\nk=1\n");
    profile.Write("S", "k", std::nullopt);
    EXPECT_EQ(profile.Read("S", "k"), kMissing);
    profile.Write("S", "k", "2");  // comes back on its own line
    profile.Write("New", "b", "1");
    profile.Write("New", "a", "1");
    // Removing b leaves a in place, and c is then added after a, so keys keep the order they were
    // written in.
    profile.Write("New", "b", std::nullopt);
    profile.Write("New", "c", "1");
    // z goes after k, the last key of S, rather than at the end of the file.
    profile.Write("S", "z", "9");
    EXPECT_EQ(profile.Read("S", "k"), "2");
    EXPECT_EQ(profile.Read("new", "A"), "1");
    EXPECT_EQ(profile.Read("New", "b"), kMissing);
    EXPECT_EQ(profile.file.Contents(), "[S]\nk=2\nz=9\n[New]\na=1\nc=1\n");
}

// Save returns nullopt on success and a reason string otherwise.
TEST(ProfileFileSave, WritesOnlyWhenTheBytesChange) {
    TempDir dir;
    ProfileFile missing;
    missing.SetFileName(dir.File("absent.txt"));
    missing.SetSection("S");
    // Removing a key from a file that does not exist leaves nothing to write, so no file may be
    // created.
    missing.WriteValue("k", std::nullopt);
    EXPECT_EQ(missing.Save(), std::nullopt);
    EXPECT_TRUE(dir.Names().empty());

    const std::string path = dir.Write("k.txt", "[S]\nk=1\n");
    const ino_t inode = InodeOf(path);
    ProfileFile same;
    same.SetFileName(path);
    same.SetSection("S");
    // The key differs only in case and the value is equal, so the text does not change and the
    // file must keep its inode.
    same.WriteValue("K", "1");
    EXPECT_EQ(same.Save(), std::nullopt);
    EXPECT_EQ(InodeOf(path), inode);  // not rewritten

    ProfileFile changed;
    changed.SetFileName(path);
    changed.SetSection("S");
    changed.WriteValue("k", "2");
    EXPECT_EQ(changed.Save(), std::nullopt);
    EXPECT_EQ(ReadFile(path), "[S]\nk=2\n");
}

TEST(ProfileFileSave, AFileThatCouldNotBeReadIsNotOverwritten) {
    TempDir dir;
    // A directory under the key file's name cannot be read as a file; Save reports the system's
    // reason and leaves the directory in place.
    std::filesystem::create_directory(dir.File("customkeys.txt"));
    ProfileFile file;
    file.SetFileName(dir.File("customkeys.txt"));
    file.SetSection("S");
    file.WriteValue("k", "1");
    EXPECT_EQ(file.Save(), "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("customkeys.txt")));
}

// The file reads as empty, so an edit that leaves that empty text as it is must still fail, not claim a save.
TEST(ProfileFileSave, AnUnreadableFileFailsWhateverTheEdit) {
    TempDir dir;
    const std::string big = dir.Write("big.txt", "[S]\nk=1\n");
    std::filesystem::resize_file(big, 64 * 1024 * 1024 + 1);  // sparse: over the read limit, cheap on disk
    const std::string locked = dir.Write("locked.txt", "[S]\nk=1\n");
    ::chmod(locked.c_str(), 0200);
    // Each path is paired with the system error text Save is expected to return for it.
    std::vector<std::pair<std::string, std::string>> cases = {{big, "File too large"}};
    if (::geteuid() != 0) cases.emplace_back(locked, "Permission denied");  // root reads it anyway
    for (const auto& [path, reason] : cases) {
        const auto size = std::filesystem::file_size(path);
        // Two edits that both end with the empty text unchanged: removing an absent key, or
        // setting an empty value and then removing it.
        for (const std::optional<std::string_view> edit : {std::optional<std::string_view>(), std::optional<std::string_view>("")}) {
            ProfileFile file;
            file.SetFileName(path);
            file.SetSection("S");
            file.WriteValue("k", edit);  // removing a key the empty text lacks, or setting nothing
            // The second removal returns the text to empty, so the bytes equal what was read and
            // only the failed read can make Save fail.
            if (edit) file.WriteValue("k", std::nullopt);
            EXPECT_EQ(file.Save(), reason) << path;
        }
        // Even with no edit at all, Save still reports the failed read.
        ProfileFile untouched;
        untouched.SetFileName(path);
        EXPECT_EQ(untouched.Save(), reason) << path;
        // The unchanged size shows nothing was written over the file.
        EXPECT_EQ(std::filesystem::file_size(path), size);
    }
}

// Inputs that must neither crash nor hang; a write then adds its lines and touches nothing else.
TEST(ProfileFileRobustness, SurvivesHostileInput) {
    // A fixed seed keeps the random bytes the same on every run.
    std::mt19937 random(7);
    std::string junk(10 * 1024 * 1024, '\0');
    for (char& c : junk) c = static_cast<char>(random());
    const std::string repeatedKey = "[S]\n" + [] {
        std::string lines;
        for (int i = 0; i < 1'000'000; ++i) lines += "k=1\n";
        return lines;
    }();
    // Ten MiB of random bytes, a 100 000-byte key with a value of '[' characters followed by a
    // header line of ']' characters, text with embedded NULs (given an explicit length of 16 so
    // they are kept), and five million empty lines.
    const std::string inputs[] = {
        junk,
        std::string(100'000, 'x') + "=" + std::string(100'000, '[') + "\n[" + std::string(100'000, ']'),
        std::string("\0[S]\0\nk\0=\0v\r\r\n\n\r", 16),
        std::string(5'000'000, '\n'),
    };
    for (const std::string& input : inputs) {
        Loaded profile(input);
        // Loading alone must leave the text byte for byte as given.
        EXPECT_EQ(profile.file.Contents(), input);
        profile.Write("CmdMove", "HotKey", "Q");
        const std::string after = profile.file.Contents();
        // The original text must remain a prefix of the result, so the write only appended the
        // CmdMove section and its key.
        ASSERT_GE(after.size(), input.size());
        EXPECT_EQ(after.compare(0, input.size(), input), 0);
        // The new section and key read back ignoring case.
        EXPECT_EQ(profile.Read("cmdmove", "hotkey"), "Q");
    }

    Loaded repeated(repeatedKey);  // removing a key repeated a million times stays linear
    repeated.Write("S", "k", std::nullopt);
    EXPECT_EQ(repeated.file.Contents(), "[S]\n");
}

}  // namespace
}  // namespace keycard
