/*
 * Tests the hot key conflict check. CompareHotkeyLists and FirstSharedKey decide whether two
 * comma-separated key lists share a key. ScanCardConflicts walks the commands of the given nodes
 * in a command table and hands each clash to a callback as a check number and two command indices.
 * FormatConflict turns one such report into a Chinese or English message. Each scan test copies
 * CommandCatalog, edits one key to cause or avoid a clash, and compares the clashes collected in
 * the order the scan reports them.
 */
#include "check/conflicts.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"

namespace keycard {
namespace {

using Clash = std::tuple<int, int, int>;  // check, higher command, lower command

// Scans the one node only. The callback returns false so the scan goes on after each clash, and
// the vector keeps every report in the order the scan gives it.
std::vector<Clash> ClashesOf(int node, const std::vector<CommandRecord>& table) {
    std::vector<Clash> found;
    ScanCardConflicts({node}, table, [&](int check, int a, int b) {
        found.emplace_back(check, a, b);
        return false;
    });
    return found;
}

// A missing section fails the current test with the section named, but the helper still returns -1
// so the test body keeps running.
int Command(std::string_view section) {
    const std::optional<int> n = FindCommandBySection(section);
    EXPECT_TRUE(n.has_value()) << section;
    return n.value_or(-1);
}

constexpr int kEntangledGoldMine = 87;
constexpr int kZeppelin = 11;
constexpr int kBarracks = 18;
constexpr int kArchmage = 44;
constexpr int kCmdMove = 0;
constexpr int kCmdAttack = 1;

TEST(CompareHotkeyLists, SharesOnlyFirstBytesOfTheFirstThreeNonEmptyEntries) {
    struct Case {
        const char* p;
        const char* q;
        bool shared;
    };
    const Case cases[] = {
        {"A", "A", true},
        {"A", "", false},
        {"", "", false},
        {"S,S,S", "Q,W,S", true},
        {"Q,W,S", "E,R,S", true},   // third entries of both lists
        {"a", "A", false},           // bytes, not letters
        {"AB", "AC", true},          // only the first character of an entry counts
        {"BA", "CA", false},
        {",A", "A", true},           // an empty entry is skipped, the next still counts
        {",,", ",,", false},         // empty entries never match
        {"X,Y,Z,A", "A", false},     // a fourth entry is not part of the list
        {"\xBA", "\xBA", true},      // punctuation keys are bytes above 0x7F
    };
    // Each case is checked in both argument orders, so the comparison has to be symmetric.
    for (const Case& c : cases) {
        EXPECT_EQ(CompareHotkeyLists(c.p, c.q), c.shared) << '"' << c.p << "\" / \"" << c.q << '"';
        EXPECT_EQ(CompareHotkeyLists(c.q, c.p), c.shared) << '"' << c.q << "\" / \"" << c.p << '"';
    }
    // The result follows the first list's order. 'Q' is absent from "S,W" and 'W' is present, so
    // 'W' is returned even though 'S' is shared too.
    EXPECT_EQ(FirstSharedKey("Q,W,S", "S,W"), 'W');
}

// With the stock table, only the gold mine reports anything: first check 2, then check 1. Without
// a Language argument the message is Chinese. The bool selects the longer form that warns a key
// will not work and asks whether to continue.
TEST(ScanCardConflicts, WithTheDefaultsOnlyTheEntangledGoldMineClashes) {
    const std::vector<CommandRecord>& table = CommandCatalog();
    for (int node = 0; node < kNodeCount; ++node) {
        if (node == kEntangledGoldMine) continue;
        EXPECT_TRUE(ClashesOf(node, table).empty()) << "node " << node;
    }
    const int unloadAll = Command("Adri");
    const int unload = Command("Slo2");
    const int load = Command("Aenc");
    EXPECT_EQ(ClashesOf(kEntangledGoldMine, table),
              (std::vector<Clash>{{2, unloadAll, load}, {1, unload, load}}));
    EXPECT_EQ(FormatConflict(2, false, UnitCatalog()[kEntangledGoldMine].chineseName, table[unloadAll].displayName,
                             table[load].displayName),
              "缠绕金矿的放出全部的热键和载入的反置热键使用了相同的定义");
    EXPECT_EQ(FormatConflict(2, false, UnitCatalog()[kEntangledGoldMine].englishName, table[unloadAll].englishName,
                             table[load].englishName, Language::English),
              "On Entangled Gold Mine, the hotkey of Unload All and the unhotkey of Load are the same key");
    EXPECT_EQ(FormatConflict(9, true, "Keep", "A", "B", Language::English),
              "On Keep, the research hotkey of A and the research hotkey of B are the same key, so one of them will not "
              "work.\nContinue?");
}

TEST(ScanCardConflicts, ForcedEmptySlotIsNotCompared) {
    std::vector<CommandRecord> table = CommandCatalog();
    const int zeppelinLoad = Command("Aloa");
    // Slot 3 is forced empty over the unit card's attack button.
    table[zeppelinLoad].value(Field::Hotkey) = table[kCmdAttack].value(Field::Hotkey);
    // Giving the load command the attack button's key yields nothing, because that slot is
    // skipped. Giving it the move key yields one check-1 clash.
    EXPECT_TRUE(ClashesOf(kZeppelin, table).empty());
    table[zeppelinLoad].value(Field::Hotkey) = table[kCmdMove].value(Field::Hotkey);
    EXPECT_EQ(ClashesOf(kZeppelin, table), (std::vector<Clash>{{1, zeppelinLoad, kCmdMove}}));
}

TEST(ScanCardConflicts, ResearchKeysCountOnlyOnBuildings) {
    std::vector<CommandRecord> table = CommandCatalog();
    const int blizzard = Command("AHbz");
    table[blizzard].value(Field::ResearchHotkey) = table[kCmdMove].value(Field::Hotkey);
    EXPECT_TRUE(ClashesOf(kArchmage, table).empty());

    const int footman = Command("hfoo");   // slot 0
    const int defend = Command("Adef");    // slot 8
    // The table is recopied before each scenario so the previous edit doesn't leak. On the
    // Barracks, a research key equal to a trained unit's key is found by check 7, while the
    // reverse pairing is found by checks 3 and 6.
    table = CommandCatalog();
    table[defend].value(Field::ResearchHotkey) = table[footman].value(Field::Hotkey);
    EXPECT_EQ(ClashesOf(kBarracks, table), (std::vector<Clash>{{7, defend, footman}}));
    table = CommandCatalog();
    // Defend's un-hot key is its hot key, so checks 3 and 6 both find it.
    table[footman].value(Field::ResearchHotkey) = table[defend].value(Field::Hotkey);
    EXPECT_EQ(ClashesOf(kBarracks, table), (std::vector<Clash>{{3, defend, footman}, {6, defend, footman}}));
}

TEST(ScanCardConflicts, StopsWhenTheActionSaysSoAndIgnoresUnknownNodes) {
    int calls = 0;
    // The action returns true on its first call, which stops the scan even though the mine has two
    // clashes. Node -1 and kNodeCount are outside the node range and must produce no call, so the
    // count stays 1.
    ScanCardConflicts({kEntangledGoldMine}, CommandCatalog(), [&](int, int, int) { return ++calls > 0; });
    EXPECT_EQ(calls, 1);
    for (int node : {-1, kNodeCount}) {
        ScanCardConflicts({node}, CommandCatalog(), [&](int, int, int) { return ++calls > 0; });
    }
    EXPECT_EQ(calls, 1);
}

// Arguments go in as plain text, so "A%s" appears verbatim. Check 0 and kPositionClash + 1 give an
// empty string. For kPositionClash the last argument is a slot shown 1-based with four columns:
// slot 9 is column 9 % 4 + 1 = 2, row 9 / 4 + 1 = 3, and slot 3 is column 4, row 1.
TEST(FormatConflict, FillsTheArgumentsInOrderAndNothingElse) {
    EXPECT_EQ(FormatConflict(1, true, "城", "A%s", "B"),
              "城的A%s的热键和B的热键使用了相同的定义，会导致某些热键无效。\n是否继续？");
    EXPECT_EQ(FormatConflict(9, false, "城", "A", "B"), "城的A的研究热键和B的研究热键使用了相同的定义？");
    EXPECT_EQ(FormatConflict(0, false, "城", "A", "B"), "");
    EXPECT_EQ(FormatConflict(kPositionClash, false, "城", "A", "B", Language::Chinese, 9),
              "城的A和B位于同一位置（第 2 列第 3 行）");
    EXPECT_EQ(FormatConflict(kPositionClash, false, "Keep", "A", "B", Language::English, 3),
              "On Keep, A and B stand in the same place (column 4, row 1)");
    EXPECT_EQ(FormatConflict(kPositionClash + 1, true, "城", "A", "B"), "");
}

}  // namespace
}  // namespace keycard
