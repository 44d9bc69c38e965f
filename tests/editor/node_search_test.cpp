/*
 * Tests NodeSearch, which finds unit-tree nodes by English name, Chinese name, full pinyin or
 * pinyin initials. It also tests the order of its hits, SearchOrder and HitCaption. Every search
 * goes through one shared NodeSearch that reads pinyin from a static PinyinReader. A hit's command
 * is -1 when the node matched by its own name, and otherwise the index of the button that matched.
 */
#include "editor/node_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"
#include "editor/pinyin.h"
#include "editor/unit_tree.h"

namespace keycard {
namespace {

// Node indices that the assertions compare hits with; they must match the numbering that
// SearchOrder and BuildUnitTree use.
constexpr int kTownHall = 13;
constexpr int kAltarOfKings = 17;
constexpr int kPeasant = 29;
constexpr int kArchmage = 44;

// Building ICU's transliterator takes a while: once for the whole program.
const NodeSearch& Search() {
    // The reader is built before the search that holds its address, so at exit the search is
    // destroyed first and never outlives it.
    static const PinyinReader reader;
    static const NodeSearch search(&reader);
    return search;
}

// A missing section gives -2 rather than -1, so a typo can never match an own-name hit.
int Command(const char* section) { return FindCommandBySection(section).value_or(-2); }

bool Holds(const std::vector<SearchHit>& hits, int node, int command) {
    return std::any_of(hits.begin(), hits.end(), [&](const SearchHit& h) { return h.node == node && h.command == command; });
}

TEST(PinyinTest, ReadsSyllablesWithoutTones) {
    // Tones are dropped, the Roman numeral sign and Latin letters come out as lower-case
    // syllables, and the dashes give no syllable.
    const PinyinReader reader;
    EXPECT_EQ(reader.Syllables("农民"), (std::vector<std::string>{"nong", "min"}));
    EXPECT_EQ(reader.Syllables("熊猫分身--风"), (std::vector<std::string>{"xiong", "mao", "fen", "shen", "feng"}));
    EXPECT_EQ(reader.Syllables("Ⅲ 兽王 II"), (std::vector<std::string>{"iii", "shou", "wang", "ii"}));
    EXPECT_TRUE(reader.Syllables("").empty());
}

// The same node found every way a player types it; its own name puts it first.
TEST(NodeSearchTest, FindsANodeByEitherNameByPinyinAndByInitials) {
    const std::vector<int> order = SearchOrder(SORT_BY_TYPE);
    for (const char* text : {"Peasant", "peas", "PEASANT", "农民", "农", "nongmin", "nong", "nongm", "min", "nm", "NM"}) {
        SCOPED_TRACE(text);
        const std::vector<SearchHit> hits = Search().Find(text, order);
        EXPECT_TRUE(Holds(hits, kPeasant, -1));
    }
    // A syllable is matched from its start, the initials anywhere.
    EXPECT_FALSE(Holds(Search().Find("ongmin", order), kPeasant, -1));
    // Fails because x is not among the initials n and m.
    EXPECT_FALSE(Holds(Search().Find("nmx", order), kPeasant, -1));
    // Case and the space are ignored, and the node's own name ranks it first.
    EXPECT_EQ(Search().Find("town hall", order).front().node, kTownHall);
    EXPECT_EQ(Search().Find("TownHall", order).front().node, kTownHall);
}

// Nodes found by their own name come first, then those found by a button, each group in the order given; the
// button found is named.
TEST(NodeSearchTest, OwnNamesFirstThenButtonsInTheOrderGiven) {
    const std::vector<int> order = SearchOrder(SORT_BY_TYPE);
    const std::vector<SearchHit> hits = Search().Find("Archmage", order);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, kArchmage);
    EXPECT_EQ(hits[0].command, -1);
    EXPECT_TRUE(Holds(hits, kAltarOfKings, Command("Hamg")));

    const std::vector<SearchHit> blizzard = Search().Find("bfx", order);  // 暴风雪
    EXPECT_TRUE(Holds(blizzard, kArchmage, Command("AHbz")));

    // For each text, once the first button hit appears every later hit must also be a button hit.
    // Within each group, nodes must rise strictly in the order's positions. The pair that
    // straddles the boundary is skipped, since the button group starts again from the top of the
    // order.
    for (const char* text : {"nm", "a", "ta", "shou"}) {
        const std::vector<SearchHit> found = Search().Find(text, order);
        const auto firstByButton =
            std::find_if(found.begin(), found.end(), [](const SearchHit& h) { return h.command >= 0; });
        EXPECT_TRUE(std::all_of(firstByButton, found.end(), [](const SearchHit& h) { return h.command >= 0; })) << text;
        const auto place = [&](int node) { return std::find(order.begin(), order.end(), node) - order.begin(); };
        for (auto at = found.begin(); at + 1 < found.end(); ++at) {
            if (at + 1 == firstByButton) continue;
            EXPECT_LT(place(at->node), place((at + 1)->node)) << text;
        }
    }
}

TEST(NodeSearchTest, TextWithoutLettersFindsNothing) {
    const std::vector<int> order = SearchOrder(SORT_BY_NAME);
    // Only spaces and punctuation leave nothing to match, so these searches return no hits.
    for (const char* text : {"", " ", "--", "()"}) EXPECT_TRUE(Search().Find(text, order).empty()) << text;
    EXPECT_TRUE(Search().Find("zzzzqqq", order).empty());
}

// Every card can be found, the ones the order's tree leaves out included.
TEST(NodeSearchTest, TheOrderHoldsEveryNodeOnceTheTreesOwnFirst) {
    for (int mode : {SORT_BY_TYPE, SORT_BY_NAME}) {
        const std::vector<int> order = SearchOrder(mode);
        // Equal set and vector sizes mean every node appears exactly once.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<std::size_t>(kNodeCount));
        EXPECT_EQ(order.size(), static_cast<std::size_t>(kNodeCount));
        const std::vector<UnitTreeItem> tree = BuildUnitTree(mode);
        // The tree's own nodes form the front of the order, in tree order.
        for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(order[i], tree[i].node);
    }
}

TEST(NodeSearchTest, AHitByAButtonNamesIt) {
    EXPECT_EQ(HitCaption({kArchmage, -1}, Language::Chinese), "Archmage (大法师)");
    // A button hit adds the button's name after a full-width colon in Chinese and after ": " in
    // English.
    EXPECT_EQ(HitCaption({kAltarOfKings, Command("Hamg")}, Language::Chinese), "Altar of Kings (王者祭坛)：大法师");
    EXPECT_EQ(HitCaption({kAltarOfKings, Command("Hamg")}, Language::English), "Altar of Kings: Archmage");
}

}  // namespace
}  // namespace keycard
