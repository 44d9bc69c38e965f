#pragma once
// The command card: one clickable picture element per slot, and what each of the twelve slots of
// the shown card holds. Commands that share a picture each get their own element, so every
// command on a card can be clicked.

#include <QPixmap>
#include <array>
#include <optional>
#include <vector>

#include "catalog/unit_catalog.h"
#include "keyfile/hotkey_table.h"

class QWidget;

namespace keycard {

class ButtonPictures;
class IconElement;

class CommandCardView {
public:
    // Creates the slot elements, hidden, on the card panel above its background picture.
    CommandCardView(QWidget* panel, ButtonPictures& icons);

    // Puts the node's card on the panel: each filled slot's element shows its command's picture
    // with the slot's hint and cursor; the elements of empty slots are hidden.
    void Show(int node, const HotkeyTable& table);

    const std::array<IconElement*, kCardSlots>& elements() const { return slotIcon_; }
    // The picture of a picture owner, converted the first time it is shown and kept.
    const QPixmap& PictureOf(int owner);
    // Drops the kept conversions after the pictures' source changed; the next Show converts them anew.
    void ForgetPictures();

    std::array<int, kCardSlots> slotCommand;  // command after the template fallback; negative: empty
    std::array<int, kCardSlots> slotLink;     // -1 none, n or kCrossLink + n: node n

private:
    ButtonPictures& icons_;
    std::array<IconElement*, kCardSlots> slotIcon_{};
    std::vector<std::optional<QPixmap>> pictures_;  // by command number; set for the owners shown so far
};

}  // namespace keycard
