#pragma once
// The command cards as the game draws them: every button at its position in the table.

#include <array>
#include <vector>

#include "catalog/command_record.h"
#include "catalog/unit_catalog.h"

namespace keycard {

// A node's card, or a hero's learn card (the card its Hero Abilities button opens).
struct CardId {
    int node = -1;
    bool learn = false;

    bool operator==(const CardId&) const = default;
};

// Heroes have a learn card.
bool HasLearnCard(int node);
// True for the button that opens the learn card on a hero's card: Hero Abilities.
bool OpensLearnCard(const CardId& card, int command);

struct CardButton {
    int command;
    int slot;  // where it stands, positions applied
    int link;  // the node its double-click opens: -1 none, n, or kCrossLink + n
};

// The buttons of one card in slot order; two of them may stand in one slot.
struct CardLayout {
    std::array<CardButton, kCardSlots> buttons{};
    int count = 0;

    const CardButton* begin() const { return buttons.data(); }
    const CardButton* end() const { return buttons.data() + count; }
    // How many buttons stand in the slot.
    int CountAt(int slot) const;
    // The slot where the command stands on this card, or -1.
    int SlotOf(int command) const;
};

// The card with the table's positions: a command the file places stands there on every card that shows it; one it
// doesn't place keeps its slot of the catalog. A node outside the catalog, or a learn card of no hero, is empty.
CardLayout ResolveCard(const CardId& card, const std::vector<CommandRecord>& table);

// How many node cards show the command (its learn button: one learn card).
int CardsShowing(int command, Position kind);

}  // namespace keycard
