#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "editor/widgets/clash_list_dialog.h"
#include "editor/widgets/grid_keys_dialog.h"
#include "editor/widgets/hotkey_field.h"

namespace keycard {
namespace {

TEST(GridKeysDialogTest, TakesTwelveDifferentKeysOnly) {
    GridKeysDialog dialog;
    EXPECT_EQ(dialog.keys(), "QWERASDFZXCV");
    dialog.field(11)->setKey('Q');
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.problem(), "键 Q 用在了两个位置，每个位置要用不同的键");
    dialog.field(11)->setKey(0);
    dialog.accept();
    EXPECT_EQ(dialog.problem(), "每个位置都需要一个键");
    dialog.field(11)->setKey('1');
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.keys(), "QWERASDFZXC1");
}

TEST(ClashListDialogTest, ADoubleClickChoosesItsRow) {
    ClashListDialog dialog;
    dialog.addRow("A", QPixmap(), "a [热键 Q]", QPixmap(), "b [热键 Q]");
    dialog.addRow("B", QPixmap(), "c [热键 W]", QPixmap(), "d [热键 W]");
    dialog.setSummary("共 2 处热键冲突，涉及 2 张命令卡");
    EXPECT_EQ(dialog.chosenRow(), std::nullopt);
    QTreeWidget* list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(2), "d [热键 W]");
    emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(dialog.chosenRow(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace keycard
