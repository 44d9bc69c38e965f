/*
 * Edits the stored button positions of command records so that a card's layout changes. MoveButton
 * and the resets learn where buttons stand through ResolveCard or DefaultPosition. They then write
 * each new slot with Place, which keeps a slot only when it differs from the default and marks the
 * record modified only when its positions changed. CanMove gates every edit on a card.
 */
#include "editor/button_moves.h"

#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"

namespace keycard {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = kCardSlots / kColumns;

Position KindOn(const CardId& card) { return card.learn ? Position::Research : Position::Button; }

// A position at the default is no position: the save then drops its line.
void Place(HotkeyTable& table, int command, Position kind, int slot) {
    // The second face is checked before the button's own position is cleared, while
    // ResolvedPosition still gives the old button slot. An Unbutton slot equal to that old slot is
    // dropped, so the second face goes on following its button.
    CommandRecord& record = table[command];
    const auto before = record.positions;
    if (kind == Position::Button) {
        const int secondFace = record.position(Position::Unbutton);
        if (secondFace != kNoPosition && secondFace == ResolvedPosition(table, command, Position::Button)) {
            record.position(Position::Unbutton) = kNoPosition;  // it follows its button by default
        }
    }
    record.position(kind) = kNoPosition;
    if (slot != DefaultPosition(table, command, kind)) record.position(kind) = static_cast<std::int8_t>(slot);
    if (record.positions != before) record.modified = true;
}

}  // namespace

bool CanMove(const CardId& card, int command) { return card.learn || !StaysPutOn(card.node, command); }

// Every occupant of the target slot is checked before anything is written, so a move either swaps
// fully or changes nothing. The occupants come from the layout read before the move, so the moved
// command is never among them.
bool MoveButton(HotkeyTable& table, const CardId& card, int command, int toSlot) {
    if (toSlot < 0 || toSlot >= kCardSlots) return false;
    const CardLayout layout = ResolveCard(card, table);
    const int fromSlot = layout.SlotOf(command);
    if (fromSlot < 0 || fromSlot == toSlot || !CanMove(card, command)) return false;
    for (const CardButton& there : layout) {
        if (there.slot == toSlot && !CanMove(card, there.command)) return false;
    }
    const Position kind = KindOn(card);
    Place(table, command, kind, toSlot);
    for (const CardButton& there : layout) {
        if (there.slot == toSlot) Place(table, there.command, kind, fromSlot);
    }
    return true;
}

bool ResetButtonPosition(HotkeyTable& table, const CardId& card, int command) {
    if (!IsCommandNumber(command) || static_cast<std::size_t>(command) >= table.size() || !CanMove(card, command)) {
        return false;
    }
    const Position kind = KindOn(card);
    const int slot = DefaultPosition(table, command, kind);
    if (slot < 0 || table[command].position(kind) == kNoPosition) return false;
    Place(table, command, kind, slot);
    return true;
}

int ResetAllPositions(HotkeyTable& table) {
    int changed = 0;
    for (CommandRecord& record : table) {
        if (record.positions == CommandRecord{}.positions) continue;
        record.positions.fill(kNoPosition);
        record.modified = true;
        ++changed;
    }
    return changed;
}

// Slot 3 with dx = 1 gives column 4, past the edge, so the result is -1: steps never wrap to the
// next row.
int NeighbourSlot(int slot, int dx, int dy) {
    if (slot < 0 || slot >= kCardSlots) return -1;
    const int column = slot % kColumns + dx;
    const int row = slot / kColumns + dy;
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return -1;
    return row * kColumns + column;
}

}  // namespace keycard
