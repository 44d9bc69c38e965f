/*
 * Tests UnitTreeView: how it fills from the by-type unit tree, how a change guard is asked before
 * the current item moves, how nodes are selected from code, how the current item stays selected,
 * and how the branch lines are drawn. The GuardedTree fixture puts a guard in front of every
 * change. It counts how often the guard is asked and records the node of each currentMoved signal.
 * Clicks are built as press and release events and sent to the viewport, so they travel the same
 * path as a real mouse.
 */
#include "editor/widgets/unit_tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

namespace keycard {
namespace {

// Node 31 is the human build panel, a top-level item of the by-type order with children.
constexpr int kHumanPanel = 31;

// Fixture for most tests. allow is the guard's answer, asked counts guard calls, and changedTo
// holds the node of every currentMoved emission in order.
struct GuardedTree {
    UnitTreeView tree;
    bool allow = true;
    int asked = 0;
    std::vector<int> changedTo;

    GuardedTree() {
        // The fixed size leaves empty viewport below the collapsed top-level rows, which
        // TheCurrentItemIsAlwaysSelected clicks into.
        tree.resize(345, 228);
        tree.fill(BuildUnitTree(SORT_BY_TYPE));
        // The lambdas capture this, so a GuardedTree must stay where it was built; a copy would
        // leave them pointing at the old object.
        tree.setChangeGuard([this](QTreeWidgetItem*) {
            ++asked;
            return allow;
        });
        QObject::connect(&tree, &UnitTreeView::currentMoved,
                         [this](QTreeWidgetItem* item) { changedTo.push_back(UnitTreeView::nodeOf(item)); });
        // Showing the widget gives items real geometry, which visualItemRect, clicks and grab
        // depend on.
        tree.show();
    }

    // visualItemRect is in viewport coordinates, the same space clickAt sends its events in.
    void click(QTreeWidgetItem* item) { clickAt(QRectF(tree.visualItemRect(item)).center()); }

    // Sends a left press and then a release at one viewport point. sendEvent delivers both at
    // once, so the tree's reaction is complete when this returns.
    void clickAt(QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, tree.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tree.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &press);
        QApplication::sendEvent(tree.viewport(), &release);
    }
};

// A fresh fill has 5 top-level items and 155 items in all, every one collapsed and none current.
// The first top-level item carries node 156, and nodeOf maps a null item to -1.
TEST(UnitTreeViewTest, FillsCollapsedItemsCarryingTheirNodesWithNoneCurrent) {
    UnitTreeView tree;
    tree.fill(BuildUnitTree(SORT_BY_TYPE));
    ASSERT_EQ(tree.topLevelItemCount(), 5);
    EXPECT_EQ(UnitTreeView::nodeOf(tree.topLevelItem(0)), 156);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("Human Build Panel (人类建筑面板)"));
    EXPECT_EQ(tree.currentItem(), nullptr);
    int items = 0;
    // The iterator also reaches children of collapsed parents, so items counts the whole tree, not
    // just the visible rows.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it, ++items) EXPECT_FALSE((*it)->isExpanded());
    EXPECT_EQ(items, 155);
    EXPECT_EQ(tree.indentation(), 19);
    EXPECT_EQ(UnitTreeView::nodeOf(nullptr), -1);
}

// The first click is allowed and is the guard's first call. The refused click is its second call,
// and it moves neither the current item nor the selection.
TEST(UnitTreeViewTest, ARefusedClickKeepsTheCurrentItemAndItsSelection) {
    GuardedTree t;
    QTreeWidgetItem* neutral = t.tree.topLevelItem(0);
    QTreeWidgetItem* human = t.tree.topLevelItem(1);
    t.click(neutral);
    ASSERT_EQ(t.tree.currentItem(), neutral);

    t.allow = false;
    t.click(human);
    EXPECT_EQ(t.asked, 2);
    EXPECT_EQ(t.tree.currentItem(), neutral);
    EXPECT_EQ(t.tree.selectedItems(), QList<QTreeWidgetItem*>{neutral});
    // Only the allowed move was signalled; a refused one emits nothing.
    EXPECT_EQ(t.changedTo, std::vector<int>{156});

    t.allow = true;
    t.click(human);
    EXPECT_EQ(t.tree.currentItem(), human);
    EXPECT_EQ(t.tree.selectedItems(), QList<QTreeWidgetItem*>{human});
}

TEST(UnitTreeViewTest, ARefusedKeyKeepsTheCurrentItem) {
    GuardedTree t;
    t.click(t.tree.topLevelItem(0));
    t.allow = false;
    // Down arrow would move to the next item if the guard allowed it.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&t.tree, &down);
    EXPECT_EQ(t.tree.currentItem(), t.tree.topLevelItem(0));
}

TEST(UnitTreeViewTest, SelectingANodeInCodeAsksTheGuardAndShowsTheItem) {
    GuardedTree t;
    QTreeWidgetItem* human = t.tree.topLevelItem(1);
    // A grandchild of the human panel, so selecting it has two collapsed ancestors to open.
    const int child = UnitTreeView::nodeOf(human->child(0)->child(0));

    t.allow = false;
    EXPECT_FALSE(t.tree.selectNode(child));
    EXPECT_EQ(t.tree.currentItem(), nullptr);
    // A refused selection opens nothing on the way to the item.
    EXPECT_FALSE(human->isExpanded());

    t.allow = true;
    EXPECT_TRUE(t.tree.selectNode(child));
    EXPECT_EQ(t.tree.currentItem(), human->child(0)->child(0));
    EXPECT_TRUE(human->isExpanded());
    EXPECT_TRUE(human->child(0)->isExpanded());
    // Each selectNode call asks the guard once, refused or allowed.
    EXPECT_EQ(t.asked, 2);
    EXPECT_EQ(t.changedTo, std::vector<int>{child});

    // No item carries node -5, so selectNode reports failure.
    EXPECT_FALSE(t.tree.selectNode(-5));
}

// The item whose card is shown stays highlighted: the current item is always the selected one.
TEST(UnitTreeViewTest, TheCurrentItemIsAlwaysSelected) {
    GuardedTree t;
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Tab focus with no current item makes the first top-level item current, and it must be
    // selected as well.
    QApplication::sendEvent(&t.tree, &tabIn);
    ASSERT_EQ(t.tree.currentItem(), t.tree.topLevelItem(0));
    EXPECT_EQ(t.tree.selectedItems(), QList<QTreeWidgetItem*>{t.tree.topLevelItem(0)});

    QTreeWidgetItem* human = t.tree.topLevelItem(1);
    t.click(human);
    // In a plain Qt view, clicking empty space or Ctrl+Down can leave the current item unselected;
    // here the selection must still match it.
    t.clickAt(QPointF(100, t.tree.viewport()->height() - 5));  // below the last item
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QApplication::sendEvent(&t.tree, &ctrlDown);
    EXPECT_EQ(t.tree.selectedItems(), QList<QTreeWidgetItem*>{t.tree.currentItem()});
    t.tree.clearSelection();
    // Even an explicit Deselect on the current item leaves it selected.
    t.tree.setCurrentItem(t.tree.currentItem(), 0, QItemSelectionModel::Deselect);
    EXPECT_EQ(t.tree.selectedItems(), QList<QTreeWidgetItem*>{t.tree.currentItem()});
}

// Lines join a child to its parent's line, in the parent's column of the indentation.
TEST(UnitTreeViewTest, DrawsTheLinesOfTheTree) {
    GuardedTree t;
    QTreeWidgetItem* human = t.tree.topLevelItem(1);
    human->setExpanded(true);
    const QImage shot = t.tree.viewport()->grab().toImage();
    const QRect childRow = t.tree.visualItemRect(human->child(1));
    // The pixel at x=2 on the child's row is taken as the background colour. Any other colour
    // within the first indentation column counts as drawn line.
    const QRgb background = shot.pixel(2, childRow.center().y());
    int drawn = 0;
    for (int y = childRow.top(); y <= childRow.bottom(); ++y) {
        for (int x = 0; x < t.tree.indentation(); ++x) drawn += shot.pixel(x, y) != background;
    }
    EXPECT_GT(drawn, 0);
}

// selectNode asks the guard once. Clicking the item that is already current must not ask again, so
// asked stays at 1.
TEST(UnitTreeViewTest, SelectingTheCurrentItemAgainAsksNothing) {
    GuardedTree t;
    ASSERT_TRUE(t.tree.selectNode(kHumanPanel));
    t.click(t.tree.currentItem());
    EXPECT_EQ(t.asked, 1);
}

}  // namespace
}  // namespace keycard
