/*
 * Exercises four editor dialogs without running them: each test calls accept, clicks a button or
 * emits the signal a user action would, then checks result(), the chosen value and any problem
 * text. The grid-keys dialog validates its twelve fields, the clash and restore-point dialogs
 * report the row picked in their tree, and the game-folder dialog returns a path inside a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "editor/widgets/clash_list_dialog.h"
#include "editor/widgets/game_folder_dialog.h"
#include "editor/widgets/grid_keys_dialog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/restore_point_dialog.h"
#include "support/temp_dir.h"

namespace keycard {
namespace {

TEST(GridKeysDialogTest, TakesTwelveDifferentKeysOnly) {
    GridKeysDialog dialog;
    EXPECT_EQ(dialog.keys(), "QWERASDFZXCV");
    // Field 11 given Q duplicates field 0, so accept refuses, result stays unaccepted and the
    // problem names the repeated key.
    dialog.field(11)->setKey('Q');
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.problem(), "键 Q 用在了两个位置，每个位置要用不同的键");
    // Key 0 leaves a field empty, which draws a different problem; a digit in its place is then
    // accepted.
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
    // Emitting the tree's signal stands in for a real double click; chosenRow reports the row
    // index, and the dialog accepts at once.
    emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(dialog.chosenRow(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(GameFolderDialogTest, TakesAFolderAsItIsAndAFileNameOfNoFileYet) {
    testing::TempDir dir;
    // Writing a file under Warcraft III creates that folder inside the temporary directory.
    dir.Write("Warcraft III/Setup.exe", "");
    const QString start = QString::fromStdString(dir.path().string());
    {
        GameFolderDialog dialog(nullptr, start, QStringLiteral("CustomKeys.txt"));
        dialog.accept();  // the offered name, though no such file exists
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.chosen(), start + QStringLiteral("/CustomKeys.txt"));
    }
    GameFolderDialog dialog(nullptr, start, QStringLiteral("CustomKeys.txt"));
    // Selecting an existing folder returns that folder's path itself instead of opening it.
    dialog.selectFile(QStringLiteral("Warcraft III"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen(), start + QStringLiteral("/Warcraft III"));
}

TEST(RestorePointDialogTest, TheRestoreButtonOrADoubleClickChoosesTheCurrentRow) {
    RestorePointDialog dialog;
    dialog.setText(QStringLiteral("选择要恢复的版本"));
    dialog.addRow("1", "2026-12-13 10:00:00", "120 字节", "3");
    dialog.addRow("备份（.bak）", "2026-12-01 09:00:00", "80 字节", "17");
    QTreeWidget* list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(3), "17");
    list->setCurrentItem(list->topLevelItem(1));
    QPushButton* restore = nullptr;
    // The restore button is found by its caption 恢复; if several matched, the last would be used.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("恢复")) restore = button;
    }
    ASSERT_NE(restore, nullptr);
    // Clicking restore chooses the current item set above, row 1, not the first row.
    restore->click();
    EXPECT_EQ(dialog.chosenRow(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace keycard
