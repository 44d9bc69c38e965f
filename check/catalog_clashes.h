#pragma once
// The clash scan over every command card of a table, shared by `keycard check` and the window's clash list.

#include <string>
#include <string_view>
#include <vector>

#include "catalog/card_layout.h"
#include "catalog/command_record.h"
#include "catalog/language.h"

namespace keycard {

struct CardClash {
    int node;     // the card
    int check;    // 1..9, the row of kConflictChecks that found it, or kPositionClash
    int higher;   // command at the higher card position
    int lower;    // command at the lower card position
    char key;     // the first key the two lists share; 0 for a position clash
    bool learn = false;  // on the node's learn card
    int slot = -1;       // the slot a position clash's buttons share

    CardId card() const { return {node, learn}; }
};

// Every clash on every card of the catalog as drawn with the table's positions, cards in node order (a hero's card,
// then its learn card), each card's clashes in scan order.
std::vector<CardClash> FindAllClashes(const std::vector<CommandRecord>& table);

// "热键", "反置热键" or "研究热键"; in English "hotkey", "unhotkey" or "research hotkey".
std::string_view ListName(Field list, Language language = Language::Chinese);
// A stored key as text: printable ASCII as itself, any other byte as "0xNN".
std::string KeyName(char key);

// The card of a clash: "缠绕金矿 (Entangled Gold Mine)"; in English "Entangled Gold Mine"; a learn card
// "大法师的选择技能 (Archmage)", "Archmage's Hero Abilities".
std::string DescribeCard(const CardClash& clash, Language language = Language::Chinese);
// One of its two buttons with the list and key: "放出全部 [热键 U]"; in English "Unload All [hotkey U]"; for a
// position clash with the slot: "暴风雪 [第 1 列第 1 行]", "Blizzard [column 1, row 1]".
std::string DescribeButton(const CardClash& clash, bool higher, const std::vector<CommandRecord>& table,
                           Language language = Language::Chinese);
// One clash as `keycard check` prints it, without the line break:
// "缠绕金矿 (Entangled Gold Mine): 放出全部 [热键 U] 与 载入 [反置热键 U]";
// in English "Entangled Gold Mine: Unload All [hotkey U] and Load [unhotkey U]".
std::string DescribeClash(const CardClash& clash, const std::vector<CommandRecord>& table,
                          Language language = Language::Chinese);
// The closing line: "检测通过：157 张命令卡均无热键冲突" or "共 2 处热键冲突，涉及 1 张命令卡";
// in English "Check passed: none of the 157 command cards has a hotkey clash" or
// "2 hotkey clashes on 1 command card".
std::string SummarizeClashes(const std::vector<CardClash>& clashes, Language language = Language::Chinese);

}  // namespace keycard
