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

namespace {

// The command shown at a card position, or -1 when the position is empty or names no record of the table.
int CommandAt(int node, int slot, const std::vector<CommandRecord>& table) {
    const int c = ResolveSlot(node, slot);
    return IsCommandNumber(c) && static_cast<std::size_t>(c) < table.size() ? c : -1;
}

bool IsBuilding(std::uint8_t kind) { return kind == KIND_BUILDING || kind == KIND_PRODUCTION; }

}  // namespace

void ScanCardConflicts(int node, const std::vector<CommandRecord>& table, const ConflictAction& action) {
    if (!IsNodeNumber(node)) return;
    const bool building = IsBuilding(UnitCatalog()[node].kind);
    for (int a = kCardSlots - 1; a >= 1; --a) {
        const int commandA = CommandAt(node, a, table);
        if (commandA < 0) continue;
        for (int b = a - 1; b >= 0; --b) {
            const int commandB = CommandAt(node, b, table);
            if (commandB < 0) continue;
            for (int i = 0; i < kConflictCheckCount; ++i) {
                const ConflictCheck& check = kConflictChecks[i];
                if (check.buildingsOnly && !building) continue;
                if (CompareHotkeyLists(table[commandA].value(check.higherList), table[commandB].value(check.lowerList)) &&
                    action(i + 1, commandA, commandB)) {
                    return;
                }
            }
        }
    }
}

std::string FormatConflict(int check, bool automatic, std::string_view nodeName, std::string_view nameA,
                           std::string_view nameB, Language language) {
    if (check < 1 || check > kConflictCheckCount) return {};
    const ConflictCheck& row = kConflictChecks[check - 1];
    const bool english = language == Language::English;
    const std::string_view pattern = automatic ? (english ? row.automaticTextEnglish : row.automaticText)
                                               : (english ? row.manualTextEnglish : row.manualText);
    const std::array<std::string_view, 3> arguments{nodeName, nameA, nameB};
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
