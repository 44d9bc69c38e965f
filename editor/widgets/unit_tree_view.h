#pragma once
// The unit tree: one item per catalog node, and a current item that only changes when a guard allows it.

#include <QTreeWidget>
#include <functional>
#include <vector>

#include "editor/unit_tree.h"

namespace keycard {

class UnitTreeView : public QTreeWidget {
    Q_OBJECT
public:
    // Asked before the current item moves to another item (click, keyboard or code); false keeps it.
    using ChangeGuard = std::function<bool(QTreeWidgetItem* next)>;

    explicit UnitTreeView(QWidget* parent = nullptr);

    void setChangeGuard(ChangeGuard guard);

    // Replaces all items by the listed ones, all collapsed, none current.
    void fill(const std::vector<UnitTreeItem>& items);

    // Node number an item carries, -1 for none.
    static int nodeOf(const QTreeWidgetItem* item);

    // First item in depth-first order that carries the node, or nullptr.
    QTreeWidgetItem* firstItemOf(int node) const;

    // Makes the node's first item current through the guard and expands its ancestors when that
    // succeeds. False when the tree holds no such item or the guard refused.
    bool selectNode(int node);

signals:
    // The current item has changed (to nullptr when the tree was emptied).
    void currentMoved(QTreeWidgetItem* current);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    // Dotted lines joining every item to its parent and siblings, and a plus or minus box on items with
    // children, as classic Windows trees show them; the style's own branches have no lines.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    ChangeGuard guard_;
    std::vector<UnitTreeItem> items_;     // as filled, in display order
    std::vector<QTreeWidgetItem*> made_;  // the item made for each entry of items_
};

}  // namespace keycard
