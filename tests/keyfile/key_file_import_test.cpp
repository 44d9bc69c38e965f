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
    std::optional<HotkeyTable> other = LoadNamedKeyFile(kFixture, problem);
    ASSERT_TRUE(other) << problem;
    const HotkeyTable& defaults = CommandCatalog();
    HotkeyTable table = defaults;
    // A command of our own that the other file has at the defaults goes back to them.
    const std::size_t move = static_cast<std::size_t>(*FindCommandBySection("CmdMove"));
    (*other)[move].values = defaults[move].values;
    table[move].value(Field::Hotkey) = "Q";
    table[move].value(Field::Tip) = "mine";
    const HotkeyTable before = table;

    const int changed = ImportHotkeys(table, *other);
    int differing = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool differs = before[i].values != (*other)[i].values;
        differing += differs;
        EXPECT_EQ(table[i].values, (*other)[i].values) << table[i].sectionName;
        EXPECT_EQ(table[i].modified, differs) << table[i].sectionName;
    }
    EXPECT_EQ(changed, differing);
    EXPECT_GT(changed, 100);
    EXPECT_EQ(table[move].values, defaults[move].values);
    EXPECT_TRUE(table[move].modified);

    // Taken again, nothing more changes.
    EXPECT_EQ(ImportHotkeys(table, *other), 0);
}

TEST(LoadNamedKeyFileTest, RefusesWhatIsNoKeyFile) {
    TempDir dir;
    dir.Write("folder/x", "");
    const std::string binary = dir.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir.Write("huge.txt", "");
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
        EXPECT_EQ(problem, c.problem) << c.path;
    }
    std::string problem;
    const std::optional<HotkeyTable> empty = LoadNamedKeyFile(dir.Write("empty.txt", ""), problem);
    ASSERT_TRUE(empty) << problem;  // an empty key file is the defaults
    EXPECT_EQ(empty->size(), CommandCatalog().size());
}

}  // namespace
}  // namespace keycard
