#pragma once
// The items of the unit tree in either order, built without any widget: the view adds them as listed.

#include <string>
#include <string_view>
#include <vector>

#include "catalog/language.h"

namespace keycard {

// Values of the window's sort mode (the radio buttons' tags).
enum TreeOrder : int { SORT_BY_TYPE = 0, SORT_BY_NAME = 1 };

struct UnitTreeItem {
    std::string caption;  // "English (Chinese)" in Chinese, the English name alone in English; UTF-8
    int node;             // node number in the unit catalog
    int parent;           // index of the parent item in the same list, -1 for a top-level item
};

// "%s (%s)" of the node's English and Chinese names; in English the English name alone.
std::string NodeCaption(int node, Language language = Language::Chinese);

// All items in display order: depth-first, each parent before its children.
// SORT_BY_TYPE follows the tree links from the five fixed top-level nodes in slot order;
// any other mode lists every non-summoned node with its summoned units one level down, sorted by caption.
std::vector<UnitTreeItem> BuildUnitTree(int sortMode, Language language = Language::Chinese);

// Index of the first item carrying the node, or -1 when this order doesn't hold it.
int FindFirstItem(const std::vector<UnitTreeItem>& items, int node);

// Caption order of the by-name tree: <0, 0 or >0. Letters compare without case first, so
// "Ancient of Lore" comes before "Ancient Protector"; case only breaks ties, lower before upper.
// Other ASCII characters (space, punctuation) come before digits, digits before letters, and
// bytes of multi-byte characters after letters, by value. Hyphens are passed over, as the platform's
// word sort does, and only break ties. The same on every machine and locale.
int CompareCaptions(std::string_view a, std::string_view b);

}  // namespace keycard
