#pragma once
// Where each command's buttons stand when the key file gives no position, and where they stand in a table.

#include <string_view>
#include <vector>

#include "catalog/command_record.h"

namespace keycard {

// The slot a command holds in the unit catalog (the one it holds on most cards), or -1 when it is on no card.
int DefaultButtonSlot(int command);
// Commands with an un-hot button, and hero abilities with a button on the learn card.
bool HasSecondFace(int command);
bool HasLearnButton(int command);

// The section whose position keys place the command: the game reads five buttons' positions from their ability's
// section rather than from the section of their keys.
std::string_view PositionSection(int command);

// On the node's card the command stands for another button of the game's own (a building's research or
// sacrifice), which the file's position of the command does not move.
bool StaysPutOn(int node, int command);

// Where the button of that kind stands when its record gives no position: the default slot, the button's own
// slot for the second face, the top row of the default slot's column on the learn card; -1 when it has none.
int DefaultPosition(const std::vector<CommandRecord>& table, int command, Position kind);
// Where it stands in table: the record's position, else the default.
int ResolvedPosition(const std::vector<CommandRecord>& table, int command, Position kind);

// "X,Y" of a card slot, and the slot of such a text: two numbers, column 0-3 and row 0-2, blanks around each
// allowed; -1 for anything else.
std::string FormatCardPosition(int slot);
int ParseCardPosition(std::string_view text);

}  // namespace keycard
