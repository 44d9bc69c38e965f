#pragma once
// The command card: one clickable picture per picture owner, shared by the commands that show the
// same picture, and what each of the twelve slots of the shown card holds.

#include <array>
#include <vector>

#include "catalog/unit_catalog.h"
#include "keyfile/hotkey_table.h"

class QWidget;

namespace keycard {

class IconElement;
class IconTable;

class CommandCardView {
public:
    // Creates the elements, hidden, on the card panel above its background picture.
    CommandCardView(QWidget* panel, const IconTable& icons);

    // Puts the node's card on the panel: each filled slot's element at the slot with its number,
    // hint and cursor; elements of the previous card that the new one doesn't use are hidden.
    void Show(int node, const HotkeyTable& table);

    // The element that shows command's picture, or nullptr when it has none.
    IconElement* elementOf(int command) const;
    const std::vector<IconElement*>& elements() const { return elements_; }

    std::array<IconElement*, kCardSlots> slotIcon{};  // element standing at each slot, or nullptr
    std::array<int, kCardSlots> slotCommand;          // command after the template fallback; negative: empty
    std::array<int, kCardSlots> slotLink;             // -1 none, n or kCrossLink + n: node n

private:
    std::vector<IconElement*> elements_;
    std::vector<IconElement*> byOwner_;  // by command number; set for picture owners only
};

}  // namespace keycard
