/*
 * Finds and words clashes between buttons of one command card. ScanCardConflicts resolves the
 * card's layout from the command table and walks every pair of buttons. For each pair it tests a
 * shared slot, then the nine key comparisons of kConflictChecks through CompareHotkeyLists, and
 * hands each clash's check number to the caller's action, which can end the scan. FormatConflict
 * turns such a number back into text: it picks the automatic or on-demand pattern of the matching
 * row, in Chinese or English, and fills its %s marks with CardName, the two command names and, for
 * a slot clash, SlotName.
 */
#include "check/conflicts.h"

#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"
#include "keyfile/value_lists.h"

namespace keycard {

// The question of the automatic check breaks its line before "是否继续？" ("Continue?"); "\n" is the line break
// every message box of ours shows as one.
const std::array<ConflictCheck, kConflictCheckCount> kConflictChecks{{
    {Field::Hotkey, Field::Hotkey, false,
     "%s的%s的热键和%s的热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的热键和%s的热键使用了相同的定义",
     "On %s, the hotkey of %s and the hotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the hotkey of %s and the hotkey of %s are the same key"},
    {Field::Hotkey, Field::UnHotkey, false,
     "%s的%s的热键和%s的反置热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的热键和%s的反置热键使用了相同的定义",
     "On %s, the hotkey of %s and the unhotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the hotkey of %s and the unhotkey of %s are the same key"},
    {Field::Hotkey, Field::ResearchHotkey, true,
     "%s的%s的热键和%s的研究热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的热键和%s的研究热键使用了相同的定义",
     "On %s, the hotkey of %s and the research hotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the hotkey of %s and the research hotkey of %s are the same key"},
    {Field::UnHotkey, Field::Hotkey, false,
     "%s的%s的反置热键和%s的热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的反置热键和%s的热键使用了相同的定义",
     "On %s, the unhotkey of %s and the hotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the unhotkey of %s and the hotkey of %s are the same key"},
    {Field::UnHotkey, Field::UnHotkey, false,
     "%s的%s的反置热键和%s的反置热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的反置热键和%s的反置热键使用了相同的定义",
     "On %s, the unhotkey of %s and the unhotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the unhotkey of %s and the unhotkey of %s are the same key"},
    {Field::UnHotkey, Field::ResearchHotkey, true,
     "%s的%s的反置热键和%s的研究热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的反置热键和%s的研究热键使用了相同的定义",
     "On %s, the unhotkey of %s and the research hotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the unhotkey of %s and the research hotkey of %s are the same key"},
    {Field::ResearchHotkey, Field::Hotkey, true,
     "%s的%s的研究热键和%s的热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的研究热键和%s的热键使用了相同的定义",
     "On %s, the research hotkey of %s and the hotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the research hotkey of %s and the hotkey of %s are the same key"},
    {Field::ResearchHotkey, Field::UnHotkey, true,
     "%s的%s的研究热键和%s的反置热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的研究热键和%s的反置热键使用了相同的定义",
     "On %s, the research hotkey of %s and the unhotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the research hotkey of %s and the unhotkey of %s are the same key"},
    {Field::ResearchHotkey, Field::ResearchHotkey, true,
     "%s的%s的研究热键和%s的研究热键使用了相同的定义，会导致某些热键无效。\n是否继续？",
     "%s的%s的研究热键和%s的研究热键使用了相同的定义？",
     "On %s, the research hotkey of %s and the research hotkey of %s are the same key, so one of them will not work.\nContinue?",
     "On %s, the research hotkey of %s and the research hotkey of %s are the same key"},
}};

namespace {

// Laid out like the text members of ConflictCheck, so FormatConflict picks a pattern from either
// in the same way.
struct PositionClashTexts {
    const char* automaticText;
    const char* manualText;
    const char* automaticTextEnglish;
    const char* manualTextEnglish;
};

// Arguments: card, higher command, lower command, slot.
constexpr PositionClashTexts kPositionClashTexts{
    "%s的%s和%s位于同一位置（%s），游戏只会显示其中一个。\n是否继续？",
    "%s的%s和%s位于同一位置（%s）",
    "On %s, %s and %s stand in the same place (%s), so the game shows only one of them.\nContinue?",
    "On %s, %s and %s stand in the same place (%s)",
};

}  // namespace

// Splits each list into at most three pieces and compares the first byte of every non-empty piece
// of p with every non-empty piece of q, so the result follows p's order. For "A,B" and "C,B", A/C,
// A/B and B/C fail and B/B returns 'B'. Bytes compare exactly, so 'a' and 'A' differ, and an empty
// list on either side gives nullopt without splitting.
std::optional<char> FirstSharedKey(std::string_view p, std::string_view q) {
    if (p.empty() || q.empty()) return std::nullopt;
    const SplitPieces ps = SplitList(p, ',', 3);
    const SplitPieces qs = SplitList(q, ',', 3);
    for (const std::string& a : ps.pieces) {
        if (a.empty()) continue;
        for (const std::string& b : qs.pieces) {
            if (!b.empty() && a.front() == b.front()) return a.front();
        }
    }
    return std::nullopt;
}

// Works on the layout ResolveCard derives, so positions just changed in the table count at once.
// Each unordered pair is visited once, with the higher index as command A: three buttons give
// (2,1), (2,0), (1,0). The first action call that returns true ends the whole scan.
void ScanCardConflicts(const CardId& card, const std::vector<CommandRecord>& table, const ConflictAction& action) {
    if (!IsNodeNumber(card.node)) return;
    const CardLayout layout = ResolveCard(card, table);
    // A learn card is never treated as a building, so rows marked buildingsOnly run only on a
    // building's own card.
    const bool building = !card.learn && IsBuildingKind(UnitCatalog()[card.node].kind);
    for (int a = layout.count - 1; a >= 1; --a) {
        const int commandA = layout.buttons[a].command;
        for (int b = a - 1; b >= 0; --b) {
            const int commandB = layout.buttons[b].command;
            if (layout.buttons[a].slot == layout.buttons[b].slot && action(kPositionClash, commandA, commandB)) return;
            if (card.learn) continue;
            for (int i = 0; i < kConflictCheckCount; ++i) {
                const ConflictCheck& check = kConflictChecks[i];
                if (check.buildingsOnly && !building) continue;
                // Row i is reported as check i + 1, leaving 0 unused and kPositionClash just past
                // the last row. The higher command's list is compared with the lower one's, so the
                // field order within a row matters.
                if (CompareHotkeyLists(table[commandA].value(check.higherList), table[commandB].value(check.lowerList)) &&
                    action(i + 1, commandA, commandB)) {
                    return;
                }
            }
        }
    }
}

// An unknown node number yields an empty name, which then fills the first %s of a message with
// nothing.
std::string CardName(const CardId& card, Language language) {
    if (!IsNodeNumber(card.node)) return {};
    const UnitNode& unit = UnitCatalog()[card.node];
    if (language == Language::English) return card.learn ? unit.englishName + "'s Hero Abilities" : unit.englishName;
    return card.learn ? unit.chineseName + "的选择技能" : unit.chineseName;
}

// Slots count row by row, four to a row, from 0: slot 9 gives column 9 % 4 + 1 = 2 and row 9 / 4 +
// 1 = 3, "column 2, row 3".
std::string SlotName(int slot, Language language) {
    const std::string column = std::to_string(slot % 4 + 1);
    const std::string row = std::to_string(slot / 4 + 1);
    if (language == Language::English) return "column " + column + ", row " + row;
    return "第 " + column + " 列第 " + row + " 行";
}

// Replaces only "%s", in order, with the card name, the two command names and the place. Any other
// '%' is copied as is, and marks past the fourth argument stay as written. Key-check patterns hold
// three marks, so for them the place goes unused.
std::string FormatConflict(int check, bool automatic, std::string_view cardName, std::string_view nameA,
                           std::string_view nameB, Language language, int slot) {
    // Valid numbers are 1 to 9, which use row check - 1 of kConflictChecks, and kPositionClash
    // (10), which uses the slot texts.
    if (check < 1 || check > kPositionClash) return {};
    const bool english = language == Language::English;
    std::string_view pattern;
    if (check == kPositionClash) {
        const PositionClashTexts& row = kPositionClashTexts;
        pattern = automatic ? (english ? row.automaticTextEnglish : row.automaticText)
                            : (english ? row.manualTextEnglish : row.manualText);
    } else {
        const ConflictCheck& row = kConflictChecks[check - 1];
        pattern = automatic ? (english ? row.automaticTextEnglish : row.automaticText)
                            : (english ? row.manualTextEnglish : row.manualText);
    }
    // With no slot given (-1), the fourth argument is empty, so a slot clash formatted without one
    // shows nothing between its brackets.
    const std::string place = slot >= 0 ? SlotName(slot, language) : std::string();
    const std::array<std::string_view, 4> arguments{cardName, nameA, nameB, place};
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < arguments.size()) {
            text += arguments[next++];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace keycard
