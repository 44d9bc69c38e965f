#pragma once
// The command card: one clickable picture element per slot, and what each of the twelve slots of
// the shown card holds, buttons at their positions. A slot two buttons share shows one of them with a
// mark. Buttons are dragged onto other slots here; the window decides what a drop does.

#include <QObject>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "catalog/card_layout.h"
#include "keyfile/hotkey_table.h"

class QWidget;

namespace keycard {

class ButtonPictures;
class IconElement;

class CommandCardView : public QObject {
    Q_OBJECT
public:
    // Creates the slot elements, hidden, on the card panel above its background picture.
    CommandCardView(QWidget* panel, ButtonPictures& icons);

    // Puts the card on the panel: each filled slot's element shows its command's picture with the slot's hint
    // and cursor (preferred, when it stands in a shared slot, is the one shown there); the elements of empty
    // slots are hidden.
    void Show(const CardId& card, const HotkeyTable& table, int preferred = -1);

    const CardId& card() const { return card_; }
    const CardLayout& layout() const { return layout_; }
    // Every command standing in the slot, the one shown first.
    std::vector<int> CommandsAt(int slot) const;

    const std::array<IconElement*, kCardSlots>& elements() const { return slotIcon_; }
    // A line shown with the picture while the button of a slot is dragged; none when it gives an empty one.
    void setDragCaption(std::function<QString(int slot)> caption) { dragCaption_ = std::move(caption); }
    // The picture of a picture owner, converted the first time it is shown and kept.
    const QPixmap& PictureOf(int owner);
    // Drops the kept conversions after the pictures' source changed; the next Show converts them anew.
    void ForgetPictures();

    std::array<int, kCardSlots> slotCommand;  // the command shown in each slot; negative: empty
    std::array<int, kCardSlots> slotLink;     // -1 none, n or kCrossLink + n: node n

signals:
    // A button of fromSlot was dropped on toSlot.
    void moveRequested(int fromSlot, int toSlot);
    // A double click on a slot no button stands in.
    void emptySlotDoubleClicked(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartDrag(IconElement* element);
    // The slot whose cell holds the panel point, or -1.
    int SlotAt(const QPoint& point) const;

    QWidget* panel_;
    ButtonPictures& icons_;
    CardId card_;
    CardLayout layout_;
    std::array<IconElement*, kCardSlots> slotIcon_{};
    std::vector<std::optional<QPixmap>> pictures_;  // by command number; set for the owners shown so far
    std::function<QString(int slot)> dragCaption_;
};

}  // namespace keycard
