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

struct GridOptions {
    bool keepTips = false;        // tips stay as they are instead of following the new keys
    bool resetPositions = false;  // every button goes back to its default position first
};

// Gives every command that sits on a card the key of the slot where it stands (hot key once per level, un-hot key
// the key of its second face's slot, research key the key of its learn-card slot), Escape buttons and commands on
// no card excepted; tips follow the new keys unless options.keepTips (editor/auto_tip.h; the table's values are in
// encoding). Changed records are marked modified. Returns how many commands changed.
int ApplyGridLayout(HotkeyTable& table, const GridKeys& keys, const GridOptions& options = {},
                    TextEncoding encoding = TextEncoding::Gbk);

}  // namespace keycard
