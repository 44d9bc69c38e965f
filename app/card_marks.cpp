/*
 * Draws frames and key labels on a transparent widget laid over the command card panel, at the
 * positions of the card's slot elements. Select, MarkClash and SetKeysShown only store state and
 * call update. paintEvent then asks CommandAt, KeyLabel, Selected and Clashing about each slot,
 * and these read the card view and the hot-key table by reference at paint time, so a table change
 * shows after Refresh. Select clears the clash pair, so MarkClash has to come after the Select it
 * goes with.
 */
#include "app/card_marks.h"

#include <QPainter>

#include "app/command_card_view.h"
#include "catalog/command_catalog.h"
#include "editor/hotkeys.h"
#include "editor/widgets/icon_element.h"

namespace keycard {

namespace {

const QColor kSelectedFrame(0xff, 0xcc, 0x00);  // the game's gold
const QColor kClashFrame(0xff, 0x30, 0x30);
constexpr int kLabelSize = 16;

}  // namespace

CardMarks::CardMarks(QWidget* panel, const CommandCardView& card, const std::optional<HotkeyTable>& table)
    : QWidget(panel), card_(card), table_(table) {
    setObjectName(QStringLiteral("CardMarks"));
    // Clicks, double clicks and drags pass through to the slot elements and the panel beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is taken from the panel once, here.
    setGeometry(panel->rect());
    // Puts the layer above the slot elements that already exist, so it has to be created after the
    // CommandCardView has made them.
    raise();
}

void CardMarks::Select(int command) {
    selected_ = command;
    // A new selection ends any clash marking.
    clashHigher_ = clashLower_ = -1;
    update();
}

void CardMarks::MarkClash(int higher, int lower) {
    clashHigher_ = higher;
    clashLower_ = lower;
    update();
}

void CardMarks::SetKeysShown(bool shown) {
    keysShown_ = shown;
    update();
}

int CardMarks::CommandAt(int slot) const {
    // The slot must lie in 0 to kCardSlots-1, since the arrays are indexed without a check.
    const IconElement* element = card_.elements()[static_cast<std::size_t>(slot)];
    const int command = card_.slotCommand[static_cast<std::size_t>(slot)];
    // Show hides the element when the slot's picture owner is no command, so a slot with a command
    // recorded but a hidden element still counts as empty (-1).
    return element->isVisibleTo(parentWidget()) && IsCommandNumber(command) ? command : -1;
}

QString CardMarks::KeyLabel(int slot) const {
    const int command = CommandAt(slot);
    if (!keysShown_ || !table_ || command < 0) return {};
    // The key the column's first hot-key field shows for the button; on a learn card, the key that learns it.
    const Field list = card_.card().learn ? Field::ResearchHotkey : Field::Hotkey;
    // KeyOfPiece turns the field's text into the key code that is drawn.
    const int key = KeyOfPiece((*table_)[static_cast<std::size_t>(command)].value(list));
    // A key of 0 or below has no label, so nothing is drawn in the corner.
    return key > 0 ? QString(QChar(key)) : QString();
}

bool CardMarks::Selected(int slot) const { return selected_ >= 0 && CommandAt(slot) == selected_; }

bool CardMarks::Clashing(int slot) const {
    const int command = CommandAt(slot);
    return command >= 0 && (command == clashHigher_ || command == clashLower_);
}

void CardMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont labelFont;
    labelFont.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("MS Sans Serif")});
    labelFont.setStyleHint(QFont::SansSerif);
    labelFont.setPixelSize(12);
    labelFont.setBold(true);
    painter.setFont(labelFont);
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (CommandAt(slot) < 0) continue;
        const QRect icon = card_.elements()[static_cast<std::size_t>(slot)]->geometry();
        painter.setBrush(Qt::NoBrush);
        // A clash's frame outside, so that the selected one of the two still shows its own.
        if (Clashing(slot)) {
            painter.setPen(QPen(kClashFrame, 3));
            // With a pen 3 wide, this rectangle lies 3 pixels further out than the selected one,
            // so the two frames do not overlap.
            painter.drawRect(icon.adjusted(-5, -5, 4, 4));
        }
        if (Selected(slot)) {
            painter.setPen(QPen(kSelectedFrame, 3));
            painter.drawRect(icon.adjusted(-2, -2, 1, 1));
        }
        const QString label = KeyLabel(slot);
        if (label.isEmpty()) continue;
        // The top right corner: the pictures carry their own marks in the other two.
        const QRect corner(icon.right() - kLabelSize + 1, icon.top(), kLabelSize, kLabelSize);
        painter.setPen(Qt::NoPen);
        // A mostly opaque black backing (alpha 190 of 255) keeps the gold letter readable on any
        // picture.
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawRect(corner);
        painter.setPen(kSelectedFrame);
        painter.drawText(corner, Qt::AlignCenter, label);
    }
}

}  // namespace keycard
