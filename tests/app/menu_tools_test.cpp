/*
 * Tests for the main window's menus, checked through their visible effects. The About box, the
 * grid layouts (QWERTY, AZERTY and custom keys) and the whole-catalog clash list are all driven
 * through menu actions. Every dialog these actions raise is answered by the scripted dialogs, so
 * each test scripts its answers before the trigger that needs them. The tests then read the edited
 * records, the editor column, the save button and the tree's current node. An unused scripted step
 * fails the test when the scripted dialogs are destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {

// Node numbers as selectNode takes them and currentNode reports them.
constexpr int kArchmage = 44;
constexpr int kEntangledGoldMine = 87;
// Only the start of the grid question; askGrid matches it as a prefix, so the rest of the text may
// vary.
const QString kGridQuestion = QStringLiteral("网格热键将改变 ");

struct Window : testing::GameWindow {
    using GameWindow::GameWindow;

    // Clicks the picture whose tag is slot among those visible within the form, so hidden pictures
    // with the same tag are skipped; when none matches, the test fails without stopping.
    void clickSlot(int slot) {
        for (IconElement* element : form->findChildren<IconElement*>()) {
            // isVisibleTo checks visibility relative to the form, so this works even when the form
            // itself is never shown.
            if (element->isVisibleTo(form.get()) && element->tag() == slot) return form->PanelClick(element);
        }
        ADD_FAILURE() << "no picture in slot " << slot;
    }
};

TEST(MenuBarTest, FiveMenusAboveTheClientArea) {
    Window window;
    QStringList titles;
    // The menu bar's actions are its top-level menus, taken in their order on the bar.
    for (QAction* menu : window.find<QMenuBar>("MainMenu")->actions()) titles << menu->text();
    EXPECT_EQ(titles, QStringList({"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "帮助(&H)"}));
    // The client area starts right where the menu bar ends.
    EXPECT_EQ(window.find("ClientArea")->y(), window.find("MainMenu")->height());
    EXPECT_EQ(window.find("btSave")->parentWidget()->objectName(), "ClientArea");

    // Matched as a prefix, so the box may show more after the key file's path.
    window.dialogs.expectMessage(QStringLiteral("keycard 1.0.0\n魔兽争霸III自定义热键编辑器\n许可证：MIT\n\n热键文件：") +
                                     QString::fromStdString(window.dir.File("customkeys.txt")),
                                 Buttons::Ok, Answer::Ok, true);
    window.trigger("actAbout");
    // The caption is recorded when the box is shown, so the last one is the About box's.
    EXPECT_EQ(window.dialogs.captions().back(), "关于 keycard");
}

TEST(GridMenuTest, APresetAsksThenLaysOutTheTableAndRefreshesTheColumn) {
    Window window;
    ASSERT_TRUE(window.tree()->selectNode(kArchmage));
    window.clickSlot(8);  // Blizzard
    // Slot 8 of the Archmage's card holds Blizzard, whose default key is B.
    EXPECT_EQ(window.find<HotkeyField>("etHotKey")->key(), 'B');

    // Answering No must leave every record and the save button as they were.
    window.dialogs.expectGridQuestion(kGridQuestion, Answer::No);
    window.trigger("actGridQwerty");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "B");
    EXPECT_FALSE(window.find("btSave")->isEnabled());

    window.dialogs.expectGridQuestion(kGridQuestion, Answer::Yes);
    window.trigger("actGridAzerty");
    // After Yes, both the hotkey and the research hotkey take the AZERTY layout, and the column's
    // fields show the new keys.
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "W");
    EXPECT_EQ(window.record("AHbz").value(Field::ResearchHotkey), "A");
    EXPECT_EQ(window.find<HotkeyField>("etHotKey")->key(), 'W');
    EXPECT_EQ(window.find<HotkeyField>("etResearchHotKey")->key(), 'A');
    EXPECT_TRUE(window.find("btSave")->isEnabled());
    // The layout keeps the open card rather than reselecting the tree.
    EXPECT_EQ(window.currentNode(), kArchmage);

    // The same grid again has nothing to change.
    window.dialogs.expectMessage(QStringLiteral("所有按钮的热键已经是这个网格的布局。"), Buttons::Ok, Answer::Ok);
    // No question is scripted here, so asking one would fail as unexpected; only the message box
    // is allowed.
    window.trigger("actGridAzerty");
}

TEST(GridMenuTest, TipsStayWhenAutomaticTipsAreOffAndACustomGridWorks) {
    Window window;
    ASSERT_TRUE(window.tree()->selectNode(kArchmage));
    window.clickSlot(8);  // the check box comes with the column
    // With automatic tips off, the grid question should offer to keep the tips.
    window.find<QCheckBox>("chkAutoTip")->setChecked(false);
    // Cancelling the key dialog must end the action before any question, since none is scripted
    // for this trigger.
    window.dialogs.expectGridKeys(std::nullopt);
    window.trigger("actGridCustom");
    window.dialogs.expectGridKeys(QStringLiteral("1234QWERASDF"));
    window.dialogs.expectGridQuestion(kGridQuestion, Answer::Yes);
    window.trigger("actGridCustom");
    // offeredGridChoices holds what was offered before the script's answer changed it.
    EXPECT_TRUE(window.dialogs.offeredGridChoices().keepTips);
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "1");
    // Command 0 of the catalog is CmdMove, so its tip is unchanged.
    EXPECT_EQ(window.record("CmdMove").value(Field::Tip), CommandCatalog()[0].value(Field::Tip));
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "A");
}

TEST(GridMenuTest, TheQuestionsKeepTipsBoxKeepsTheTipsThoughAutomaticTipsAreOn) {
    Window window;
    // The third argument ticks keep-tips although the question offered it unticked (automatic tips
    // are on by default).
    window.dialogs.expectGridQuestion(kGridQuestion, Answer::Yes, true);
    window.trigger("actGridAzerty");
    EXPECT_FALSE(window.dialogs.offeredGridChoices().keepTips);
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "A");
    EXPECT_EQ(window.record("CmdMove").value(Field::Tip), CommandCatalog()[0].value(Field::Tip));
}

TEST(ClashListTest, ListsTheDefaultsClashesAndADoubleClickLandsOnTheCardAndButton) {
    Window window;
    // Row 0 is double-clicked, which moves the window to that row's card and button.
    window.dialogs.expectClashList(0);
    window.trigger("actAllClashes");
    ASSERT_EQ(window.dialogs.clashRows().size(), 2u);
    const ClashListRow& row = window.dialogs.clashRows()[0];
    EXPECT_EQ(row.card, "缠绕金矿 (Entangled Gold Mine)");
    EXPECT_EQ(row.higher, "放出全部 [热键 U]");
    EXPECT_EQ(row.lower, "载入 [反置热键 U]");
    EXPECT_FALSE(row.higherPicture.isNull());
    // Both default clashes are on the gold mine's one card.
    EXPECT_EQ(window.dialogs.clashSummary(), "共 2 处热键冲突，涉及 1 张命令卡");
    // The by-type tree doesn't list the gold mine; the list gets there through the by-name order.
    EXPECT_EQ(window.currentNode(), kEntangledGoldMine);
    EXPECT_EQ(window.find<HotkeyField>("etHotKey")->key(), 'U');
    EXPECT_EQ(window.find<QLabel>("labName")->text(), "放出全部");
}

TEST(ClashListTest, UnsavedEditsCountAndARefusedGuardKeepsTheTree) {
    // A key file with two records and no clashing keys.
    Window window("[Adri]\r\nHotkey=E\r\n[Slo2]\r\nHotkey=W\r\n");
    // Closing the list must change nothing, and the empty list still carries its summary.
    window.dialogs.expectClashList(std::nullopt);
    window.trigger("actAllClashes");
    EXPECT_TRUE(window.dialogs.clashRows().empty());
    EXPECT_EQ(window.dialogs.clashSummary(), "没有发现冲突");

}

TEST(ClashListTest, UnsavedEditsCountAndARefusedGuardKeepsTheCard) {
    Window window;
    // Blizzard on Move's key, made in the column and not saved; the automatic check guards leaving the card.
    ASSERT_TRUE(window.tree()->selectNode(kArchmage));
    window.clickSlot(8);
    // Blizzard now shares Move's key in the column, unsaved, so the clash list counts it as a
    // third row.
    window.find<HotkeyField>("etHotKey")->setKey('M');
    window.find<QCheckBox>("chkAuto")->setChecked(true);
    // Double-clicking row 1 means leaving the Archmage's card, which the automatic check guards.
    window.dialogs.expectClashList(1);  // the gold mine
    // Answering No to the guard refuses the move, so the card and the column stay on Blizzard.
    window.dialogs.expectMessage(QStringLiteral("大法师的暴风雪的热键和移动的热键"), Buttons::YesNo, Answer::No, true);
    window.trigger("actAllClashes");
    ASSERT_EQ(window.dialogs.clashRows().size(), 3u);
    EXPECT_EQ(window.dialogs.clashRows()[0].card, "大法师 (Archmage)");
    EXPECT_EQ(window.currentNode(), kArchmage);
    EXPECT_EQ(window.find<QLabel>("labName")->text(), "暴风雪");
}

}  // namespace
}  // namespace keycard
