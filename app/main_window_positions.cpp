// Button positions on the shown card: drops, the selected button's moves, its reset, the context menu, and the
// learn card's way back.
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "app/command_card_view.h"
#include "app/dialogs.h"
#include "app/editor_column_view.h"
#include "app/ui_language.h"
#include "app/main_window.h"
#include "app/table_undo.h"
#include "catalog/command_catalog.h"
#include "editor/button_moves.h"
#include "editor/widgets/icon_element.h"

namespace keycard {

void TForm1::CardDrop(int fromSlot, int toSlot) {
    // Only fromSlot is bounds-checked here, within [0, kCardSlots). toSlot goes unchecked to
    // MoveButton.
    if (!table || fromSlot < 0 || fromSlot >= kCardSlots) return;
    const int command = card_->slotCommand[fromSlot];
    MoveOnCard(tr("移动按钮"), command, [&](HotkeyTable& moved) { return MoveButton(moved, card_->card(), command, toSlot); });
}

void TForm1::CardEmptyDblClick(int) {
    // Only a learn card has a way back. The column is committed before the unit's own card
    // replaces it.
    if (!card_->card().learn) return;
    CommitCommand();
    ShowLearnCard(false);
}

void TForm1::MoveButtonClick(int columns, int rows) {
    if (!table || selectedCommand < 0) return;
    // NeighbourSlot shifts the selected button's slot by columns and rows. A negative result, off
    // the card, makes the move return false, so no history step is recorded.
    const int to = NeighbourSlot(card_->layout().SlotOf(selectedCommand), columns, rows);
    const int command = selectedCommand;
    MoveOnCard(tr("移动按钮"), command,
               [&](HotkeyTable& moved) { return to >= 0 && MoveButton(moved, card_->card(), command, to); });
}

void TForm1::ResetPositionClick() {
    if (!table || selectedCommand < 0) return;
    ResetPosition(selectedCommand);
}

void TForm1::ResetPosition(int command) {
    MoveOnCard(tr("恢复默认位置"), command,
               [&](HotkeyTable& moved) { return ResetButtonPosition(moved, card_->card(), command); });
}

void TForm1::MoveOnCard(const QString& what, int command, const std::function<bool(HotkeyTable&)>& move) {
    // The column is committed before the copy. Its edits are then already in before, and the diff
    // holds only the move.
    CommitCommand();
    const HotkeyTable before = *table;
    if (!move(*table)) return;
    undo_->Record(what, DiffTables(before, *table));
    ShowMoved(command);
}

void TForm1::ImageContextMenu(IconElement* element, const QPoint& globalPosition) {
    if (!table) return;
    const std::vector<int> standing = card_->CommandsAt(element->tag());
    if (standing.empty()) return;
    QStringList items;
    // With several commands on one slot, for example {7, 12}, the items are name7, name12, an
    // empty separator and the reset. Choosing 1 shows command 12, choosing the separator does
    // nothing, and choosing 3 resets.
    if (standing.size() > 1) {
        for (int command : standing) items << QString::fromStdString((*table)[command].name(CurrentLanguage()));
        items << QString();
    }
    items << tr("恢复默认位置");
    const std::optional<int> chosen = dialogs_.chooseFromMenu(this, items, globalPosition);
    if (!chosen || *chosen < 0 || *chosen >= items.size() || items[*chosen].isEmpty()) return;
    if (*chosen < static_cast<int>(standing.size()) && standing.size() > 1) {
        CommitCommand();
        ShowCommandOnCard(standing[*chosen]);
        return;
    }
    // With one command only the reset item is listed, so index 0 lands here. The reset applies to
    // the slot's own command.
    ResetPosition(card_->slotCommand[element->tag()]);
}

QString TForm1::MovedCardsText(int command) const {
    // A learn card counts the cards that show the command at its research position; other cards
    // count its button position. The text appears only when more than one card is affected.
    const int cards = CardsShowing(command, card_->card().learn ? Position::Research : Position::Button);
    return cards > 1 ? tr("此按钮在全部 %1 张命令卡上移动").arg(cards) : QString();
}

void TForm1::ShowMoved(int command) {
    btSave->setEnabled(true);
    card_->Show(card_->card(), *table, command);
    HideColumn();
    ShowCommandOnCard(command);
    const QString text = MovedCardsText(command);
    const int slot = card_->layout().SlotOf(command);
    if (text.isEmpty() || slot < 0) return;
    IconElement* element = card_->elements()[slot];
    // After the events that end a drag, which would take a tip shown now away again.
    QTimer::singleShot(0, element, [element, text] {
        QToolTip::showText(element->mapToGlobal(element->rect().center()), text, element);
    });
}

}  // namespace keycard
