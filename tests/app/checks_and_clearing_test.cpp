/*
 * Tests the conflict check and the delete-all action of the main window. The manual check shows
 * one message per clash on the shown card; the automatic check asks before the tree leaves a
 * clashing card and can keep it there. Delete-all asks first, then removes the key file, keeps its
 * old bytes in a .bak and rebuilds the command table and tree from the defaults. Each test
 * scripts, in order, the dialogs it expects and the answer each one returns.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "editor/widgets/icon_element.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Node numbers passed to selectNode; the gold mine's card holds the two clashes these tests
// expect.
constexpr int kTownHall = 13;
constexpr int kEntangledGoldMine = 87;
// Dialog texts are matched in full, so these must keep the window's exact wording.
const QString kDeleteQuestion = QStringLiteral("此操作将会删除以前所有的自定义热键内容，确定么？");
const QString kUnloadAllAgainstLoad = QStringLiteral("缠绕金矿的放出全部的热键和载入的反置热键使用了相同的定义");
const QString kUnloadAgainstLoad = QStringLiteral("缠绕金矿的放出的热键和载入的热键使用了相同的定义");

struct Window : testing::GameWindow {
    using GameWindow::GameWindow;

    QPushButton* button(const char* name) const { return form->findChild<QPushButton*>(QString::fromUtf8(name)); }
    QCheckBox* chkAuto() const { return form->findChild<QCheckBox*>(QStringLiteral("chkAuto")); }
    // The gold mine is in no card's tree links, so only the by-name order lists it.
    void showGoldMine() {
        // The by-name order is chosen first because selectNode can reach only a node the tree
        // lists.
        form->findChild<QRadioButton*>(QStringLiteral("radAlpha"))->click();
        ASSERT_TRUE(tree()->selectNode(kEntangledGoldMine));
    }
};

TEST(ConflictCheckTest, TheManualCheckReportsEveryClashOfTheShownCardThenNothingMore) {
    Window window;
    window.showGoldMine();
    // The two clashes are reported in this order, each in its own message box.
    window.dialogs.expectMessage(kUnloadAllAgainstLoad, Buttons::Ok, Answer::Ok);
    window.dialogs.expectMessage(kUnloadAgainstLoad, Buttons::Ok, Answer::Ok);
    window.form->btCheckClick();
    EXPECT_EQ(window.dialogs.captions(), QStringList({"冲突检验", "冲突检验"}));
}

TEST(ConflictCheckTest, ACleanCardPassesAndNoCardAsksNothing) {
    Window window;
    // With no card shown the check asks nothing; no message is scripted here, and the captions
    // below count only the Town Hall's.
    window.form->btCheckClick();  // no card shown yet

    ASSERT_TRUE(window.tree()->selectNode(kTownHall));
    window.dialogs.expectMessage(QStringLiteral("检测通过"), Buttons::Ok, Answer::Ok);
    window.form->btCheckClick();
    EXPECT_EQ(window.dialogs.captions(), QStringList({"冲突检验"}));
}

TEST(ConflictCheckTest, TheAutomaticCheckAsksBeforeLeavingAndNoKeepsTheCard) {
    Window window;
    window.showGoldMine();
    // Clicking a slot shows the column whose controls include the automatic check box.
    window.form->PanelClick(window.find<IconElement>("CardSlot0"));  // the check box comes with the column
    window.chkAuto()->setChecked(true);
    // While the automatic check is on, the manual check button is disabled.
    EXPECT_FALSE(window.button("btCheck")->isEnabled());

    // Answering No to the first clash asks no more, the selection fails and the gold mine stays
    // shown.
    window.dialogs.expectMessage(kUnloadAllAgainstLoad + QStringLiteral("，会导致某些热键无效。"), Buttons::YesNo,
                                 Answer::No, true);
    EXPECT_FALSE(window.tree()->selectNode(kTownHall));
    EXPECT_EQ(window.currentNode(), kEntangledGoldMine);
    window.dialogs.verifyAllUsed();

    // Answering Yes to each clash lets the tree move on; the three captions count the No round and
    // both Yes messages.
    window.dialogs.expectMessage(kUnloadAllAgainstLoad, Buttons::YesNo, Answer::Yes, true);
    window.dialogs.expectMessage(kUnloadAgainstLoad, Buttons::YesNo, Answer::Yes, true);
    EXPECT_TRUE(window.tree()->selectNode(kTownHall));
    EXPECT_EQ(window.currentNode(), kTownHall);
    EXPECT_EQ(window.dialogs.captions(), QStringList({"确认修改", "确认修改", "确认修改"}));

    window.chkAuto()->setChecked(false);
    EXPECT_TRUE(window.button("btCheck")->isEnabled());
}

TEST(ConflictCheckTest, WithoutTheAutomaticCheckLeavingAClashingCardAsksNothing) {
    Window window;
    window.showGoldMine();
    EXPECT_TRUE(window.tree()->selectNode(kTownHall));
}

// A comment line and an unknown section make it visible whether the file is kept byte for byte.
const char kCustomFile[] =
    "; my keys\r\n[CmdMove]\r\nHotkey=Q\r\n\r\n[SomethingUnknown]\r\nfoo=bar\r\n";

TEST(DeleteAllTest, NoChangesNothing) {
    Window window(kCustomFile);
    ASSERT_TRUE(window.tree()->selectNode(kTownHall));
    // Save is enabled by hand so the tests can tell whether delete-all keeps or clears the unsaved
    // state.
    window.button("btSave")->setEnabled(true);

    window.dialogs.expectMessage(kDeleteQuestion, Buttons::YesNo, Answer::No, true);
    window.form->btDeleteAllClick();
    EXPECT_EQ(ReadFile(window.keyFilePath()), kCustomFile);
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "Q");
    EXPECT_EQ(window.currentNode(), kTownHall);
    EXPECT_TRUE(window.button("btSave")->isEnabled());
}

TEST(DeleteAllTest, YesDeletesTheWholeFileAndRebuildsTableAndTree) {
    Window window(kCustomFile);
    ASSERT_TRUE(window.tree()->selectNode(kTownHall));
    window.button("btSave")->setEnabled(true);

    window.dialogs.expectMessage(kDeleteQuestion, Buttons::YesNo, Answer::Yes, true);
    window.form->btDeleteAllClick();
    // Yes removes the file, leaves its bytes in a .bak beside it, restores Move's default key,
    // clears the tree selection and disables Save.
    EXPECT_FALSE(std::filesystem::exists(window.keyFilePath()));
    EXPECT_EQ(ReadFile(window.keyFilePath() + ".bak"), kCustomFile);  // the player's keys can come back
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "M");
    EXPECT_EQ(window.tree()->currentItem(), nullptr);
    EXPECT_FALSE(window.button("btSave")->isEnabled());
}

TEST(DeleteAllTest, WithNoFileThereIsNothingToDeleteAndNoComplaint) {
    Window window;
    window.dialogs.expectMessage(kDeleteQuestion, Buttons::YesNo, Answer::Yes, true);
    window.form->btDeleteAllClick();
    EXPECT_FALSE(std::filesystem::exists(window.keyFilePath()));
    // With no file the question is still asked, and the tree is rebuilt with its five top-level
    // items.
    EXPECT_EQ(window.tree()->topLevelItemCount(), 5);
}

TEST(DeleteAllTest, AFileThatCannotBeDeletedIsReportedAndStillShown) {
    Window window(kCustomFile);
    // The file is made readable by its owner only before delete-all runs; the error names the
    // path, and the file, Move's key and an error caption remain.
    std::filesystem::permissions(window.keyFilePath(), std::filesystem::perms::owner_read);

    window.dialogs.expectMessage(kDeleteQuestion, Buttons::YesNo, Answer::Yes, true);
    window.dialogs.expectMessage(QStringLiteral("删除失败：") + QString::fromStdString(window.keyFilePath()),
                                 Buttons::Ok, Answer::Ok, true);
    window.form->btDeleteAllClick();
    EXPECT_EQ(ReadFile(window.keyFilePath()), kCustomFile);
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "Q");
    EXPECT_EQ(window.dialogs.captions().back(), QStringLiteral("错误"));
}

}  // namespace
}  // namespace keycard
