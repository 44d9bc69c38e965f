/*
 * Checks clash detection over every command card: FindAllClashes on a hotkey table, DescribeClash
 * and SummarizeClashes for the report text, and KeyName for printing keys. Each CardClash names
 * the node, the two commands, the key and the check that found it.
 */
#include "check/catalog_clashes.h"

#include <gtest/gtest.h>

#include "catalog/command_catalog.h"
#include "check/conflicts.h"
#include "keyfile/hotkey_table.h"

namespace keycard {
namespace {

TEST(FindAllClashes, NamesTheCardTheButtonsAndTheKey) {
    // The table starts as a copy of the default catalog, so edits below stay local to each test.
    HotkeyTable table = CommandCatalog();
    const std::vector<CardClash> clashes = FindAllClashes(table);
    ASSERT_EQ(clashes.size(), 2u);
    // Entangled Gold Mine: Unload All (slot 2) on Load's un-hot key, Unload Wisp (slot 1) on Load's hot key.
    EXPECT_EQ(clashes[0].node, 87);
    EXPECT_EQ(table[clashes[0].higher].sectionName, "Adri");
    EXPECT_EQ(table[clashes[0].lower].sectionName, "Aenc");
    EXPECT_EQ(clashes[0].key, 'U');
    // check counts from 1, so check - 1 indexes kConflictChecks; this clash was found against the
    // lower command's un-hot key list.
    EXPECT_EQ(ListName(kConflictChecks[clashes[0].check - 1].lowerList), "反置热键");
    EXPECT_EQ(table[clashes[1].higher].sectionName, "Slo2");
    EXPECT_EQ(clashes[1].key, 'L');
    EXPECT_EQ(SummarizeClashes(clashes), "共 2 处热键冲突，涉及 1 张命令卡");

    table[199].value(Field::Hotkey) = "E";
    table[199].value(Field::UnHotkey) = "N";
    // Moving both keys of command 199 clears the two default clashes, and the summary then reports
    // all 157 cards clean.
    EXPECT_EQ(SummarizeClashes(FindAllClashes(table)), "检测通过：157 张命令卡均无热键冲突");
}

TEST(FindAllClashes, TwoButtonsInOneSlotClashOnTheCardAsDrawnAndOnALearnCard) {
    HotkeyTable table = CommandCatalog();
    table[199].value(Field::Hotkey) = "E";  // the Entangled Gold Mine's key clashes out of the way
    table[199].value(Field::UnHotkey) = "N";
    const int blizzard = FindCommandBySection("AHbz").value();
    const int aura = FindCommandBySection("AHab").value();
    // Two buttons on one position clash as kPositionClash even without a shared key.
    table[blizzard].position(Position::Research) = 1;  // onto Summon Water Elemental's learn button
    table[aura].position(Position::Button) = 9;        // onto the Archmage's Water Elemental
    const std::vector<CardClash> clashes = FindAllClashes(table);
    std::vector<std::string> lines;
    for (const CardClash& clash : clashes) lines.push_back(DescribeClash(clash, table));
    // The expected text puts position 9 at column 2, row 3 and position 1 at column 2, row 1; the
    // normal card's clash comes before the learn card's.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "大法师 (Archmage): 辉煌光环 [第 2 列第 3 行] 与 水元素 [第 2 列第 3 行]",
                         "大法师的选择技能 (Archmage): 水元素 [第 2 列第 1 行] 与 暴风雪 [第 2 列第 1 行]",
                     }));
    // The second member of CardId marks the learn card of node 44.
    EXPECT_EQ(clashes[1].card(), (CardId{44, true}));
    EXPECT_EQ(clashes[1].check, kPositionClash);
    EXPECT_EQ(DescribeClash(clashes[1], table, Language::English),
              "Archmage's Hero Abilities: Summon Water Elemental [column 2, row 1] and Blizzard [column 2, row 1]");
}

TEST(KeyName, PrintableKeysAsThemselvesOthersInHex) {
    EXPECT_EQ(KeyName('Q'), "Q");
    // Non-printable bytes, and the space too, are printed as "0x" and two upper-case hex digits.
    EXPECT_EQ(KeyName('\xDB'), "0xDB");
    EXPECT_EQ(KeyName(' '), "0x20");
}

}  // namespace
}  // namespace keycard
