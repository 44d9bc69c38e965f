/*
 * Finds command cards by typed text. The constructor folds every node's and command's English and
 * Chinese name once and, with a PinyinReader, adds each Chinese name's pinyin, syllable starts and
 * initials. Find folds the query the same way and walks the nodes in the order SearchOrder gives,
 * matching a node by its own names or else by the first matching button on its card.
 */
#include "editor/node_search.h"

#include <algorithm>

#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"
#include "editor/pinyin.h"
#include "editor/unit_tree.h"

namespace keycard {

namespace {

// Lower-case ASCII letters and digits, and every byte of a non-ASCII character; spaces and punctuation go.
std::string Fold(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "Peasant (Lv 1)" folds to "peasantlv1"; non-ASCII bytes pass unchanged, so Chinese text
        // matches as a byte substring.
        if (byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            folded += c;
        } else if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

NodeSearch::Names NodeSearch::Prepare(const PinyinReader* reader, const std::string& english, const std::string& chinese) {
    Names names;
    for (const std::string* text : {&english, &chinese}) {
        Name name{Fold(*text), {}, {}, {}};
        // An all-ASCII name gets no pinyin, and Matches then skips the pinyin tests for it.
        if (reader != nullptr && !IsAscii(*text)) {
            for (const std::string& syllable : reader->Syllables(*text)) {
                name.syllables.push_back(name.pinyin.size());
                name.pinyin += syllable;
                // {"nong", "min"} gives pinyin "nongmin", starts {0, 4} and initials "nm";
                // Syllables yields no empty syllable, so front() has a character.
                name.initials += syllable.front();
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

NodeSearch::NodeSearch(const PinyinReader* reader) {
    for (const UnitNode& node : UnitCatalog()) nodeNames_.push_back(Prepare(reader, node.englishName, node.chineseName));
    for (const CommandRecord& command : CommandCatalog()) {
        commandNames_.push_back(Prepare(reader, command.englishName, command.displayName));
    }
}

bool NodeSearch::Matches(const Names& names, const std::string& query) {
    for (const Name& name : names) {
        if (name.folded.find(query) != std::string::npos) return true;
        if (name.pinyin.empty()) continue;
        if (name.initials.find(query) != std::string::npos) return true;
        for (std::size_t start : name.syllables) {
            // Pinyin must begin at a syllable start: "min" matches at 4 and "nongm" at 0, but
            // "gmin" nowhere.
            if (name.pinyin.compare(start, query.size(), query) == 0) return true;
        }
    }
    return false;
}

std::vector<SearchHit> NodeSearch::Find(std::string_view text, const std::vector<int>& order) const {
    const std::string query = Fold(text);
    std::vector<SearchHit> byName;
    std::vector<SearchHit> byButton;
    if (query.empty()) return byName;
    for (int node : order) {
        if (!IsNodeNumber(node)) continue;
        if (Matches(nodeNames_[node], query)) {
            byName.push_back({node, -1});
            continue;
        }
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const int command = ResolveSlot(node, slot);
            if (IsCommandNumber(command) && Matches(commandNames_[command], query)) {
                byButton.push_back({node, command});
                // One hit per node: the first matching slot stands for the card.
                break;
            }
        }
    }
    byName.insert(byName.end(), byButton.begin(), byButton.end());
    return byName;
}

std::vector<int> SearchOrder(int sortMode) {
    std::vector<int> order;
    std::vector<bool> listed(kNodeCount, false);
    // The by-name pass adds only nodes the sortMode tree left out; when sortMode is already by
    // name it adds none.
    for (int mode : {sortMode, static_cast<int>(SORT_BY_NAME)}) {
        for (const UnitTreeItem& item : BuildUnitTree(mode)) {
            if (IsNodeNumber(item.node) && !listed[item.node]) {
                listed[item.node] = true;
                order.push_back(item.node);
            }
        }
    }
    for (int node = 0; node < kNodeCount; ++node) {
        if (!listed[node]) order.push_back(node);
    }
    return order;
}

std::string HitCaption(const SearchHit& hit, Language language) {
    std::string caption = NodeCaption(hit.node, language);
    if (!IsCommandNumber(hit.command)) return caption;
    const CommandRecord& button = CommandCatalog()[hit.command];
    return caption + (language == Language::English ? ": " : "：") + button.name(language);
}

}  // namespace keycard
