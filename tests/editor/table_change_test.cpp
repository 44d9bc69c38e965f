#include "editor/table_change.h"

#include <gtest/gtest.h>

#include "catalog/command_catalog.h"

namespace keycard {
namespace {

// A change goes back and forth over the records it names, and every record it puts back is one a save writes.
TEST(TableChangeTest, TakesBackAndRemakesOnlyTheRecordsThatDiffer) {
    const HotkeyTable before = CommandCatalog();
    HotkeyTable after = before;
    after[5].value(Field::Hotkey) = "X";
    after[5].modified = true;
    after[300].modified = true;  // a reset of what was already the default

    const TableChange change = DiffTables(before, after);
    ASSERT_EQ(change.records.size(), 2u);
    EXPECT_EQ(change.records[0].command, 5);
    EXPECT_EQ(change.records[1].command, 300);
    EXPECT_TRUE(DiffTables(after, after).empty());
    EXPECT_TRUE(DiffRecord(5, after[5], after[5]).empty());
    EXPECT_EQ(DiffRecord(5, before[5], after[5]).records.size(), 1u);

    HotkeyTable table = after;
    ApplyTableChange(table, change, false);
    EXPECT_EQ(table[5].value(Field::Hotkey), before[5].value(Field::Hotkey));
    EXPECT_TRUE(table[5].modified);
    EXPECT_TRUE(table[300].modified);
    EXPECT_FALSE(table[6].modified);
    ApplyTableChange(table, change, true);
    EXPECT_EQ(table, after);
}

}  // namespace
}  // namespace keycard
