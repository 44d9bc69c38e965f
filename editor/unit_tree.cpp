/*
 * Builds the flat item lists of the unit tree from the unit catalog in two orders, and defines the
 * caption order that the by-name list uses. By type, AddNodeWithLinks walks tree links depth-first
 * from the five fixed top nodes, and each item records its parent's index in the same list. A node
 * reached by more than one link is therefore added once per link. By name, each non-summon node
 * becomes a top item followed by its linked summons, with both levels sorted by CompareCaptions.
 */
#include "editor/unit_tree.h"

#include <algorithm>
#include <array>
#include <string>

#include "catalog/unit_catalog.h"

namespace keycard {
namespace {

// The by-type order starts from the neutral node and the four races' build panels.
constexpr std::array<int, 5> kTopNodes = {156, 31, 81, 82, 119};

// Negative links and those at or above kCrossLink are never followed, so only tree links make
// children.
bool IsTreeLink(int link) { return link >= 0 && link < kCrossLink; }

void AddNodeWithLinks(std::vector<UnitTreeItem>& items, int parent, int node, Language language) {
    if (!IsNodeNumber(node)) return;
    // The index is taken before push_back, so it is the position of the item about to be added,
    // which its children record as parent.
    const int index = static_cast<int>(items.size());
    items.push_back({NodeCaption(node, language), node, parent});
    // Recursing before the next sibling puts each subtree directly after its parent, giving
    // depth-first order.
    for (int link : UnitCatalog()[node].linkedNodes) {
        if (IsTreeLink(link)) AddNodeWithLinks(items, index, link, language);
    }
}

std::vector<UnitTreeItem> BuildByType(Language language) {
    std::vector<UnitTreeItem> items;
    for (int node : kTopNodes) AddNodeWithLinks(items, -1, node, language);
    return items;
}

struct NameGroup {
    UnitTreeItem top;
    std::vector<UnitTreeItem> summons;
};

bool CaptionLess(const UnitTreeItem& a, const UnitTreeItem& b) { return CompareCaptions(a.caption, b.caption) < 0; }

std::vector<UnitTreeItem> BuildByName(Language language) {
    const std::vector<UnitNode>& catalog = UnitCatalog();
    std::vector<NameGroup> groups;
    for (int node = 0; node < kNodeCount; ++node) {
        // A summon is never a top item here; it appears only under each non-summon that links to
        // it.
        if (catalog[node].kind == KIND_SUMMON) continue;
        NameGroup group{{NodeCaption(node, language), node, -1}, {}};
        for (int link : catalog[node].linkedNodes) {
            // IsNodeNumber is checked before catalog[link] is indexed.
            if (IsTreeLink(link) && IsNodeNumber(link) && catalog[link].kind == KIND_SUMMON) {
                group.summons.push_back({NodeCaption(link, language), link, -1});
            }
        }
        // Stable sorts keep equal captions (the two barracks) in catalog order.
        std::stable_sort(group.summons.begin(), group.summons.end(), CaptionLess);
        groups.push_back(std::move(group));
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const NameGroup& a, const NameGroup& b) { return CaptionLess(a.top, b.top); });

    std::vector<UnitTreeItem> items;
    for (NameGroup& group : groups) {
        // Parents are fixed only now, after both sorts, because the summons' positions are not
        // known until the final list is laid out.
        const int parent = static_cast<int>(items.size());
        items.push_back(std::move(group.top));
        for (UnitTreeItem& summon : group.summons) {
            summon.parent = parent;
            items.push_back(std::move(summon));
        }
    }
    return items;
}

enum CharClass { kSymbol, kDigit, kLetter, kMultiByte };

CharClass ClassOf(unsigned char c) {
    if (c >= 0x80) return kMultiByte;
    if (c >= '0' && c <= '9') return kDigit;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return kLetter;
    return kSymbol;
}

unsigned char FoldCase(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// The order of CompareCaptions with every character taken into account.
int CompareAsWritten(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        // Class decides first, in enum order symbol < digit < letter < multi-byte: "A1" comes
        // before "AB" because at index 1 a digit is ranked below a letter.
        if (ClassOf(x) != ClassOf(y)) return ClassOf(x) < ClassOf(y) ? -1 : 1;
        if (FoldCase(x) != FoldCase(y)) return FoldCase(x) < FoldCase(y) ? -1 : 1;
    }
    // When one caption is a prefix of the other, the shorter comes first.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        const bool upperA = IsUpper(static_cast<unsigned char>(a[i]));
        const bool upperB = IsUpper(static_cast<unsigned char>(b[i]));
        // The first position differing only in case decides, lower first: "ab" sorts before "Ab".
        if (upperA != upperB) return upperA ? 1 : -1;
    }
    return 0;
}

}  // namespace

std::string NodeCaption(int node, Language language) {
    if (!IsNodeNumber(node)) return {};
    const UnitNode& unit = UnitCatalog()[node];
    if (language == Language::English) return unit.englishName;
    // Any language other than English gets "English (Chinese)".
    return unit.englishName + " (" + unit.chineseName + ")";
}

std::vector<UnitTreeItem> BuildUnitTree(int sortMode, Language language) {
    // Every mode other than SORT_BY_TYPE builds the by-name list.
    return sortMode == SORT_BY_TYPE ? BuildByType(language) : BuildByName(language);
}

int FindFirstItem(const std::vector<UnitTreeItem>& items, int node) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].node == node) return static_cast<int>(i);
    }
    return -1;
}

// Hyphens weigh nothing at first, as in the platform's word sort: "Claw -- Bear (" sorts before
// "Claw (" by its space. Only captions equal without them are ordered by them.
int CompareCaptions(std::string_view a, std::string_view b) {
    const auto withoutHyphens = [](std::string_view text) {
        std::string kept(text);
        // Every hyphen is removed, not only leading or repeated ones.
        std::erase(kept, '-');
        return kept;
    };
    if (const int order = CompareAsWritten(withoutHyphens(a), withoutHyphens(b))) return order;
    // Reached only when the captions are equal without hyphens. Here '-' counts as a symbol, so it
    // ranks below digits and letters.
    return CompareAsWritten(a, b);
}

}  // namespace keycard
