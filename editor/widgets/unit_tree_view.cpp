#include "editor/widgets/unit_tree_view.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

namespace keycard {

namespace {

constexpr int kNodeRole = Qt::UserRole;
constexpr int kIndent = 19;

// Every path that moves the current item (mouse, keyboard, keyboard search, code) goes through
// setCurrentIndex; a refusal there keeps the current item, and select() then refuses any selection
// that is not the current item, so a refused click leaves no highlight behind either.
class GuardedSelectionModel : public QItemSelectionModel {
public:
    GuardedSelectionModel(QAbstractItemModel* model, QObject* parent, std::function<bool(const QModelIndex&)> allow)
        : QItemSelectionModel(model, parent), allow_(std::move(allow)) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (index.isValid() && index != currentIndex() && !allow_(index)) return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (command.testFlag(Select) && !selection.isEmpty() && !selection.contains(currentIndex())) return;
        QItemSelectionModel::select(selection, command);
    }

private:
    std::function<bool(const QModelIndex&)> allow_;
};

}  // namespace

UnitTreeView::UnitTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(kIndent);
    setRootIsDecorated(true);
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
    std::vector<QTreeWidgetItem*> made;
    made.reserve(items.size());
    for (const UnitTreeItem& entry : items) {
        const bool hasParent = entry.parent >= 0 && entry.parent < static_cast<int>(made.size());
        auto* item = hasParent ? new QTreeWidgetItem(made[entry.parent]) : new QTreeWidgetItem(this);
        item->setText(0, QString::fromStdString(entry.caption));
        item->setData(0, kNodeRole, entry.node);
        made.push_back(item);
    }
}

int UnitTreeView::nodeOf(const QTreeWidgetItem* item) {
    if (item == nullptr) return -1;
    bool ok = false;
    const int node = item->data(0, kNodeRole).toInt(&ok);
    return ok ? node : -1;
}

QTreeWidgetItem* UnitTreeView::firstItemOf(int node) const {
    for (QTreeWidgetItemIterator it(const_cast<UnitTreeView*>(this)); *it; ++it) {
        if (nodeOf(*it) == node) return *it;
    }
    return nullptr;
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

}  // namespace keycard
