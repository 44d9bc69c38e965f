#pragma once
// Buttons on one command card that share a hot key: the comparison, the scan over a card and the messages.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/card_layout.h"
#include "catalog/command_record.h"
#include "catalog/language.h"

namespace keycard {

// One of the nine comparisons run for every pair of buttons on a card.
struct ConflictCheck {
    Field higherList;         // list of the command at the higher card position
    Field lowerList;          // list of the command at the lower card position
    bool buildingsOnly;       // research keys only matter on building cards
    const char* automaticText;  // asked before leaving a card; arguments: node, higher command, lower command
    const char* manualText;     // reported by the on-demand check; same arguments
    const char* automaticTextEnglish;  // the same two in English
    const char* manualTextEnglish;
};

constexpr int kConflictCheckCount = 9;

// Indexed by check number - 1; the scan runs them in this order.
extern const std::array<ConflictCheck, kConflictCheckCount> kConflictChecks;

// The check number of two buttons standing in one slot, run on a pair before its key checks.
constexpr int kPositionClash = kConflictCheckCount + 1;

// The first key both hot-key lists hold: only the first byte of each of the up to three entries counts,
// bytes compared exactly, empty entries never match.
std::optional<char> FirstSharedKey(std::string_view p, std::string_view q);

// True when the two hot-key lists share a key.
inline bool CompareHotkeyLists(std::string_view p, std::string_view q) { return FirstSharedKey(p, q).has_value(); }

// Called once per clash with the check number (1..9, or kPositionClash) and the commands at the higher and lower
// position; returns true to stop the scan.
using ConflictAction = std::function<bool(int check, int commandA, int commandB)>;

// Visits every pair of buttons of the card as drawn with the table's positions, higher position from 11 down, and
// runs the checks in order on each pair: the position check, then the key checks (none on a learn card, whose
// research keys the hero's card does not show). A node number outside the catalog scans nothing.
void ScanCardConflicts(const CardId& card, const std::vector<CommandRecord>& table, const ConflictAction& action);

// The card's name as the messages give it: the node's name; for a learn card "大法师的选择技能" ("Archmage's Hero
// Abilities").
std::string CardName(const CardId& card, Language language = Language::Chinese);
// A slot in words: "第 1 列第 3 行" ("column 1, row 3"), counted from 1.
std::string SlotName(int slot, Language language = Language::Chinese);

// The message of a check (1..9, kPositionClash) in the language: the automatic or the on-demand text with the
// card's name and the names of the higher and lower command filled in, and for kPositionClash the slot they share.
// Empty for a check number out of range.
std::string FormatConflict(int check, bool automatic, std::string_view cardName, std::string_view nameA,
                           std::string_view nameB, Language language = Language::Chinese, int slot = -1);

}  // namespace keycard
