/*
 * Puts one IconElement for each card slot on the panel. Show fills them from ResolveCard's layout
 * and records in slotCommand and slotLink what each slot shows. Pictures are converted per owner
 * when first needed and kept until ForgetPictures. An element's dragStarted leads to StartDrag,
 * which carries the source slot in the drag's MIME data. The panel's event filter then accepts
 * drops over slot cells and emits moveRequested, and it emits emptySlotDoubleClicked for left
 * double clicks on empty cells. What a move does is left to whoever receives the signal.
 */
#include "app/command_card_view.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "app/ui_language.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/image_convert.h"
#include "gamedata/button_pictures.h"

namespace keycard {

namespace {

constexpr int kSlotColumns = 4;
constexpr char kSlotMime[] = "application/x-keycard-card-slot";

// Four columns with an 88-pixel pitch and rows 92 apart. Slot 5 is column 1, row 1, at (102, 108).
QPoint SlotPosition(int slot) { return {(slot % kSlotColumns) * 88 + 14, (slot / kSlotColumns) * 92 + 16}; }

// A slot's cell: its picture and half the gap to its neighbours.
QRect SlotCell(int slot) { return QRect(SlotPosition(slot), QSize(64, 64)).adjusted(-12, -14, 12, 14); }

// The dragged picture with a line of text beneath it, on the colours of a tool tip.
QPixmap WithCaption(const QPixmap& picture, const QString& caption, const QFont& font) {
    const QFontMetrics metrics(font);
    // 8 pixels of horizontal and 4 of vertical padding around the caption text.
    const QSize text = metrics.size(Qt::TextSingleLine, caption) + QSize(8, 4);
    // As wide as the wider of picture and caption. Both start at x 0, with the caption box beneath
    // the picture.
    QPixmap out(std::max(picture.width(), text.width()), picture.height() + text.height());
    // Transparent, so the area beside the narrower of the two shows nothing.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawPixmap(0, 0, picture);
    const QRect box(0, picture.height(), text.width(), text.height());
    const QPalette tip = QToolTip::palette();
    painter.fillRect(box, tip.color(QPalette::ToolTipBase));
    painter.setPen(tip.color(QPalette::ToolTipText));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, caption);
    return out;
}

}  // namespace

CommandCardView::CommandCardView(QWidget* panel, ButtonPictures& icons)
    : QObject(panel), panel_(panel), icons_(icons), pictures_(kCommandCount) {
    // Every slot counts as empty and unlinked until the first Show.
    slotCommand.fill(-1);
    slotLink.fill(-1);
    for (int s = 0; s < kCardSlots; ++s) {
        auto* element = new IconElement(panel);
        element->setObjectName(QStringLiteral("CardSlot%1").arg(s));
        element->move(SlotPosition(s));
        element->setTag(s);
        element->hide();
        // Keeps the elements above the panel's background picture.
        element->raise();
        connect(element, &IconElement::dragStarted, this, &CommandCardView::StartDrag);
        slotIcon_[s] = element;
    }
    panel->setAcceptDrops(true);
    // Drag, drop and double-click events that reach the panel are handled in eventFilter.
    panel->installEventFilter(this);
}

void CommandCardView::Show(const CardId& card, const HotkeyTable& table, int preferred) {
    card_ = card;
    layout_ = ResolveCard(card, table);
    for (int s = 0; s < kCardSlots; ++s) {
        // Commands in layout order. Without a preferred one among them, the first is shown.
        const std::vector<int> standing = CommandsAt(s);
        int command = standing.empty() ? -1 : standing.front();
        if (std::find(standing.begin(), standing.end(), preferred) != standing.end()) command = preferred;
        const int owner = IconOwner(command);
        IconElement* element = slotIcon_[s];
        // Recorded even when the element ends up hidden below, so slotCommand alone does not tell
        // whether a picture shows.
        slotCommand[s] = command;
        slotLink[s] = -1;
        // The link comes from the layout entry of exactly the shown command in this slot; if
        // several entries match, the last one wins.
        for (const CardButton& button : layout_) {
            if (button.slot == s && button.command == command) slotLink[s] = button.link;
        }
        if (!IsCommandNumber(owner)) {
            element->hide();
            continue;
        }
        element->setPixmap(PictureOf(owner));
        element->setHintShown(true);
        // The count of other commands sharing the slot. With three standing, the mark shows 2.
        element->setHiddenCount(static_cast<int>(standing.size()) - 1);
        // The hint names the shown command in the current interface language, while the picture is
        // that of its owner.
        const QString name = QString::fromStdString(table[command].name(CurrentLanguage()));
        // A slot that leads to a node or opens a learn card gets the pointing cursor and a hint
        // that it can be entered by double click.
        if (slotLink[s] >= 0 || OpensLearnCard(card, command)) {
            element->setCursor(Qt::PointingHandCursor);
            element->setHint(QCoreApplication::translate("keycard::CommandCardView", "%1--双击进入").arg(name));
        } else {
            element->setCursor(Qt::ArrowCursor);
            element->setHint(name);
        }
        element->show();
    }
}

std::vector<int> CommandCardView::CommandsAt(int slot) const {
    std::vector<int> commands;
    for (const CardButton& button : layout_) {
        if (button.slot == slot) commands.push_back(button.command);
    }
    return commands;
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

// Keeps one entry per command, all of them emptied.
void CommandCardView::ForgetPictures() { pictures_.assign(pictures_.size(), std::nullopt); }

void CommandCardView::StartDrag(IconElement* element) {
    auto* data = new QMimeData;
    // The payload is the source slot's number as decimal text, read back on the drop.
    data->setData(QString::fromUtf8(kSlotMime), QByteArray::number(element->tag()));
    auto* drag = new QDrag(element);
    drag->setMimeData(data);
    const QPixmap picture = element->pixmap().scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString caption = dragCaption_ ? dragCaption_(element->tag()) : QString();
    drag->setPixmap(caption.isEmpty() ? picture : WithCaption(picture, caption, element->font()));
    // The centre of the 48-pixel picture, which sits at the top even when a caption hangs below
    // it.
    drag->setHotSpot(QPoint(24, 24));
    // QDrag::exec blocks until the drag ends, so moveRequested is emitted from within this call.
    drag->exec(Qt::MoveAction);
}

// Each cell is 88 by 92, the same as the slot pitch, so neighbouring cells meet without a gap.
// Slot 0 spans x 2 to 89 and slot 1 starts at 90, so a point anywhere in the grid hits exactly one
// slot.
int CommandCardView::SlotAt(const QPoint& point) const {
    for (int s = 0; s < kCardSlots; ++s) {
        if (SlotCell(s).contains(point)) return s;
    }
    return -1;
}

bool CommandCardView::eventFilter(QObject* watched, QEvent* event) {
    // Only the panel's events are handled; other watched objects pass through unchanged.
    if (watched != panel_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            const bool ours = drag->mimeData()->hasFormat(QString::fromUtf8(kSlotMime));
            // Only a drag of a card slot that is over a cell is accepted. Anything else shows as
            // refused. Returning true keeps the panel from handling the event itself.
            if (ours && SlotAt(drag->position().toPoint()) >= 0) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            bool read = false;
            // A payload that does not parse as a number leaves read false, and the drop is
            // ignored.
            const int from = drop->mimeData()->data(QString::fromUtf8(kSlotMime)).toInt(&read);
            const int to = SlotAt(drop->position().toPoint());
            // Returning without accepting leaves the drop refused, with no signal emitted.
            if (!read || to < 0) return true;
            drop->acceptProposedAction();
            emit moveRequested(from, to);
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* click = static_cast<QMouseEvent*>(event);
            const int slot = SlotAt(click->position().toPoint());
            // Only left double clicks on a slot with no command (a negative slotCommand) are
            // reported.
            if (click->button() == Qt::LeftButton && slot >= 0 && slotCommand[slot] < 0) emit emptySlotDoubleClicked(slot);
            // Returning false lets the panel still receive the double click.
            return false;
        }
        default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace keycard
