#include "editor/unit_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/unit_catalog.h"

namespace keycard {
namespace {

std::vector<int> ChildrenOf(const std::vector<UnitTreeItem>& items, int parent) {
    std::vector<int> nodes;
    for (const UnitTreeItem& item : items) {
        if (item.parent == parent) nodes.push_back(item.node);
    }
    return nodes;
}

// Depth-first display order: every item's parent is the item before it or one of that item's ancestors,
// and no node stands twice.
void ExpectDepthFirstAndUnique(const std::vector<UnitTreeItem>& items) {
    std::set<int> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(seen.insert(items[i].node).second) << "node " << items[i].node << " twice";
        EXPECT_EQ(items[i].caption, NodeCaption(items[i].node));
        if (items[i].parent == -1) continue;
        int at = static_cast<int>(i) - 1;
        while (at != -1 && at != items[i].parent) at = items[at].parent;
        EXPECT_EQ(at, items[i].parent) << "item " << i << " is not below its parent";
    }
}

TEST(UnitTree, ByTypeFollowsTheLinksFromTheFiveTopNodes) {
    const std::vector<UnitTreeItem> items = BuildUnitTree(SORT_BY_TYPE);
    ASSERT_EQ(items.size(), 155u);
    ExpectDepthFirstAndUnique(items);
    EXPECT_EQ(ChildrenOf(items, -1), (std::vector<int>{156, 31, 81, 82, 119}));
    EXPECT_EQ(items[0].caption, "Neutral (中立建筑)");
    EXPECT_EQ(ChildrenOf(items, FindFirstItem(items, 1)), (std::vector<int>{2, 4, 3, 5, 6}));  // Neutral Tavern
    EXPECT_EQ(ChildrenOf(items, FindFirstItem(items, 13)), (std::vector<int>{29, 14, 30, 15}));  // Town Hall
    EXPECT_TRUE(ChildrenOf(items, FindFirstItem(items, 14)).empty());  // Keep: cross links only
    const int spirit = FindFirstItem(items, 118);
    ASSERT_NE(spirit, -1);
    EXPECT_EQ(items[items[spirit].parent].node, 117);
    EXPECT_EQ(items[items[items[spirit].parent].parent].node, 114);  // Warden
    EXPECT_EQ(FindFirstItem(items, 87), -1);
    EXPECT_EQ(FindFirstItem(items, 110), -1);
}

TEST(UnitTree, ByNameListsNonSummonsWithTheirSummonsSorted) {
    const std::vector<UnitTreeItem> items = BuildUnitTree(SORT_BY_NAME);
    ASSERT_EQ(items.size(), 156u);
    ExpectDepthFirstAndUnique(items);
    EXPECT_EQ(ChildrenOf(items, -1).size(), 139u);
    EXPECT_EQ(FindFirstItem(items, 118), -1);  // Spirit of Vengeance hangs only below another summon

    std::vector<const UnitTreeItem*> previousAtLevel(items.size() + 1, nullptr);  // by parent index + 1
    int children = 0;
    for (const UnitTreeItem& item : items) {
        const bool summon = UnitCatalog()[item.node].kind == KIND_SUMMON;
        EXPECT_EQ(summon, item.parent != -1) << item.caption;
        if (item.parent != -1) ++children;
        const UnitTreeItem*& previous = previousAtLevel[item.parent + 1];
        if (previous) {
            EXPECT_LE(CompareCaptions(previous->caption, item.caption), 0) << item.caption;
        }
        previous = &item;
    }
    EXPECT_EQ(children, 17);

    const int humanBarracks = FindFirstItem(items, 18);
    EXPECT_EQ(items[humanBarracks + 1].node, 52);  // equal captions stay adjacent, in catalog order
    EXPECT_LT(FindFirstItem(items, 93), FindFirstItem(items, 90));  // Ancient of Lore before Ancient Protector
    EXPECT_EQ(FindFirstItem(items, 103) + 1, FindFirstItem(items, 102));  // Druid of the Claw -- Bear, then Druid of the Claw
    EXPECT_EQ(FindFirstItem(items, 107) + 1, FindFirstItem(items, 106));
    EXPECT_EQ(ChildrenOf(items, FindFirstItem(items, 4)), (std::vector<int>{154, 155, 7}));  // Mini Panda -- Earth, Fire, Storm
}

// In English the captions drop the Chinese name; the by-type tree keeps its shape, the by-name tree sorts by the
// English caption.
TEST(UnitTree, EnglishCaptionsAreTheEnglishNamesAlone) {
    EXPECT_EQ(NodeCaption(13), "Town Hall (城镇)");
    EXPECT_EQ(NodeCaption(13, Language::English), "Town Hall");
    const std::vector<UnitTreeItem> chinese = BuildUnitTree(SORT_BY_TYPE);
    const std::vector<UnitTreeItem> english = BuildUnitTree(SORT_BY_TYPE, Language::English);
    ASSERT_EQ(english.size(), chinese.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].node, chinese[i].node);
        EXPECT_EQ(english[i].parent, chinese[i].parent);
        EXPECT_EQ(english[i].caption, UnitCatalog()[english[i].node].englishName);
    }
    const std::vector<UnitTreeItem> byName = BuildUnitTree(SORT_BY_NAME, Language::English);
    ASSERT_EQ(byName.size(), 156u);
    for (std::size_t i = 1; i < byName.size(); ++i) {
        if (byName[i].parent == -1 && byName[i - 1].parent == -1) {
            EXPECT_LE(CompareCaptions(byName[i - 1].caption, byName[i].caption), 0) << byName[i].caption;
        }
    }
    EXPECT_EQ(byName.front().caption, "Abomination");
}

// The names as players spell them, in the captions and so in the by-name order.
TEST(UnitTree, NamesAreSpelledRight) {
    const struct {
        int node;
        const char* chinese;
        const char* english;
    } cases[] = {
        {11, "Zeppelin (哥布林飞艇)", "Zeppelin"},
        {19, "Lumber Mill (木工房)", "Lumber Mill"},
        {23, "Workshop (工厂)", "Workshop"},
        {29, "Peasant (农民)", "Peasant"},
        {31, "Human Build Panel (人类建筑面板)", "Human Build Panel"},
        {47, "Water Elemental (水元素)", "Water Elemental"},
        {50, "Stronghold (据点)", "Stronghold"},
        {59, "Bestiary (兽栏)", "Bestiary"},
        {62, "Peon (苦工)", "Peon"},
        {77, "Far Seer (先知)", "Far Seer"},
        {81, "Orc Build Panel (兽族建筑面板)", "Orc Build Panel"},
        {82, "Night Elf Build Panel (夜精灵建筑面板)", "Night Elf Build Panel"},
        {117, "Avatar of Vengeance (复仇者)", "Avatar of Vengeance"},
        {119, "Undead Build Panel (亡灵建筑面板)", "Undead Build Panel"},
        {155, "Mini Panda -- Fire (熊猫分身--火)", "Mini Panda -- Fire"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NodeCaption(c.node), c.chinese);
        EXPECT_EQ(NodeCaption(c.node, Language::English), c.english);
    }
    const std::vector<UnitTreeItem> byName = BuildUnitTree(SORT_BY_NAME, Language::English);
    EXPECT_EQ(FindFirstItem(byName, 29) + 1, FindFirstItem(byName, 62));  // Peasant, Peon
    EXPECT_LT(FindFirstItem(byName, 62), FindFirstItem(byName, 3));       // Peon before Pit Lord
}

TEST(UnitTree, CaptionComparison) {
    struct Case {
        const char* a;
        const char* b;
        int expected;  // sign of CompareCaptions(a, b)
    };
    const Case cases[] = {
        {"Ancient of Lore (智者古树)", "Ancient Protector (远古守护者)", -1},  // letters before case
        {"abc", "ABC", -1},                                                   // case breaks the tie, lower first
        {"aBc", "Abc", -1},                                                   // the first case difference decides
        {"Tree (站立树木公有)", "Tree of Life (生命之树)", -1},               // punctuation before letters
        // Hyphens are passed over: the space after them comes before the parenthesis.
        {"Druid of the Claw -- Bear (利爪德鲁伊--熊形态)", "Druid of the Claw (利爪德鲁伊)", -1},
        {"Druid of the Talon -- Crow (x)", "Druid of the Talon (x)", -1},
        {"co-op", "coop", -1},  // only a tie is broken by them
        {"co-op", "coo", 1},
        {"a-c", "ab", 1},
        {"a-b", "ab", -1},
        {"a b", "a1", -1},  // space before digits
        {"a9", "aa", -1},   // digits before letters
        {"Zeppelin", "中立", -1},  // letters before Chinese
        {"Spirit Walker (灵魂行者-灵魂)", "Spirit Walker (灵魂行者-肉体)", -1},
        {"Farm", "Farm (x)", -1},  // a prefix first
        {"Barracks (兵营)", "Barracks (兵营)", 0},
    };
    for (const Case& c : cases) {
        const int forward = CompareCaptions(c.a, c.b);
        EXPECT_EQ((forward > 0) - (forward < 0), c.expected) << c.a << " | " << c.b;
        const int backward = CompareCaptions(c.b, c.a);
        EXPECT_EQ((backward > 0) - (backward < 0), -c.expected) << c.b << " | " << c.a;
    }
}

}  // namespace
}  // namespace keycard
