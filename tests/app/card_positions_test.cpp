// The card as the game draws it with the file's positions, and buttons moved on it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "app/card_marks.h"
#include "app/command_card_view.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"
#include "keyfile/test_files.h"
#include "support/catalog_fixtures.h"

namespace keycard {
namespace {

using testing::CommandNumber;
using testing::kArchmage;
using testing::kBarracks;
using testing::kFootman;
using testing::kPeasant;
using testing::RealFile;

// Gives the shared game window the views these tests read: the card, a slot by number, the command
// in a slot, the name label, the unsaved state, and a save that returns the written file.
struct Window : testing::GameWindow {
    using GameWindow::GameWindow;

    CommandCardView& card() const { return *form->findChild<CommandCardView*>(); }
    IconElement* slot(int s) const { return find<IconElement>(QStringLiteral("CardSlot%1").arg(s).toUtf8().constData()); }
    // Reads the card's slot table directly; an empty slot reads as -1, as slot 7 of the learn card
    // shows.
    int shownAt(int s) const { return card().slotCommand[s]; }
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed selection ends this
    // call and the test goes on.
    void open(int node) const { ASSERT_TRUE(tree()->selectNode(node)); }
    QString selected() const { return find<QLabel>("labName")->text(); }
    // Save is enabled while edits are unsaved and disabled after a save or an undo back to the
    // saved state, as the tests below show.
    bool unsaved() const { return find<QPushButton>("btSave")->isEnabled(); }
    // Clicks Save and reads the key file back, so expectations compare the exact bytes written.
    std::string save() const {
        form->btSaveClick();
        return testing::ReadFile(keyFilePath());
    }
};

TEST(CardPositionsTest, CardsShowTheFilesPositionsForUnitsWorkersHeroesAndBuildings) {
    for (const char* name : {"qweasy-grid.txt", "spark-ne.txt"}) {
        SCOPED_TRACE(name);
        Window window(testing::ReadFile(RealFile(name)));
        window.open(kFootman);
        // The slot the layout gives Move must equal the button position in Move's record, so the
        // card is placed from the loaded file.
        EXPECT_EQ(window.card().layout().SlotOf(CommandNumber("CmdMove")),
                  window.record("CmdMove").position(Position::Button));
        EXPECT_EQ(window.shownAt(0), CommandNumber("Adef"));  // both files put Defend top left
        window.open(kPeasant);
        EXPECT_EQ(window.shownAt(0), CommandNumber("CmdBuildHuman"));  // placed from [AHbu]
        window.open(kBarracks);
        EXPECT_EQ(window.shownAt(8), CommandNumber("Adef"));  // the Barracks' own button stays
        EXPECT_EQ(window.shownAt(0), CommandNumber("hfoo"));
    }
}

TEST(CardPositionsTest, HeroAbilitiesOpensTheLearnCardAndAnEmptySlotGoesBack) {
    Window window(testing::ReadFile(std::string(KEYCARD_FIXTURES) + "/real/qweasy-grid.txt"));
    window.open(kArchmage);
    EXPECT_EQ(window.shownAt(0), CommandNumber("AHwe"));
    EXPECT_EQ(window.slot(7)->hint(), "选择技能--双击进入");
    // Double-clicking slot 7 switches to the learn card, where slot 7 is empty and Blizzard sits
    // where Researchbuttonpos puts it.
    window.form->ImageDblClick(window.slot(7));
    EXPECT_TRUE(window.card().card().learn);
    EXPECT_EQ(window.shownAt(1), CommandNumber("AHbz"));  // Researchbuttonpos=1,0
    EXPECT_EQ(window.shownAt(7), -1);
    // Clicking the ability on the learn card fills the research hot key field, and its corner mark
    // shows that key.
    window.form->PanelClick(window.slot(1));
    EXPECT_EQ(window.find<HotkeyField>("etResearchHotKey")->key(), 'W');
    EXPECT_EQ(window.form->findChild<CardMarks*>()->KeyLabel(1), "W");  // the key that learns it
    // Double-clicking the empty slot 7 leaves the learn card; Blizzard stays in slot 1 because its
    // Buttonpos here is the same position.
    window.form->CardEmptyDblClick(7);
    EXPECT_FALSE(window.card().card().learn);
    EXPECT_EQ(window.shownAt(1), CommandNumber("AHbz"));  // Buttonpos=1,0 too
}

TEST(CardPositionsTest, ADropMovesOrSwapsAndTheSaveWritesOnlyThePositionsThatDiffer) {
    Window window("[Other]\r\nx=1\r\n");
    window.open(kFootman);
    // Move goes from slot 0 to the empty slot 9, which also selects it and marks the card unsaved.
    window.form->CardDrop(0, 9);  // Move to an empty slot
    EXPECT_EQ(window.shownAt(9), CommandNumber("CmdMove"));
    EXPECT_EQ(window.selected(), "移动");
    EXPECT_TRUE(window.unsaved());
    // The tooltip is shown through the event loop, so events are processed before its text is
    // read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("张命令卡")));
    window.form->CardDrop(1, 2);  // Stop and Hold Position swap
    EXPECT_EQ(window.shownAt(1), CommandNumber("CmdHoldPos"));
    // Positions are written column first: slot 9 on this four-wide card is 2*4+1, column 1 of row
    // 2, hence Buttonpos=1,2. Unmoved buttons get no line, and the unrelated section stays first
    // and untouched.
    EXPECT_EQ(window.save(), "[Other]\r\nx=1\r\n[CmdMove]\r\nButtonpos=1,2\r\n[CmdHoldPos]\r\nButtonpos=1,0\r\n"
                             "[CmdStop]\r\nButtonpos=2,0\r\n");
    EXPECT_FALSE(window.unsaved());

    // Ctrl+arrow keys move the selected button, and its reset takes the line away.
    window.form->PanelClick(window.slot(9));
    // Moving left from slot 9 swaps with whatever holds slot 8, here Defend.
    window.trigger("actMoveLeft");
    EXPECT_EQ(window.shownAt(8), CommandNumber("CmdMove"));
    EXPECT_EQ(window.shownAt(9), CommandNumber("Adef"));  // swapped
    // Resetting returns Move to its default slot 0; the save below keeps its section header but
    // drops its Buttonpos line.
    window.trigger("actResetPosition");
    EXPECT_EQ(window.shownAt(0), CommandNumber("CmdMove"));
    // The scripted menu answers with its first item, for Hold Position the only one, the reset.
    window.dialogs.expectMenu(0);
    window.form->ImageContextMenu(window.slot(1), {});  // Hold Position: its only item resets it
    EXPECT_EQ(window.dialogs.menuItems(), QStringList({"恢复默认位置"}));
    // Stop keeps its moved position, and Defend, swapped into slot 9, gains Buttonpos=1,2.
    EXPECT_EQ(window.save(), "[Other]\r\nx=1\r\n[CmdMove]\r\n[CmdHoldPos]\r\n[CmdStop]\r\nButtonpos=2,0\r\n"
                             "[Adef]\r\nButtonpos=1,2\r\n");
}

// Undo puts Stop back in slot 1 with no stored position and clears the unsaved state; redo brings
// the swap and the unsaved state back.
TEST(CardPositionsTest, AMoveIsOneStepOfTheHistory) {
    Window window;
    window.open(kFootman);
    window.form->CardDrop(1, 2);  // Stop and Hold Position swap
    auto* undo = window.find<QAction>("actUndo");
    EXPECT_EQ(undo->text(), "撤销 移动按钮(&U)");
    undo->trigger();
    EXPECT_EQ(window.shownAt(1), CommandNumber("CmdStop"));
    // kNoPosition means the record holds no position of its own, so the default place applies.
    EXPECT_EQ(window.record("CmdStop").position(Position::Button), kNoPosition);
    EXPECT_FALSE(window.unsaved());
    window.trigger("actRedo");
    EXPECT_EQ(window.shownAt(1), CommandNumber("CmdHoldPos"));
    EXPECT_TRUE(window.unsaved());
}

TEST(CardPositionsTest, ASharedSlotShowsOneButtonMarkedAndItsMenuChoosesAnother) {
    // Move at column 0, row 2 lands in slot 8 with Defend, so one of them is drawn there and slot
    // 0 is hidden.
    Window window("[CmdMove]\r\nButtonpos=0,2\r\n");
    window.open(kFootman);
    // One button in slot 8 is not drawn.
    EXPECT_EQ(window.slot(8)->hiddenCount(), 1);
    EXPECT_EQ(window.slot(0)->isVisibleTo(window.form.get()), false);
    // The menu lists both buttons, an empty entry as a separator and the reset; choosing index 1
    // selects Defend and draws it in the slot.
    window.dialogs.expectMenu(1);
    window.form->ImageContextMenu(window.slot(8), {});
    EXPECT_EQ(window.dialogs.menuItems(), QStringList({"移动", "防御", "", "恢复默认位置"}));
    EXPECT_EQ(window.selected(), "防御");
    EXPECT_EQ(window.shownAt(8), CommandNumber("Adef"));

    // The card check names both buttons and the slot.
    window.dialogs.expectMessage(QStringLiteral("步兵的防御和移动位于同一位置（第 1 列第 3 行）"), Buttons::Ok, Answer::Ok);
    // The expected message counts columns and rows from one, so slot 8 is column 1, row 3.
    window.form->btCheckClick();
    // And the automatic check, before the card is left.
    window.find<QCheckBox>("chkAuto")->setChecked(true);
    window.dialogs.expectMessage(QStringLiteral("步兵的防御和移动位于同一位置（第 1 列第 3 行），游戏只会显示其中一个。\n是否继续？"),
                                 Buttons::YesNo, Answer::No);
    EXPECT_FALSE(window.tree()->selectNode(kArchmage));
}

TEST(CardPositionsTest, TheClashListJumpsToALearnCardsPositionClash) {
    // With these lines the clash list holds one row, the learn card's position clash; choosing it
    // opens the Archmage's learn card with the clashing ability selected.
    Window window("[Adri]\r\nHotkey=E\r\n[Slo2]\r\nHotkey=W\r\n[AHbz]\r\nResearchbuttonpos=1,0\r\n");
    window.dialogs.expectClashList(0);
    window.trigger("actAllClashes");
    ASSERT_EQ(window.dialogs.clashRows().size(), 1u);
    EXPECT_EQ(window.dialogs.clashRows()[0].card, "大法师的选择技能 (Archmage)");
    EXPECT_EQ(window.currentNode(), kArchmage);
    EXPECT_TRUE(window.card().card().learn);
    EXPECT_EQ(window.selected(), "水元素");
}

}  // namespace
}  // namespace keycard
