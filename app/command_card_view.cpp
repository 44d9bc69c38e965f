#include "app/command_card_view.h"

#include <QWidget>

#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/image_convert.h"

namespace keycard {

namespace {

constexpr int kSlotColumns = 4;

QPoint SlotPosition(int slot) { return {(slot % kSlotColumns) * 88 + 14, (slot / kSlotColumns) * 92 + 16}; }

}  // namespace

CommandCardView::CommandCardView(QWidget* panel, const IconTable& icons) : byOwner_(kCommandCount, nullptr) {
    slotCommand.fill(-1);
    slotLink.fill(-1);
    for (int n = 0; n < kCommandCount; ++n) {
        if (IconOwner(n) != n) continue;
        auto* element = new IconElement(panel);
        element->setObjectName(QStringLiteral("Image%1").arg(n, 4, 10, QLatin1Char('0')));
        if (const Image* picture = icons.picture(n)) element->setPixmap(ToPixmap(*picture));
        element->hide();
        element->raise();
        byOwner_[n] = element;
        elements_.push_back(element);
    }
}

IconElement* CommandCardView::elementOf(int command) const {
    const int owner = IconOwner(command);
    return IsCommandNumber(owner) ? byOwner_[owner] : nullptr;
}

void CommandCardView::Show(int node, const HotkeyTable& table) {
    const UnitNode& unit = UnitCatalog()[node];
    for (int s = 0; s < kCardSlots; ++s) {
        const int command = ResolveSlot(node, s);
        IconElement* element = elementOf(command);
        IconElement* previous = slotIcon[s];
        // An element an earlier slot of this card has moved elsewhere stays there.
        if (previous != nullptr && previous != element && previous->pos() == SlotPosition(s)) previous->hide();

        slotIcon[s] = element;
        slotCommand[s] = command;
        slotLink[s] = unit.linkedNodes[s];
        if (element == nullptr) continue;
        element->setHintShown(true);
        element->move(SlotPosition(s));
        element->setTag(s);
        element->show();
        const QString name = QString::fromStdString(table[command].displayName);
        if (slotLink[s] >= 0) {
            element->setCursor(Qt::PointingHandCursor);
            element->setHint(QStringLiteral("%1--双击进入").arg(name));
        } else {
            element->setCursor(Qt::ArrowCursor);
            element->setHint(name);
        }
    }
}

}  // namespace keycard
