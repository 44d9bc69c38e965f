#include "app/command_card_view.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/language.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/image_convert.h"
#include "gamedata/button_pictures.h"

namespace keycard {

namespace {

constexpr int kSlotColumns = 4;

QPoint SlotPosition(int slot) { return {(slot % kSlotColumns) * 88 + 14, (slot / kSlotColumns) * 92 + 16}; }

}  // namespace

CommandCardView::CommandCardView(QWidget* panel, ButtonPictures& icons) : icons_(icons), pictures_(kCommandCount) {
    slotCommand.fill(-1);
    slotLink.fill(-1);
    for (int s = 0; s < kCardSlots; ++s) {
        auto* element = new IconElement(panel);
        element->setObjectName(QStringLiteral("CardSlot%1").arg(s));
        element->move(SlotPosition(s));
        element->setTag(s);
        element->hide();
        element->raise();
        slotIcon_[s] = element;
    }
}

void CommandCardView::Show(int node, const HotkeyTable& table) {
    const UnitNode& unit = UnitCatalog()[node];
    for (int s = 0; s < kCardSlots; ++s) {
        const int command = ResolveSlot(node, s);
        const int owner = IconOwner(command);
        IconElement* element = slotIcon_[s];
        slotCommand[s] = command;
        slotLink[s] = unit.linkedNodes[s];
        if (!IsCommandNumber(owner)) {
            element->hide();
            continue;
        }
        element->setPixmap(PictureOf(owner));
        element->setHintShown(true);
        const QString name = QString::fromStdString(table[command].name(CurrentLanguage()));
        if (slotLink[s] >= 0) {
            element->setCursor(Qt::PointingHandCursor);
            element->setHint(QCoreApplication::translate("keycard::CommandCardView", "%1--双击进入").arg(name));
        } else {
            element->setCursor(Qt::ArrowCursor);
            element->setHint(name);
        }
        element->show();
    }
}

const QPixmap& CommandCardView::PictureOf(int owner) {
    // Converted once: showing the card again only swaps the pixmaps.
    std::optional<QPixmap>& picture = pictures_[owner];
    if (!picture) {
        const Image* image = icons_.picture(owner);
        picture = image ? ToPixmap(*image) : QPixmap();
    }
    return *picture;
}

void CommandCardView::ForgetPictures() { pictures_.assign(pictures_.size(), std::nullopt); }

}  // namespace keycard
