#pragma once
// Moving buttons on a command card: the position edits behind a drag, a Ctrl+arrow key and a reset.

#include "catalog/card_layout.h"
#include "keyfile/hotkey_table.h"

namespace keycard {

// False for a button that stands for another of the game's buttons on this card, which no position moves.
bool CanMove(const CardId& card, int command);

// Moves the command's button (on a learn card, its learn button) to slot toSlot; the buttons standing there take
// the slot it leaves. The move holds on every card that shows them. A second face that stood with its button goes
// with it. Changed records are marked modified; false when nothing moved (the same slot, a slot outside the card,
// a command not on the card, or a button that can't move).
bool MoveButton(HotkeyTable& table, const CardId& card, int command, int toSlot);

// Puts the command's button (on a learn card, its learn button) back at its default position.
bool ResetButtonPosition(HotkeyTable& table, const CardId& card, int command);

// Every button of the table back at its default position; returns how many commands changed.
int ResetAllPositions(HotkeyTable& table);

// The slot one step from slot, columns dx and rows dy away, or -1 past the card's edge.
int NeighbourSlot(int slot, int dx, int dy);

}  // namespace keycard
