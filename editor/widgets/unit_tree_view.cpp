#include "editor/widgets/unit_tree_view.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace keycard {

namespace {

constexpr int kNodeRole = Qt::UserRole;
constexpr int kIndent = 19;
constexpr int kExpandBoxSize = 9;  // odd, so the sign sits on the middle pixel
constexpr int kMinRowHeight = 16;  // room between the expand boxes of neighbouring rows; even, so dots meet

// Every path that moves the current item (mouse, keyboard, keyboard search, code) goes through
// setCurrentIndex; a refusal there keeps the current item. The current item is always the one selected
// item, so the highlight never leaves the item whose card is shown: select() refuses a selection that
// is not the current item and any clearing or deselecting of it.
class GuardedSelectionModel : public QItemSelectionModel {
public:
    GuardedSelectionModel(QAbstractItemModel* model, QObject* parent, std::function<bool(const QModelIndex&)> allow)
        : QItemSelectionModel(model, parent), allow_(std::move(allow)) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (index.isValid() && index != currentIndex() && !allow_(index)) return;
        // Focus arriving in a tree without a current item, or Ctrl with an arrow key, moves the current item
        // without selecting it.
        if (index.isValid()) command = ClearAndSelect | Rows;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QItemSelection& selection, SelectionFlags command) override {
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            const bool holdsCurrent = selection.contains(current);
            if (command.testFlag(Select) && !selection.isEmpty() && !holdsCurrent) return;
            if (command.testFlag(Clear) && !(command.testFlag(Select) && holdsCurrent)) return;
            if ((command.testFlag(Deselect) || command.testFlag(Toggle)) && holdsCurrent) return;
        }
        QItemSelectionModel::select(selection, command);
    }

private:
    std::function<bool(const QModelIndex&)> allow_;
};

class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), kMinRowHeight));
        return size;
    }
};

// Dots on every other pixel, counted in the tree's content coordinates so that the dots of one line meet
// across rows and stay in step when the view scrolls.
class DottedLines {
public:
    DottedLines(QPainter* painter, QPoint contentOffset) : painter_(painter), offset_(contentOffset) {}

    void vertical(int x, int top, int bottom) const {
        for (int y = top; y <= bottom; ++y) dot(x, y);
    }
    void horizontal(int y, int left, int right) const {
        for (int x = left; x <= right; ++x) dot(x, y);
    }

private:
    void dot(int x, int y) const {
        if ((x + offset_.x() + y + offset_.y()) % 2 == 0) painter_->drawPoint(x, y);
    }

    QPainter* painter_;
    QPoint offset_;
};

}  // namespace

UnitTreeView::UnitTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(kIndent);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setItemDelegate(new RowDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    QItemSelectionModel* plain = selectionModel();
    setSelectionModel(new GuardedSelectionModel(model(), this, [this](const QModelIndex& next) {
        return !guard_ || guard_(itemFromIndex(next));
    }));
    delete plain;
    // QTreeWidget's own currentItemChanged stays tied to the model it was built with.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentMoved(itemFromIndex(current)); });
}

void UnitTreeView::setChangeGuard(ChangeGuard guard) { guard_ = std::move(guard); }

void UnitTreeView::fill(const std::vector<UnitTreeItem>& items) {
    clear();
    items_ = items;
    made_.clear();
    made_.reserve(items.size());
    for (const UnitTreeItem& entry : items) {
        const bool hasParent = entry.parent >= 0 && entry.parent < static_cast<int>(made_.size());
        auto* item = hasParent ? new QTreeWidgetItem(made_[entry.parent]) : new QTreeWidgetItem(this);
        item->setText(0, QString::fromStdString(entry.caption));
        item->setData(0, kNodeRole, entry.node);
        made_.push_back(item);
    }
}

int UnitTreeView::nodeOf(const QTreeWidgetItem* item) {
    if (item == nullptr) return -1;
    bool ok = false;
    const int node = item->data(0, kNodeRole).toInt(&ok);
    return ok ? node : -1;
}

QTreeWidgetItem* UnitTreeView::firstItemOf(int node) const {
    // The items stand in the list's order, which is the tree's depth-first order.
    const int index = FindFirstItem(items_, node);
    return index < 0 ? nullptr : made_[static_cast<std::size_t>(index)];
}

bool UnitTreeView::selectNode(int node) {
    QTreeWidgetItem* item = firstItemOf(node);
    if (item == nullptr) return false;
    setCurrentItem(item);
    if (currentItem() != item) return false;
    for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent()) up->setExpanded(true);
    scrollToItem(item);
    return true;
}

void UnitTreeView::mouseMoveEvent(QMouseEvent* e) {
    // A dragged mouse doesn't walk the current item over the tree: only a press selects.
    if (e->buttons() != Qt::NoButton) return;
    QTreeWidget::mouseMoveEvent(e);
}

void UnitTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    int depth = 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++depth;
    // One column of the indentation per level, the item's own on the right.
    const int indent = indentation();
    const int midY = rect.top() + rect.height() / 2;
    auto midX = [&](int level) { return rect.right() + 1 - (depth + 1 - level) * indent + indent / 2; };
    auto hasNextSibling = [](const QModelIndex& item) { return item.sibling(item.row() + 1, 0).isValid(); };

    painter->save();
    painter->setPen(palette().color(QPalette::Dark));
    const DottedLines lines(painter, {horizontalOffset(), verticalOffset()});

    // Ancestors with siblings still to come run their line past this row.
    int level = depth - 1;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent(), --level) {
        if (hasNextSibling(up)) lines.vertical(midX(level), rect.top(), rect.bottom());
    }

    const int x = midX(depth);
    const bool hasChildren = model()->hasChildren(index);
    const int half = hasChildren ? kExpandBoxSize / 2 + 1 : 0;  // the lines stop at the box's edge
    if (index.row() > 0 || index.parent().isValid()) lines.vertical(x, rect.top(), midY - half);
    if (hasNextSibling(index)) lines.vertical(x, midY + half, rect.bottom());
    lines.horizontal(midY, x + half, rect.right());

    if (hasChildren) {
        const QRect box(x - kExpandBoxSize / 2, midY - kExpandBoxSize / 2, kExpandBoxSize, kExpandBoxSize);
        painter->fillRect(box, palette().color(QPalette::Base));
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(palette().color(QPalette::Text));
        painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
        if (!isExpanded(index)) painter->drawLine(x, box.top() + 2, x, box.bottom() - 2);
    }
    painter->restore();
}

}  // namespace keycard
