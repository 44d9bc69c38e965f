/*
 * Tests the main window's file actions (open, save, Ctrl+S, save as, import, backups and the
 * key-file option) by driving a TForm1 whose dialogs are scripted, over files in a temporary
 * directory. Each test builds a Window, which starts on the game's key file and writes a second
 * file beside it. The dialog answers a test needs are queued with expect* calls before the action
 * is triggered, in the order the window is expected to ask. Results are read back from the
 * window's key-file path, title, save-button state and table, and from the bytes on disk,
 * including .bak copies.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/key_file_import.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Tree node passed to selectNode; the card it brings up starts with the Move icon.
constexpr int kArchmage = 44;
// The question asked before unsaved edits are left; the tests answer it Cancel, Yes or No.
const QString kUnsavedQuestion = QStringLiteral("还有未保存的自定义热键修改内容，要保存么？");
// Only the opening of the grid prompt, trailing space included, is given to expectGridQuestion.
const QString kGridQuestion = QStringLiteral("网格热键将改变 ");
// The two files differ in CmdMove's hotkey (Q against W), and each has a section the other lacks.
// That lets a test tell which file was loaded, written or carried over. The CRLF line ends are
// what the saved bytes are compared against.
const char kGameKeys[] = "; the game's keys\r\n[CmdMove]\r\nHotkey=Q\r\n\r\n[GameOnly]\r\nfoo=bar\r\n";
const char kOtherKeys[] = "; downloaded\r\n[CmdMove]\r\nHotkey=W\r\n\r\n[OtherOnly]\r\nx=y\r\n";
// KEYCARD_FIXTURES is a build-time macro naming the fixture folder.
const std::string kFixture = std::string(KEYCARD_FIXTURES) + "/real/azerty-grid.txt";

// A window over the game's key file dir/customkeys.txt, with other.txt beside it.
struct Window : testing::GameWindow {
    // keyFileOption goes straight to GameWindow; with none, the window takes the game's file.
    explicit Window(std::optional<std::string> keyFileOption = std::nullopt)
        : GameWindow(kGameKeys, std::move(keyFileOption)) {
        // Written after the base has set up the game's file, so other.txt is never the one first
        // loaded.
        WriteFile(otherFile(), kOtherKeys);
    }

    std::string gameFile() const { return keyFilePath(); }
    std::string otherFile() const { return dir.File("other.txt"); }
    // An enabled save button is how these tests tell that the window holds unsaved edits.
    bool unsaved() const { return find<QPushButton>("btSave")->isEnabled(); }
    const std::string& moveKey() const {
        // FindCommandBySection is dereferenced unchecked, so CmdMove must be in the catalog.
        return form->hotkeyTable()->at(static_cast<std::size_t>(*FindCommandBySection("CmdMove"))).value(Field::Hotkey);
    }
    // Lays a grid over the table: unsaved edits of many commands.
    void edit(const char* layout = "qwerty") {
        // The grid question is queued before the click and answered Yes, so the grid is applied.
        dialogs.expectGridQuestion(kGridQuestion, Answer::Yes);
        form->GridPresetClick(QString::fromUtf8(layout));
        // An ASSERT in a void helper ends only this helper, not the test that called it.
        ASSERT_TRUE(unsaved());
    }
    void open(const std::string& path) {
        // Only the picker is queued; with unsaved edits, callers queue the unsaved question first.
        dialogs.expectOpenKeyFile(QString::fromStdString(path));
        trigger("actOpen");
    }
};

TEST(OpenTest, OpenThenSaveEditsTheOpenedFileOnly) {
    Window window;
    EXPECT_EQ(window.moveKey(), "Q");
    EXPECT_EQ(window.form->windowTitle(), QStringLiteral("customkeys.txt (GBK) - ") + MainWindowTitle());
    EXPECT_EQ(window.find<QAction>("actOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    window.open(window.otherFile());
    // The file picker starts in the folder of the file now open.
    EXPECT_EQ(window.dialogs.pickerStarts().back(), QString::fromStdString(window.dir.path().string()));
    EXPECT_EQ(window.form->keyFilePath(), window.otherFile());
    EXPECT_EQ(window.moveKey(), "W");
    EXPECT_EQ(window.form->windowTitle(), QStringLiteral("other.txt (GBK) - ") + MainWindowTitle());
    EXPECT_FALSE(window.unsaved());

    window.edit();
    window.form->btSaveClick();
    EXPECT_FALSE(window.unsaved());
    EXPECT_EQ(ReadFile(window.gameFile()), kGameKeys);
    EXPECT_FALSE(std::filesystem::exists(window.gameFile() + ".bak"));
    const std::string saved = ReadFile(window.otherFile());
    // rfind with position 0 finds a match only at the start, so this checks the file begins with
    // these lines. CmdMove went from W to Q and its line is rewritten as "HotKey=Q". In the Save
    // As test the value stayed Q and the original "Hotkey=Q" line is kept.
    EXPECT_EQ(saved.rfind("; downloaded\r\n[CmdMove]\r\nHotKey=Q\r\n", 0), 0u) << saved.substr(0, 80);
    EXPECT_NE(saved.find("[OtherOnly]\r\nx=y\r\n"), std::string::npos);
    // The backup holds other.txt's bytes from before this save; the game's file gets none.
    EXPECT_EQ(ReadFile(window.otherFile() + ".bak"), kOtherKeys);
}

// File → Save and Ctrl+S do what the save button does, while it is enabled, wherever the keyboard is: a hot-key
// field leaves Ctrl+S to the window.
TEST(SaveTest, CtrlSSavesWhileTheSaveButtonIsEnabled) {
    Window window;
    auto* save = window.find<QAction>("actSave");
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(save->isEnabled());
    window.form->show();
    window.form->activateWindow();
    // Ctrl+S goes through the window's shortcut, which needs the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.form.get()));

    ASSERT_TRUE(window.tree()->selectNode(kArchmage));
    window.form->PanelClick(window.form->findChildren<IconElement*>().front());  // Move
    auto* field = window.find<HotkeyField>("etHotKey");
    field->setFocus();
    // While nothing is unsaved, Ctrl+S in the hot-key field must neither write the file nor become
    // the field's key.
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(window.gameFile()), kGameKeys);
    EXPECT_EQ(field->key(), 'Q');

    window.edit();
    EXPECT_TRUE(save->isEnabled());
    field->setFocus();
    // With the save enabled, the same keystroke saves; the field still leaves Ctrl+S to the
    // window.
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.unsaved());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_NE(ReadFile(window.gameFile()), kGameKeys);
    EXPECT_EQ(window.moveKey(), "Q");
}

TEST(OpenTest, UnsavedChangesAreAskedAboutFirstAsClosingDoes) {
    Window window;
    window.edit();
    // Cancel must stop Open before the picker; no picker answer is queued.
    window.dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::Cancel);
    window.trigger("actOpen");  // no picker after Cancel
    EXPECT_TRUE(window.unsaved());
    EXPECT_EQ(window.form->keyFilePath(), window.gameFile());

    // Answering Yes saves the game's file first, then goes on to the picker.
    window.dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::Yes);
    window.open(window.otherFile());
    EXPECT_NE(ReadFile(window.gameFile()), kGameKeys);  // saved before it was left
    EXPECT_EQ(window.form->keyFilePath(), window.otherFile());
    EXPECT_FALSE(window.unsaved());
}

TEST(OpenTest, WhatIsNoKeyFileIsRefusedAndTheTableStays) {
    Window window;
    window.edit();
    const HotkeyTable before = *window.form->hotkeyTable();
    window.dir.Write("folder/x", "");
    // The length is passed so the embedded zero bytes are kept. Built from the pointer alone, the
    // string would stop at the first zero.
    const std::string binary = window.dir.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\0", 12));
    const std::string fifo = window.dir.File("pipe");
    // A named pipe, to be refused as not a regular file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = window.dir.Write("huge.txt", "");
    // The file grows to 70 MiB (73,400,320 bytes) of zeros. That size must be refused as too
    // large.
    ASSERT_EQ(::truncate(huge.c_str(), 70 * 1024 * 1024), 0);
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {window.dir.File("missing.txt"), "No such file or directory"},
        {window.dir.File("folder"), "Is a directory"},
        {fifo, "Not a regular file"},
        {huge, "File too large"},
        {binary, "not a text file"},
    };
    for (const auto& c : cases) {
        // Each bad path is tried through both Open and Import.
        for (const char* action : {"actOpen", "actImport"}) {
            const bool opening = std::string_view(action) == "actOpen";
            // Only Open asks about unsaved edits. No lets it go on without saving, so the failure
            // comes from the file itself.
            if (opening) window.dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::No);
            window.dialogs.expectOpenKeyFile(QString::fromStdString(c.path));
            window.dialogs.expectMessage((opening ? QStringLiteral("无法打开：") : QStringLiteral("无法导入：")) +
                                             QString::fromStdString(c.path + "\n" + c.problem),
                                         Buttons::Ok, Answer::Ok);
            window.trigger(action);
            // Every refusal is shown with the same caption.
            EXPECT_EQ(window.dialogs.captions().back(), QStringLiteral("错误"));
        }
    }
    // After all ten refusals, the window keeps its file, its table values and its unsaved state.
    EXPECT_EQ(window.form->keyFilePath(), window.gameFile());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ((*window.form->hotkeyTable())[i].values, before[i].values) << before[i].sectionName;
    }
    EXPECT_TRUE(window.unsaved());
}

TEST(SaveAsTest, WritesTheCurrentFileWithTheEditsToTheNewPathAndGoesOnThere) {
    Window window;
    window.edit();
    const std::string fresh = window.dir.File("fresh.txt");
    window.dialogs.expectSaveKeyFile(QString::fromStdString(fresh));
    window.trigger("actSaveAs");
    EXPECT_EQ(window.form->keyFilePath(), fresh);
    EXPECT_EQ(window.form->windowTitle(), QStringLiteral("fresh.txt (GBK) - ") + MainWindowTitle());
    EXPECT_FALSE(window.unsaved());
    // Save As leaves the file it started from untouched.
    EXPECT_EQ(ReadFile(window.gameFile()), kGameKeys);
    const std::string saved = ReadFile(fresh);
    EXPECT_EQ(saved.rfind("; the game's keys\r\n[CmdMove]\r\nHotkey=Q\r\n", 0), 0u);
    EXPECT_NE(saved.find("[GameOnly]\r\nfoo=bar\r\n"), std::string::npos);  // unknown sections carry over
    // Reading the new file back gives the window's values row for row.
    const HotkeyTable reloaded = LoadHotkeyTable(fresh);
    for (std::size_t i = 0; i < reloaded.size(); ++i) {
        EXPECT_EQ(reloaded[i].values, (*window.form->hotkeyTable())[i].values) << reloaded[i].sectionName;
    }

    // An existing file is replaced only when the user agrees, and its old bytes are kept.
    window.edit("azerty");
    window.dialogs.expectSaveKeyFile(QString::fromStdString(window.otherFile()));
    window.dialogs.expectMessage(QString::fromStdString(window.otherFile()) + QStringLiteral(" 已存在，要替换它么？"),
                                 Buttons::YesNo, Answer::No);
    window.trigger("actSaveAs");
    // Declining the replacement keeps other.txt's bytes and leaves the window on fresh.txt, edits
    // unsaved.
    EXPECT_EQ(ReadFile(window.otherFile()), kOtherKeys);
    EXPECT_EQ(window.form->keyFilePath(), fresh);
    EXPECT_TRUE(window.unsaved());

    window.dialogs.expectSaveKeyFile(QString::fromStdString(window.otherFile()));
    window.dialogs.expectMessage(QString::fromStdString(window.otherFile()) + QStringLiteral(" 已存在，要替换它么？"),
                                 Buttons::YesNo, Answer::Yes);
    window.trigger("actSaveAs");
    EXPECT_EQ(window.form->keyFilePath(), window.otherFile());
    // Replacing an existing file keeps its old bytes as a backup.
    EXPECT_EQ(ReadFile(window.otherFile() + ".bak"), kOtherKeys);
    EXPECT_NE(ReadFile(window.otherFile()).find("[GameOnly]"), std::string::npos);
}

TEST(SaveAsTest, AFailedWriteKeepsTheWindowOnTheOldFileWithItsUnsavedState) {
    Window window;
    window.edit();
    window.dir.Write("plain", "");
    // "plain" is a regular file, so no file can be made under it and the write fails.
    const std::string bad = window.dir.File("plain/keys.txt");
    window.dialogs.expectSaveKeyFile(QString::fromStdString(bad));
    window.dialogs.expectMessage(QStringLiteral("另存失败：") + QString::fromStdString(bad), Buttons::Ok, Answer::Ok, true);
    window.trigger("actSaveAs");
    EXPECT_EQ(window.form->keyFilePath(), window.gameFile());
    EXPECT_TRUE(window.unsaved());
    // The title keeps naming the old file, as it did before the failed Save As.
    EXPECT_EQ(window.form->windowTitle(), QStringLiteral("customkeys.txt (GBK) - ") + MainWindowTitle());

    // No path from the picker means Save As was cancelled; nothing changes.
    window.dialogs.expectSaveKeyFile(std::nullopt);
    window.trigger("actSaveAs");
    EXPECT_TRUE(window.unsaved());
}

TEST(ImportTest, TakesTheOtherFilesValuesAsUnsavedEditsAndRefreshesTheCard) {
    Window window;
    window.form->show();
    ASSERT_TRUE(window.find<UnitTreeView>("tvBuilding")->selectNode(kArchmage));
    const std::size_t blizzard = static_cast<std::size_t>(*FindCommandBySection("AHbz"));
    for (IconElement* element : window.form->findChildren<IconElement*>()) {
        // Clicks each visible icon tagged 8. The field check at the end expects this to bring AHbz
        // into the hot-key field.
        if (element->isVisibleTo(window.form.get()) && element->tag() == 8) window.form->PanelClick(element);
    }
    const HotkeyTable before = *window.form->hotkeyTable();
    const HotkeyTable other = LoadHotkeyTable(kFixture);
    // Had the fixture held the same hotkey for AHbz, the check that the card refreshed would prove
    // nothing.
    ASSERT_NE(other[blizzard].value(Field::Hotkey), before[blizzard].value(Field::Hotkey));
    int differing = 0;
    // Each bool adds 0 or 1, so this counts rows whose values differ; the report must give that
    // count.
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i].values != other[i].values;

    window.dialogs.expectOpenKeyFile(QString::fromStdString(kFixture));
    window.dialogs.expectMessage(QStringLiteral("已从 %1 导入，%2 个命令的热键或说明有变化。")
                                     .arg(QString::fromStdString(kFixture))
                                     .arg(differing),
                                 Buttons::Ok, Answer::Ok);
    window.trigger("actImport");
    EXPECT_TRUE(window.unsaved());
    // Import changes values only; the window stays on the game's file.
    EXPECT_EQ(window.form->keyFilePath(), window.gameFile());
    EXPECT_EQ(ReadFile(window.gameFile()), kGameKeys);  // only unsaved edits so far
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ((*window.form->hotkeyTable())[i].values, other[i].values) << other[i].sectionName;
    }
    EXPECT_EQ(window.find<HotkeyField>("etHotKey")->text().toStdString(), other[blizzard].value(Field::Hotkey));
}

TEST(ImportTest, TheReportNamesTheCommandsWhoseValuesTheFileCannotHold) {
    Window window;
    // The Tip's bytes cannot all be held in GBK, which is what the expected report says.
    const std::string other = window.dir.Write("utf8.txt", "[CmdStop]\r\nTip=\xE5\x81\x9C \xF0\x9F\x98\x80\r\n");
    std::string problem;
    HotkeyTable expected = *window.form->hotkeyTable();
    // The expected table and count come from running ImportHotkeys on a copy, so the window must
    // do the same. LoadNamedKeyFile's result is dereferenced unchecked.
    const int changed = ImportHotkeys(expected, TextEncoding::Gbk, *LoadNamedKeyFile(other, problem)).changed;
    window.dialogs.expectOpenKeyFile(QString::fromStdString(other));
    window.dialogs.expectMessage(QStringLiteral("已从 %1 导入，%2 个命令的热键或说明有变化。\n"
                                                "这些命令的值无法以 GBK 保存，未导入：CmdStop")
                                     .arg(QString::fromStdString(other))
                                     .arg(changed),
                                 Buttons::Ok, Answer::Ok);
    window.trigger("actImport");
    // CmdStop's tip must be what the import left, not the file's value.
    EXPECT_EQ(window.record("CmdStop").value(Field::Tip), expected[*FindCommandBySection("CmdStop")].value(Field::Tip));
}

TEST(BackupTest, SaveKeepsTheOriginalOnce) {
    Window window;
    window.edit();
    window.form->btSaveClick();
    EXPECT_EQ(ReadFile(window.gameFile() + ".bak"), kGameKeys);
    window.edit("azerty");
    window.form->btSaveClick();
    EXPECT_EQ(ReadFile(window.gameFile() + ".bak"), kGameKeys);  // never replaced
    // The second save did land; only the backup stays as it first was.
    EXPECT_NE(window.moveKey(), "Q");
}

TEST(BackupTest, DeleteAllKeepsTheOriginalAndABackupThatCannotBeMadeStopsTheSave) {
    Window window;
    window.dialogs.expectMessage(QStringLiteral("此操作将会删除以前所有的自定义热键内容，确定么？"), Buttons::YesNo, Answer::Yes,
                                 true);
    // The last argument to expectMessage is passed as true, as in the other two tests that use it.
    window.form->btDeleteAllClick();
    // Delete All removes the game's file but first keeps its bytes as the backup.
    EXPECT_FALSE(std::filesystem::exists(window.gameFile()));
    EXPECT_EQ(ReadFile(window.gameFile() + ".bak"), kGameKeys);
    // A backup now exists, so restoring is offered.
    EXPECT_TRUE(window.find<QAction>("actRestoreBackup")->isEnabled());
    window.dialogs.expectRestorePoint(1);  // after the one version, the deleted file: the backup
    window.trigger("actRestoreBackup");
    EXPECT_EQ(ReadFile(window.gameFile()), kGameKeys);
    EXPECT_EQ(window.moveKey(), "Q");

    // "NAME.bak" is one name too long for the file system, while the file itself could be replaced.
    const std::string longName = window.dir.Write(std::string(253, 'k'), kOtherKeys);
    window.open(longName);
    window.edit();
    window.dialogs.expectMessage(QStringLiteral("保存失败：") + QString::fromStdString(longName), Buttons::Ok, Answer::Ok, true);
    window.form->btSaveClick();
    // Without a backup, nothing is written: the file keeps its bytes and the edits stay unsaved.
    EXPECT_EQ(ReadFile(longName), kOtherKeys);
    EXPECT_TRUE(window.unsaved());
}

TEST(KeyFileOptionTest, TheWindowEditsTheGivenFileAndAFolderMeansItsKeyFile) {
    {
        TempDir scratch;
        Window window(scratch.File("new.txt"));  // a file that doesn't exist yet: the defaults
        EXPECT_EQ(window.form->keyFilePath(), scratch.File("new.txt"));
        // A missing file is loaded as the defaults, where Move is M.
        EXPECT_EQ(window.moveKey(), "M");
        EXPECT_EQ(window.form->windowTitle(), QStringLiteral("new.txt (GBK) - ") + MainWindowTitle());
    }
    TempDir scratch;
    const std::string folder = scratch.File("Warcraft III");
    WriteFile(scratch.File("Warcraft III/CustomKeys.txt"), kOtherKeys);
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, HiveLocation{scratch.File("user.reg"), std::nullopt}, folder);
    // Given a folder, the path is folder/customkeys.txt in lower case. The title and the W loaded
    // show that the existing CustomKeys.txt was read despite the case difference.
    EXPECT_EQ(form.keyFilePath(), scratch.File("Warcraft III/customkeys.txt"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("CustomKeys.txt (GBK) - ") + MainWindowTitle());
    EXPECT_EQ((*form.hotkeyTable())[static_cast<std::size_t>(*FindCommandBySection("CmdMove"))].value(Field::Hotkey), "W");

    // Something that is no key file is refused, and the game's file is edited instead.
    const std::string binary = scratch.Write("picture.txt", std::string("\x89PNG\0", 5));
    // The hive names scratch as the install path, so the fallback file lands there.
    WriteFile(scratch.File("user.reg"), HiveText("\"InstallPathX\"=\"" + scratch.path().string() + "\"\n", ""));
    dialogs.expectMessage(QStringLiteral("无法打开：%1\nnot a text file").arg(QString::fromStdString(binary)), Buttons::Ok,
                          Answer::Ok);
    // The refusal message is queued before the constructor, since the window reports it while
    // being built.
    TForm1 fallback(dialogs, HiveLocation{scratch.File("user.reg"), std::nullopt}, binary);
    // The refused binary is not kept; the window edits the game's file under the install path.
    EXPECT_EQ(fallback.keyFilePath(), scratch.File("customkeys.txt"));
}

}  // namespace
}  // namespace keycard
