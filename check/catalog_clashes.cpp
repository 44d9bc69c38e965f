/*
 * Runs the conflict scan over every node's card and, where HasLearnCard says so, its learn card,
 * collecting each clash the scan reports. The remaining functions turn a CardClash into the
 * Chinese or English text that `keycard check` prints, ending with a count of clashes and of the
 * cards they fall on.
 */
#include "check/catalog_clashes.h"

#include "catalog/unit_catalog.h"
#include "check/conflicts.h"

namespace keycard {

std::vector<CardClash> FindAllClashes(const std::vector<CommandRecord>& table) {
    std::vector<CardClash> clashes;
    auto scan = [&](const CardId& card) {
        // Resolved once per card; only a position clash reads it, to find the slot its buttons
        // share.
        const CardLayout layout = ResolveCard(card, table);
        ScanCardConflicts(card, table, [&](int check, int higher, int lower) {
            if (check == kPositionClash) {
                // A position clash keeps key 0 and records the slot of the higher button.
                clashes.push_back({card.node, check, higher, lower, 0, card.learn, layout.SlotOf(higher)});
                return false;
            }
            // Check numbers start at 1, so check 1 reads the first row of kConflictChecks.
            const ConflictCheck& row = kConflictChecks[check - 1];
            // The key recorded is the first one shared by the two lists that this row names for
            // the higher and lower command.
            const char key = *FirstSharedKey(table[higher].value(row.higherList), table[lower].value(row.lowerList));
            clashes.push_back({card.node, check, higher, lower, key, card.learn});
            return false;
        });
    };
    for (int node = 0; node < kNodeCount; ++node) {
        scan({node, false});
        // The learn card is scanned right after its node's card, keeping every clash of one node
        // together.
        if (HasLearnCard(node)) scan({node, true});
    }
    return clashes;
}

std::string_view ListName(Field list, Language language) {
    const bool english = language == Language::English;
    switch (list) {
        case Field::Hotkey: return english ? "hotkey" : "热键";
        case Field::UnHotkey: return english ? "unhotkey" : "反置热键";
        // Any other Field is named a research hotkey.
        default: return english ? "research hotkey" : "研究热键";
    }
}

// Punctuation keys are stored as bytes above 0x7F; hexadecimal keeps the output valid UTF-8.
std::string KeyName(char key) {
    const auto byte = static_cast<unsigned char>(key);
    // Bytes 0x21 through 0x7E print as themselves; space and control bytes also go to hex, so a
    // tab becomes 0x09.
    if (byte > 0x20 && byte < 0x7F) return std::string(1, key);
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::string DescribeCard(const CardClash& clash, Language language) {
    const std::string name = CardName(clash.card(), language);
    if (language == Language::English) return name;
    return name + " (" + UnitCatalog()[clash.node].englishName + ")";
}

std::string DescribeButton(const CardClash& clash, bool higher, const std::vector<CommandRecord>& table,
                           Language language) {
    std::string text = table[higher ? clash.higher : clash.lower].name(language) + " [";
    if (clash.check == kPositionClash) return text + SlotName(clash.slot, language) + "]";
    const ConflictCheck& row = kConflictChecks[clash.check - 1];
    text += ListName(higher ? row.higherList : row.lowerList, language);
    return text + " " + KeyName(clash.key) + "]";
}

std::string DescribeClash(const CardClash& clash, const std::vector<CommandRecord>& table, Language language) {
    const char* const joint = language == Language::English ? " and " : " 与 ";
    return DescribeCard(clash, language) + ": " + DescribeButton(clash, true, table, language) + joint +
           DescribeButton(clash, false, table, language);
}

std::string SummarizeClashes(const std::vector<CardClash>& clashes, Language language) {
    const bool english = language == Language::English;
    if (clashes.empty()) {
        return english ? "Check passed: none of the " + std::to_string(kNodeCount) + " command cards has a hotkey clash"
                       : "检测通过：" + std::to_string(kNodeCount) + " 张命令卡均无热键冲突";
    }
    std::size_t cards = 0;
    for (std::size_t i = 0; i < clashes.size(); ++i) {
        // Counts runs of equal node numbers, which works because FindAllClashes keeps each node's
        // clashes together; a node's card and its learn card count as one, so clashes on nodes 87,
        // 87, 44 give 2 cards.
        if (i == 0 || clashes[i].node != clashes[i - 1].node) ++cards;
    }
    if (!english) {
        return "共 " + std::to_string(clashes.size()) + " 处热键冲突，涉及 " + std::to_string(cards) + " 张命令卡";
    }
    return std::to_string(clashes.size()) + (clashes.size() == 1 ? " hotkey clash on " : " hotkey clashes on ") +
           std::to_string(cards) + (cards == 1 ? " command card" : " command cards");
}

}  // namespace keycard
