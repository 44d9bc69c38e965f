/*
 * Tests reading a whole key file together with its text encoding, then importing its values into a
 * table. LoadNamedKeyFile refuses anything that is no regular text file and says why.
 * ImportHotkeys copies every value that differs, converting between UTF-8 and GBK. It counts the
 * commands it changed, marks them modified, and lists those with a value the target encoding
 * cannot hold.
 */
#include "keyfile/key_file_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "catalog/command_catalog.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::TempDir;

const std::string kFixture = std::string(KEYCARD_FIXTURES) + "/real/zh-cn-gbk.txt";

TEST(ImportHotkeysTest, ARealFileChangesExactlyTheCommandsWhoseValuesDiffer) {
    std::string problem;
    std::optional<NamedKeyFile> named = LoadNamedKeyFile(kFixture, problem);
    ASSERT_TRUE(named) << problem;
    EXPECT_EQ(named->encoding, TextEncoding::Gbk);
    HotkeyTable* other = &named->table;
    const HotkeyTable& defaults = CommandCatalog();
    HotkeyTable table = defaults;
    // A command of our own that the other file has at the defaults goes back to them.
    const std::size_t move = static_cast<std::size_t>(*FindCommandBySection("CmdMove"));
    (*other)[move].values = defaults[move].values;
    table[move].value(Field::Hotkey) = "Q";
    table[move].value(Field::Tip) = "mine";
    const HotkeyTable before = table;

    const ImportResult result = ImportHotkeys(table, TextEncoding::Gbk, *named);
    EXPECT_TRUE(result.leftOut.empty());
    const int changed = result.changed;
    int differing = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A command changes exactly when its values before differ from the source's, and only
        // those commands are marked modified.
        const bool differs = before[i].values != (*other)[i].values;
        differing += differs;
        EXPECT_EQ(table[i].values, (*other)[i].values) << table[i].sectionName;
        EXPECT_EQ(table[i].modified, differs) << table[i].sectionName;
    }
    EXPECT_EQ(changed, differing);
    EXPECT_GT(changed, 100);
    EXPECT_EQ(table[move].values, defaults[move].values);
    // Going back to the defaults still counts as a change and marks the command modified.
    EXPECT_TRUE(table[move].modified);

    // Taken again, nothing more changes.
    EXPECT_EQ(ImportHotkeys(table, TextEncoding::Gbk, *named).changed, 0);
}

TEST(ImportHotkeysTest, ConvertsBetweenUtf8AndGbkAndLeavesOutWhatTheTargetCannotHold) {
    std::string problem;
    const std::optional<NamedKeyFile> utf8 = LoadNamedKeyFile(std::string(KEYCARD_FIXTURES) + "/real/zh-cn.txt", problem);
    const std::optional<NamedKeyFile> gbk = LoadNamedKeyFile(kFixture, problem);
    ASSERT_TRUE(utf8 && gbk) << problem;
    EXPECT_EQ(utf8->encoding, TextEncoding::Utf8);

    // Into a GBK file: the GBK fixture's own bytes; and back into a UTF-8 file: the UTF-8 fixture's.
    HotkeyTable intoGbk = CommandCatalog();
    const ImportResult toGbk = ImportHotkeys(intoGbk, TextEncoding::Gbk, *utf8);
    EXPECT_TRUE(toGbk.leftOut.empty());
    HotkeyTable intoUtf8 = CommandCatalog();
    // The GBK result is wrapped as a named file and imported back into a UTF-8 table.
    EXPECT_TRUE(ImportHotkeys(intoUtf8, TextEncoding::Utf8, {intoGbk, TextEncoding::Gbk}).leftOut.empty());
    for (std::size_t i = 0; i < intoGbk.size(); ++i) {
        EXPECT_EQ(intoGbk[i].values, gbk->table[i].values) << intoGbk[i].sectionName;
        EXPECT_EQ(intoUtf8[i].values, utf8->table[i].values) << intoUtf8[i].sectionName;
    }

    // An emoji has no GBK form: that value stays as it was, the command's other values come over.
    NamedKeyFile withEmoji{CommandCatalog(), TextEncoding::Utf8};
    const std::size_t stop = static_cast<std::size_t>(*FindCommandBySection("CmdStop"));
    // A four-byte UTF-8 sequence that GBK cannot hold.
    withEmoji.table[stop].value(Field::Tip) = "\xF0\x9F\x98\x80 stop";
    withEmoji.table[stop].value(Field::Hotkey) = "W";
    HotkeyTable table = CommandCatalog();
    const ImportResult result = ImportHotkeys(table, TextEncoding::Gbk, withEmoji);
    EXPECT_EQ(result.leftOut, std::vector<std::string>{"CmdStop"});
    // The command counts as changed because of its hot key, and it is named in leftOut for the tip
    // it could not take.
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(table[stop].value(Field::Hotkey), "W");
    EXPECT_EQ(table[stop].value(Field::Tip), CommandCatalog()[stop].value(Field::Tip));
}

TEST(LoadNamedKeyFileTest, RefusesWhatIsNoKeyFile) {
    TempDir dir;
    dir.Write("folder/x", "");
    // The explicit length 16 keeps the NUL bytes in the string.
    const std::string binary = dir.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir.Write("huge.txt", "");
    // The file reports 70 MiB, so the size check refuses it without reading any data.
    ASSERT_EQ(::truncate(huge.c_str(), 70 * 1024 * 1024), 0);  // sparse: no 70 MB written
    const struct {
        std::string path;
        std::string problem;
    } cases[] = {
        {dir.File("missing.txt"), "No such file or directory"},
        {dir.File("folder"), "Is a directory"},
        {fifo, "Not a regular file"},
        {huge, "File too large"},
        {binary, "not a text file"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(LoadNamedKeyFile(c.path, problem)) << c.path;
        // Each problem is a fixed text: the system's error message for the missing path and the
        // directory, and the loader's own words for the other cases.
        EXPECT_EQ(problem, c.problem) << c.path;
    }
    std::string problem;
    const std::optional<NamedKeyFile> empty = LoadNamedKeyFile(dir.Write("empty.txt", ""), problem);
    ASSERT_TRUE(empty) << problem;  // an empty key file is the defaults
    EXPECT_EQ(empty->table.size(), CommandCatalog().size());
}

}  // namespace
}  // namespace keycard
