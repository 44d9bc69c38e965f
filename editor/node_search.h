#pragma once
// Finding a command card by what the user types: the English and Chinese names of the nodes and of the buttons on
// their cards, and the pinyin of the Chinese names, in full or by initials ("nongmin", "nm" for 农民).

#include <string>
#include <string_view>
#include <vector>

#include "catalog/language.h"

namespace keycard {

class PinyinReader;

struct SearchHit {
    int node;
    int command;  // the first button on the card whose name matched, -1 when the node's own name did
};

class NodeSearch {
public:
    // Prepares every name once; the pinyin comes from reader, none without one.
    explicit NodeSearch(const PinyinReader* reader);

    // The nodes of order (node numbers, as the tree lists them) that text matches: those matched by their own name
    // first, then those matched by a button, each group in the given order. Case, spaces and punctuation don't
    // count; text without a letter, digit or Chinese character finds nothing.
    std::vector<SearchHit> Find(std::string_view text, const std::vector<int>& order) const;

private:
    struct Name {
        std::string folded;                 // lower-case letters, digits and non-ASCII characters only
        std::string pinyin;                 // the syllables joined, "nongmin"
        std::vector<std::size_t> syllables;  // where each syllable starts in pinyin
        std::string initials;               // "nm"
    };
    using Names = std::vector<Name>;  // a node's or a button's English and Chinese name
    static Names Prepare(const PinyinReader* reader, const std::string& english, const std::string& chinese);
    static bool Matches(const Names& names, const std::string& query);

    std::vector<Names> nodeNames_;     // by node
    std::vector<Names> commandNames_;  // by command
};

// The nodes in the order the tree of sortMode lists them, then those it leaves out in the by-name order, so that
// a search finds every card.
std::vector<int> SearchOrder(int sortMode);

// The caption of a hit in the filtered tree: the node's caption, and after it the matched button's name.
std::string HitCaption(const SearchHit& hit, Language language);

}  // namespace keycard
