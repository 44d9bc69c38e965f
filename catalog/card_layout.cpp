/*
 * Lays out a command card from the unit catalog and a table of records: each slot's command goes
 * where its record places it, or stays at its catalog slot, and the buttons are then sorted by
 * slot. A hero's learn card is built from the raw card slots, with each learn button at its
 * resolved research position. CardsShowing counts, once for the program's life, how many node
 * cards show each command.
 */
#include "catalog/card_layout.h"

#include <algorithm>

#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"

namespace keycard {

namespace {

void Add(CardLayout& card, int command, int slot, int link) {
    // Buttons past kCardSlots are dropped without notice.
    if (card.count < kCardSlots) card.buttons[card.count++] = {command, slot, link};
}

void SortBySlot(CardLayout& card) {
    // Stable, so two buttons in one slot keep the order of the catalog slots they came from.
    std::stable_sort(card.buttons.begin(), card.buttons.begin() + card.count,
                     [](const CardButton& a, const CardButton& b) { return a.slot < b.slot; });
}

// A template's button opens nothing: the links of a template slot only place nodes in the tree.
CardLayout ResolveNodeCard(int node, const std::vector<CommandRecord>& table) {
    CardLayout card;
    const UnitNode& unit = UnitCatalog()[node];
    for (int slot = 0; slot < kCardSlots; ++slot) {
        const bool fromTemplate = unit.cardSlots[slot] == kSlotFromTemplate;
        const int command = ResolveSlot(node, slot);
        if (!IsCommandNumber(command) || static_cast<std::size_t>(command) >= table.size()) continue;
        const int given = table[command].position(Position::Button);
        // A building's own button keeps its catalog slot even when the record gives a position.
        const bool placed = given != kNoPosition && !StaysPutOn(node, command);
        Add(card, command, placed ? given : slot, fromTemplate ? -1 : unit.linkedNodes[slot]);
    }
    SortBySlot(card);
    return card;
}

CardLayout ResolveLearnCard(int node, const std::vector<CommandRecord>& table) {
    CardLayout card;
    const UnitNode& unit = UnitCatalog()[node];
    for (int slot = 0; slot < kCardSlots; ++slot) {
        // Reads the raw card slot rather than ResolveSlot, and keeps only commands that have a
        // learn button.
        const int command = unit.cardSlots[slot];
        if (!HasLearnButton(command) || static_cast<std::size_t>(command) >= table.size()) continue;
        Add(card, command, ResolvedPosition(table, command, Position::Research), -1);
    }
    SortBySlot(card);
    return card;
}

std::vector<int> CountCards() {
    std::vector<int> cards(kCommandCount, 0);
    for (int node = 0; node < kNodeCount; ++node) {
        std::vector<bool> seen(kCommandCount, false);
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const int c = ResolveSlot(node, slot);
            // seen makes a command count once per card even when it fills two slots; a building's
            // own buttons are not counted.
            if (!IsCommandNumber(c) || seen[c] || StaysPutOn(node, c)) continue;
            seen[c] = true;
            ++cards[c];
        }
    }
    return cards;
}

}  // namespace

bool HasLearnCard(int node) { return IsNodeNumber(node) && UnitCatalog()[node].kind == KIND_HERO; }

bool OpensLearnCard(const CardId& card, int command) {
    // Looked up once; when the section is absent the value is -1.
    static const int selectSkill = FindCommandBySection("CmdSelectSkill").value_or(-1);
    return !card.learn && HasLearnCard(card.node) && command == selectSkill;
}

int CardLayout::CountAt(int slot) const {
    return static_cast<int>(std::count_if(begin(), end(), [&](const CardButton& b) { return b.slot == slot; }));
}

int CardLayout::SlotOf(int command) const {
    // Buttons are in slot order, so the first match is the command's lowest slot.
    const auto found = std::find_if(begin(), end(), [&](const CardButton& b) { return b.command == command; });
    return found == end() ? -1 : found->slot;
}

CardLayout ResolveCard(const CardId& card, const std::vector<CommandRecord>& table) {
    if (!IsNodeNumber(card.node)) return {};
    if (card.learn) return HasLearnCard(card.node) ? ResolveLearnCard(card.node, table) : CardLayout{};
    return ResolveNodeCard(card.node, table);
}

int CardsShowing(int command, Position kind) {
    // Counted on the first call and kept.
    static const std::vector<int> cards = CountCards();
    if (!IsCommandNumber(command)) return 0;
    // A learn button always counts as one card, whatever the node count.
    if (kind == Position::Research) return HasLearnButton(command) ? 1 : 0;
    return cards[command];
}

}  // namespace keycard
