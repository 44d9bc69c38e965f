// The edit menu's undo and redo over every kind of change of the table, and the saved state they lead back to.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/ui_language.h"
#include "app/main_window.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "keyfile/hotkey_table.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {


constexpr int kArchmage = 44;
const char kGameKeys[] = "[AHbz]\r\nHotkey=V\r\n";
const QString kGridQuestion = QStringLiteral("网格热键将改变 ");

struct Window : testing::GameWindow {
    Window() : GameWindow(kGameKeys) {}

    QAction* undo() const { return find<QAction>("actUndo"); }
    QAction* redo() const { return find<QAction>("actRedo"); }
    bool unsaved() const { return find<QPushButton>("btSave")->isEnabled(); }
    // The Archmage's Blizzard in the column.
    void showBlizzard() {
        ASSERT_TRUE(tree()->selectNode(kArchmage));
        form->PanelClick(form->findChild<IconElement*>(QStringLiteral("CardSlot8")));
    }
    HotkeyField* keyField() const { return find<HotkeyField>("etHotKey"); }
    void grid(const char* layout = "qwerty", const QString& question = kGridQuestion) {
        dialogs.expectGridQuestion(question, Answer::Yes);
        form->GridPresetClick(QString::fromUtf8(layout));
    }
    // Blizzard's key as the key file holds it.
    std::string savedKey() const {
        return LoadHotkeyTable(keyFilePath())[static_cast<std::size_t>(*FindCommandBySection("AHbz"))].value(Field::Hotkey);
    }
    // Closing asks nothing when the table is as saved.
    bool closesWithoutAQuestion() {
        bool canClose = false;
        form->FormCloseQuery(canClose);
        return canClose;
    }
};

TEST(UndoTest, NothingToUndoAtFirstAndTheShortcuts) {
    Window window;
    EXPECT_FALSE(window.undo()->isEnabled());
    EXPECT_FALSE(window.redo()->isEnabled());
    EXPECT_EQ(window.undo()->text(), "撤销(&U)");
    EXPECT_EQ(window.undo()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(window.redo()->shortcuts(),
              QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
}

// A key typed into the column is a step of its own, undone even before the column was left; undoing back to the
// saved state leaves nothing to save and nothing to ask at closing.
TEST(UndoTest, AButtonsEditIsUndoneAndRedoneWithTheColumn) {
    Window window;
    window.showBlizzard();
    EXPECT_EQ(window.keyField()->key(), 'V');
    window.keyField()->setKey('X');
    window.trigger("actUndo");  // commits the key, then takes it back
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "V");
    EXPECT_EQ(window.keyField()->key(), 'V');
    EXPECT_FALSE(window.unsaved());
    EXPECT_TRUE(window.closesWithoutAQuestion());
    EXPECT_EQ(window.redo()->text(), "重做 修改 暴风雪(&R)");

    window.trigger("actRedo");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "X");
    EXPECT_EQ(window.keyField()->key(), 'X');
    EXPECT_TRUE(window.unsaved());
    EXPECT_EQ(window.undo()->text(), "撤销 修改 暴风雪(&U)");
    EXPECT_FALSE(window.redo()->isEnabled());

    // Opening the menu makes a key still in the column the step it offers.
    window.keyField()->setKey('Y');
    emit window.find<QMenu>("menuEdit")->aboutToShow();
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "Y");
    window.trigger("actUndo");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "X");
}

TEST(UndoTest, AResetOfTheButtonIsUndone) {
    Window window;
    window.showBlizzard();
    window.form->btToDefClick();
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "B");
    EXPECT_EQ(window.undo()->text(), "撤销 重置 暴风雪(&U)");
    window.trigger("actUndo");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "V");
    EXPECT_EQ(window.keyField()->key(), 'V');
    EXPECT_FALSE(window.unsaved());
}

// A grid and an import change hundreds of buttons; each is one step.
TEST(UndoTest, AGridAndAnImportAreOneStepEach) {
    Window window;
    const HotkeyTable loaded = *window.form->hotkeyTable();
    window.showBlizzard();
    window.grid();
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "Z");
    EXPECT_EQ(window.undo()->text(), "撤销 网格热键(&U)");

    const std::string other = window.dir.Write("other.txt", "[AHbz]\r\nHotkey=N\r\n");
    window.dialogs.expectOpenKeyFile(QString::fromStdString(other));
    window.dialogs.expectMessage(QStringLiteral("已从 "), Buttons::Ok, Answer::Ok, true);
    window.trigger("actImport");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "N");
    EXPECT_EQ(window.undo()->text(), "撤销 导入(&U)");

    window.trigger("actUndo");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "Z");
    EXPECT_EQ(window.keyField()->key(), 'Z');
    window.trigger("actUndo");
    EXPECT_EQ(window.undo()->text(), "撤销(&U)");
    EXPECT_FALSE(window.unsaved());
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ((*window.form->hotkeyTable())[i].values, loaded[i].values);

    window.trigger("actRedo");
    window.trigger("actRedo");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "N");
    EXPECT_TRUE(window.unsaved());
}

// Undoing past a save makes the table differ from the file again: the next save writes the older values back.
TEST(UndoTest, UndoingPastASaveIsSavedBack) {
    Window window;
    window.grid();
    window.trigger("actSave");
    EXPECT_FALSE(window.unsaved());
    EXPECT_EQ(window.savedKey(), "Z");

    window.trigger("actUndo");
    EXPECT_TRUE(window.unsaved());
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "V");
    window.trigger("actSave");
    EXPECT_EQ(window.savedKey(), "V");
    window.trigger("actRedo");
    EXPECT_TRUE(window.unsaved());
}

// Opening a file, restoring the backup and deleting all custom keys replace the table: the history starts anew.
TEST(UndoTest, TheHistoryStartsAnewWithAnotherTable) {
    Window window;
    const std::string other = window.dir.Write("other.txt", "[AHbz]\r\nHotkey=N\r\n");
    window.grid();
    window.dialogs.expectMessage(QStringLiteral("还有未保存的自定义热键修改内容，要保存么？"), Buttons::YesNoCancel, Answer::No);
    window.dialogs.expectOpenKeyFile(QString::fromStdString(other));
    window.trigger("actOpen");
    EXPECT_FALSE(window.undo()->isEnabled());

    window.grid();
    window.trigger("actSave");  // keeps other.txt.bak and the file before as a version
    window.grid("azerty");
    window.dialogs.expectRestorePoint(1);  // the backup, after the one version
    window.trigger("actRestoreBackup");
    EXPECT_FALSE(window.undo()->isEnabled());
    EXPECT_FALSE(window.unsaved());

    window.grid();
    window.dialogs.expectMessage(QStringLiteral("此操作将会删除以前所有的自定义热键内容，确定么？"), Buttons::YesNo, Answer::Yes,
                                 true);
    window.form->btDeleteAllClick();
    EXPECT_FALSE(window.undo()->isEnabled());
    EXPECT_FALSE(window.redo()->isEnabled());
    EXPECT_FALSE(window.unsaved());
}

TEST(UndoTest, TheItemsNameTheStepInEnglish) {
    UseLanguage(Language::English);
    {
        Window window;
        window.grid("qwerty", QStringLiteral("The grid changes "));
        EXPECT_EQ(window.undo()->text(), "&Undo Grid Hotkeys");
        window.trigger("actUndo");
        EXPECT_EQ(window.redo()->text(), "&Redo Grid Hotkeys");
    }
    UseLanguage(Language::Chinese);
}

}  // namespace
}  // namespace keycard
