#pragma once
// Grid layouts: every button takes the key of its place on the command card.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/unit_catalog.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/text_encoding.h"

namespace keycard {

// The keys of the card's twelve slots, row by row: slot = row * 4 + column.
using GridKeys = std::array<char, kCardSlots>;

// "qwerty", "qwertz", "azerty" (ASCII case ignored), or twelve different keys A-Z or 0-9 as one word (a-z folded
// to A-Z). nullopt with the reason in problem otherwise.
std::optional<GridKeys> ParseGridLayout(std::string_view text, std::string& problem);

// Gives every command that sits on a card the key of its slot (hot key once per level, un-hot key, research key
// in the top row of the same column), Escape buttons and commands on no card excepted; tips follow the new keys
// unless keepTips (editor/auto_tip.h; the table's values are in encoding). Changed records are marked modified.
// Returns how many commands changed.
int ApplyGridLayout(HotkeyTable& table, const GridKeys& keys, bool keepTips,
                    TextEncoding encoding = TextEncoding::Gbk);

}  // namespace keycard
