// The window and the key file on disk: earlier versions, the lock, where a file without a game folder goes, and
// the table kept in step with the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/tip_field.h"
#include "editor/widgets/unit_tree_view.h"
#include "keyfile/file_lock.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/version_history.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Tree node whose card holds Blizzard in slot 8, as showBlizzard picks it.
constexpr int kArchmage = 44;
constexpr int kBlizzardSlot = 8;
// The game's file: a comment, Move on Q, and a section no command uses, which saves and restores
// must keep.
const char kGameKeys[] = "; the game's keys\r\n[CmdMove]\r\nHotkey=Q\r\n\r\n[GameOnly]\r\nfoo=bar\r\n";

// A window over the game's key file with a data folder of its own, so that the versions it lists are the test's.
struct Window : testing::GameWindow {
    // Defaults to the game's key file; tests that need other content pass their own.
    explicit Window(std::string_view keys = kGameKeys) : GameWindow(keys) {}

    // The save button is enabled only while there are unsaved edits, so its state serves as the
    // window's dirty flag.
    bool unsaved() const { return find<QPushButton>("btSave")->isEnabled(); }
    // Shows the Archmage's card and Blizzard in the column.
    void showBlizzard() {
        form->show();
        ASSERT_TRUE(tree()->selectNode(kArchmage));
        // Card elements are named CardSlot followed by their slot number.
        auto* blizzard = form->findChild<IconElement*>(QStringLiteral("CardSlot%1").arg(kBlizzardSlot));
        ASSERT_NE(blizzard, nullptr);
        form->PanelClick(blizzard);
        ASSERT_TRUE(columnShown());
    }
    // The hotkey field stands for the whole column: it is visible to the form only while a command
    // is picked.
    bool columnShown() const { return find<HotkeyField>("etHotKey")->isVisibleTo(form.get()); }
    // True while any card picture is visible, that is, while a unit's card is shown.
    bool cardShown() const {
        for (IconElement* element : form->findChildren<IconElement*>()) {
            if (element->isVisibleTo(form.get())) return true;
        }
        return false;
    }
    void edit(const char* layout = "qwerty") {
        // The grid question is scripted before the preset click that raises it, and answered yes
        // so the keys change.
        dialogs.expectGridQuestion(QStringLiteral("网格热键将改变 "), Answer::Yes);
        form->GridPresetClick(QString::fromUtf8(layout));
    }
};

// The values of every command, which is what a table shows.
std::vector<std::vector<std::string>> Values(const HotkeyTable& table) {
    std::vector<std::vector<std::string>> values;
    for (const CommandRecord& record : table) values.emplace_back(record.values.begin(), record.values.end());
    return values;
}

class KeyFileWindowTest : public ::testing::Test {
protected:
    // Set in the constructor so that every window made in a test keeps its versions in this test's
    // own data folder.
    KeyFileWindowTest() { ::setenv("XDG_DATA_HOME", data.path().c_str(), 1); }
    TempDir data;
};

TEST_F(KeyFileWindowTest, RestoreListsTheVersionsAndTheBackupAndPutsTheChosenOneBack) {
    Window window;
    // A fresh file has no version or backup yet, so restoring is unavailable.
    EXPECT_FALSE(window.find<QAction>("actRestoreBackup")->isEnabled());
    window.edit();
    // The first save leaves the game's file as the backup and as a version; the second leaves the
    // qwerty file as the newer version, so the list reads 1, 2, then the backup.
    window.form->btSaveClick();
    const std::string qwerty = ReadFile(window.keyFilePath());
    window.edit("azerty");
    window.form->btSaveClick();
    const std::string azerty = ReadFile(window.keyFilePath());
    EXPECT_TRUE(window.find<QAction>("actRestoreBackup")->isEnabled());

    // Cancelled: nothing changes.
    window.dialogs.expectRestorePoint(std::nullopt);
    window.trigger("actRestoreBackup");
    EXPECT_EQ(ReadFile(window.keyFilePath()), azerty);
    const std::vector<RestoreRow>& rows = window.dialogs.restoreRows();
    // The two versions come first and the backup last.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].version, QStringLiteral("1"));
    EXPECT_EQ(rows[1].version, QStringLiteral("2"));
    EXPECT_EQ(rows[2].version, QStringLiteral("备份（.bak）"));
    EXPECT_EQ(rows[1].size, QStringLiteral("%1 字节").arg(std::string(kGameKeys).size()));
    EXPECT_EQ(rows[1].differing, rows[2].differing);  // both are the game's file
    // Version 1, the qwerty file, differs from the current azerty file.
    EXPECT_NE(rows[0].differing, QStringLiteral("0"));
    EXPECT_TRUE(window.dialogs.restoreText().contains(QString::fromStdString(window.keyFilePath())));

    // The first version is the file before the second save; the file as it was becomes a version itself.
    window.showBlizzard();
    // Index 0 picks the first row, version 1, while Blizzard is picked, to show that a restore
    // clears the picked command.
    window.dialogs.expectRestorePoint(0);
    window.trigger("actRestoreBackup");
    EXPECT_EQ(ReadFile(window.keyFilePath()), qwerty);
    // The azerty file replaced by the restore is now the newest version.
    EXPECT_EQ(ReadFile(ListVersions(window.keyFilePath()).front().path), azerty);
    // After a restore the table is reloaded from disk, nothing is unsaved, and the column and the
    // card are cleared.
    EXPECT_EQ(Values(*window.form->hotkeyTable()), Values(LoadHotkeyTable(window.keyFilePath())));
    EXPECT_FALSE(window.unsaved());
    EXPECT_FALSE(window.columnShown());
    EXPECT_FALSE(window.cardShown());

    window.dialogs.expectRestorePoint(3);  // the backup, after the three versions
    window.trigger("actRestoreBackup");
    EXPECT_EQ(ReadFile(window.keyFilePath()), kGameKeys);
}

TEST_F(KeyFileWindowTest, ClearingAllNamesTheFileAndItsVersionBringsItBack) {
    Window window;
    window.showBlizzard();
    window.dialogs.expectMessage(QStringLiteral("此操作将会删除以前所有的自定义热键内容，确定么？\n\n将删除热键文件 %1；")
                                     .arg(QString::fromStdString(window.keyFilePath())),
                                 Buttons::YesNo, Answer::Yes, true);
    window.form->btDeleteAllClick();
    // The deleted file is kept as a version, so the first restore point brings the game's file
    // back whole.
    EXPECT_FALSE(std::filesystem::exists(window.keyFilePath()));
    EXPECT_FALSE(window.columnShown());
    EXPECT_FALSE(window.cardShown());
    window.dialogs.expectRestorePoint(0);
    window.trigger("actRestoreBackup");
    EXPECT_EQ(ReadFile(window.keyFilePath()), kGameKeys);  // with the section keycard never shows
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "Q");
}

TEST_F(KeyFileWindowTest, OpeningAnotherFileEmptiesTheColumn) {
    Window window;
    window.showBlizzard();
    const std::string other = window.dir.Write("other.txt", "[AHbz]\r\nHotkey=K\r\n");
    window.dialogs.expectOpenKeyFile(QString::fromStdString(other));
    window.trigger("actOpen");
    // Opening another file forgets the picked command and the card.
    EXPECT_FALSE(window.columnShown());
    EXPECT_FALSE(window.cardShown());
    EXPECT_EQ(window.find<QLabel>("keyFileStatus")->toolTip(), QString::fromStdString(other));
    // The title shows the opened file's name with its encoding.
    EXPECT_EQ(window.form->windowTitle(), QStringLiteral("other.txt (GBK) - ") + MainWindowTitle());
}

TEST_F(KeyFileWindowTest, ASaveOverAnotherProgramsChangesReloadsTheTableAndTheCard) {
    // Blizzard starts on B, so the typed N is an unsaved edit when the file changes on disk.
    Window window("[AHbz]\r\nHotkey=B\r\n");
    window.showBlizzard();
    QTest::keyClick(window.find<HotkeyField>("etHotKey"), Qt::Key_N);
    // Meanwhile another program gave Move a key.
    WriteFile(window.keyFilePath(), "[AHbz]\r\nHotkey=B\r\n[CmdMove]\r\nHotkey=A\r\n");
    // The save notices the change on disk and asks; answering yes keeps both, the other program's
    // Move and our Blizzard, in the file and in the table.
    window.dialogs.expectMessage(QStringLiteral("文件已被其他程序修改："), Buttons::YesNo, Answer::Yes, true);
    window.form->btSaveClick();
    EXPECT_FALSE(window.unsaved());
    // The table holds what the file holds now, the other program's change with ours.
    EXPECT_EQ(Values(*window.form->hotkeyTable()), Values(LoadHotkeyTable(window.keyFilePath())));
    EXPECT_EQ(window.record("CmdMove").value(Field::Hotkey), "A");
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "N");
    // Unlike a restore or an open, this save keeps the column on Blizzard, now showing the new
    // key.
    EXPECT_TRUE(window.columnShown());
    EXPECT_EQ(window.find<HotkeyField>("etHotKey")->text(), QStringLiteral("N"));
}

TEST_F(KeyFileWindowTest, ATypedKeyTakesEffectAtOnce) {
    Window window;
    window.showBlizzard();
    auto* field = window.find<HotkeyField>("etHotKey");
    auto* tip = window.find<TipEdit>("etTip");
    // The tip is captured before typing, so the test can see it rewritten with the new letter.
    const TipContent before = tip->content();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_TRUE(window.unsaved());
    EXPECT_EQ(window.record("AHbz").value(Field::Hotkey), "X");  // where the checks read it
    EXPECT_NE(tip->content().text, before.text);
    EXPECT_NE(tip->content().text.find('X'), std::string::npos) << tip->content().text;
}

TEST_F(KeyFileWindowTest, AFileThatCannotBeReadIsReportedAtOnceAndNeverSavedOver) {
    TempDir dir;
    // The length of 23 keeps the NUL and 0x01 bytes after the text, which make the file unreadable
    // as a key file.
    const std::string keyFile = dir.Write("customkeys.txt", std::string("[CmdMove]\r\nHotkey=Q\r\n\0\x01", 23));
    // The registry text sets InstallPathX to this folder, so the window opens the unreadable file
    // at start.
    WriteFile(dir.File("user.reg"), HiveText("\"InstallPathX\"=\"" + dir.path().string() + "\"\n", ""));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("无法读取热键文件：%1\nnot a text file\n").arg(QString::fromStdString(keyFile)),
                          Buttons::Ok, Answer::Ok, true);
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    // The read error is reported while the window is being built, before any click.
    dialogs.verifyAllUsed();
    auto* save = form.findChild<QPushButton*>(QStringLiteral("btSave"));
    // Enabled by hand, since no edit is made; the save must still refuse, repeating the error from
    // opening.
    save->setEnabled(true);
    dialogs.expectMessage(QStringLiteral("保存失败：%1\n打开时无法读取它（not a text file）").arg(QString::fromStdString(keyFile)),
                          Buttons::Ok, Answer::Ok, true);
    save->click();
    EXPECT_EQ(ReadFile(keyFile), std::string("[CmdMove]\r\nHotkey=Q\r\n\0\x01", 23));
    // Still enabled after the refusal, since nothing was written.
    EXPECT_TRUE(save->isEnabled());

    // Saved elsewhere, the edits go without the bytes of what is no key file.
    dialogs.expectSaveKeyFile(QString::fromStdString(dir.File("mine.txt")));
    form.SaveAsClick();
    // The new file is empty: nothing was edited, and none of the unreadable bytes are carried
    // over.
    EXPECT_EQ(ReadFile(dir.File("mine.txt")), "");
    EXPECT_EQ(form.keyFilePath(), dir.File("mine.txt"));
    // The window now points at the new file and has nothing unsaved.
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(KeyFileWindowTest, WithoutAGameFolderTheKeyFileIsKeycardsOwnAndAFolderCanBePicked) {
    TempDir dir;
    ::setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    // An empty hive holds no install path, so the window reports that no game folder was found and
    // asks for one.
    WriteFile(dir.File("user.reg"), HiveText("", ""));
    const QString noGame = QStringLiteral("程序未搜索到冰封王座目录，请手工指定");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(noGame, Buttons::Ok, Answer::Ok);
        // Declining the choice leaves the key file under keycard's config folder, named
        // CustomKeys.txt.
        dialogs.expectGameFolder(std::nullopt);
        TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
        const std::string own = dir.File("config/keycard/CustomKeys.txt");
        EXPECT_EQ(form.keyFilePath(), own);
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("keyFileStatus"))->toolTip(), QString::fromStdString(own));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("CustomKeys.txt (GBK) - ") + MainWindowTitle());
        dialogs.expectGridQuestion(QStringLiteral("网格热键将改变 "), Answer::Yes);
        form.GridPresetClick(QStringLiteral("qwerty"));
        form.btSaveClick();
        // Saving writes that file at the fallback path.
        EXPECT_TRUE(std::filesystem::is_regular_file(own));
    }
    // A game folder without a key file yet, picked itself.
    std::filesystem::create_directory(dir.File("Warcraft III"));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(noGame, Buttons::Ok, Answer::Ok);
    dialogs.expectGameFolder(QString::fromStdString(dir.File("Warcraft III")));
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    EXPECT_EQ(form.keyFilePath(), dir.File("Warcraft III/customkeys.txt"));
}

TEST_F(KeyFileWindowTest, ASaveWhileAnotherWriterHoldsTheLockNamesIt) {
    Window window;
    std::string problem;
    // Held by this process, so the message must name this program, as /proc/self/comm gives it,
    // and this process's id.
    const std::optional<FileLock> held = FileLock::Take(window.keyFilePath(), problem);
    ASSERT_TRUE(held) << problem;
    window.edit();
    std::string program = ReadFile("/proc/self/comm");
    // comm ends in a newline, which is cut off here.
    program = program.substr(0, program.find('\n'));
    window.dialogs.expectMessage(QStringLiteral("保存失败：%1\n%2（进程 %3）正在保存这个文件")
                                     .arg(QString::fromStdString(window.keyFilePath()), QString::fromStdString(program))
                                     .arg(::getpid()),
                                 Buttons::Ok, Answer::Ok, true);
    window.form->btSaveClick();  // after waiting for it
    // The failed save keeps the edit unsaved and the file as the game left it.
    EXPECT_TRUE(window.unsaved());
    EXPECT_EQ(ReadFile(window.keyFilePath()), kGameKeys);
}

}  // namespace
}  // namespace keycard
