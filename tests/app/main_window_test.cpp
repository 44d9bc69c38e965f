/*
 * Tests for the main window TForm1. Each test writes a registry hive into a temporary directory,
 * queues on ScriptedDialogs every message and folder-picker answer the window is expected to show,
 * builds the window on that hive and then checks its controls, the key file path, the stored
 * switch, or what closing and saving do. Expectations must be queued before the step that shows
 * the dialog, and that step can be the constructor itself. The helpers find controls by object
 * name, read their shown text, send real mouse events and walk the Tab chain.
 */
#include "app/key_file_path.h"
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/about.h"
#include "app/control_table.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Expected whenever the hive holds no installation path line; every test that queues it also
// queues an answer for the folder picker that follows.
const QString kNoInstallPath = QStringLiteral("程序未搜索到冰封王座目录，请手工指定");
// The question shown on close while btSave is enabled, which the tests use as the mark of unsaved
// changes.
const QString kUnsavedQuestion = QStringLiteral("还有未保存的自定义热键修改内容，要保存么？");
// A line in the hive's text format: the doubled backslashes are its escaping, so the path the
// window reads has single ones, as the first expected key file path shows.
const std::string kInstallPathLine = R"("InstallPathX"="C:\\Games\\Warcraft III")" "\n";

// Looks a control up by object name; a missing one is recorded as a non-fatal failure naming it,
// and nullptr is returned, so callers that go on must check it.
template <class T = QWidget>
T* Find(const QWidget& form, const char* name) {
    T* control = form.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Buttons give their text, labels their text and group boxes their title; every other widget gives
// an empty string, which is why rows for frames, the tree and the editor fields expect "".
QString ShownText(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    return {};
}

// Sends a left press and release at the widget's centre straight to it with sendEvent, so its own
// mouse handlers run even for labels and icons that have no click(), and the window need not be
// active.
void ClickWithMouse(QWidget* target) {
    const QPointF centre = QRectF(target->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The release carries NoButton as the held buttons because the left button is up after it.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Maps a catalog section to its command index, or -1 when the catalog has no such section.
int CommandOf(const char* section) { return FindCommandBySection(section).value_or(-1); }

// isVisibleTo the form rather than isVisible, so a hidden ancestor still excludes the control
// while the form itself has never been shown.
bool TakesTab(const QWidget& form, const QWidget* control) {
    return control->isVisibleTo(&form) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
}

// The controls that can take the keyboard now, in the order of their places in the table's tab order.
QStringList TabOrderOfTheTable(const QWidget& form) {
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : MainWindowControls()) {
        const QWidget* control = form.findChild<QWidget*>(QString::fromUtf8(row.name));
        // Rows with a negative tab have no place in the order, and rows whose control does not
        // exist yet, such as the editor column before it is built, are left out.
        if (row.tab >= 0 && control != nullptr && TakesTab(form, control)) stops.push_back(&row);
    }
    // std::sort is not stable, so rows sharing a tab value would come out in no fixed order.
    std::sort(stops.begin(), stops.end(), [](const ControlRow* a, const ControlRow* b) { return a->tab < b->tab; });
    QStringList names;
    for (const ControlRow* row : stops) names.push_back(QString::fromUtf8(row->name));
    return names;
}

// The controls that Tab visits from the one with the focus, once round.
QStringList TabWalk(const QWidget& form) {
    // Presses Tab on whichever widget holds the focus and records the new focus each time; the
    // start is listed once and the walk ends on returning to it, so five stops give five names.
    QStringList walked;
    QWidget* const start = form.focusWidget();
    // The cap of 64 ends the loop if Tab cycles without coming back to the start; a null focus
    // also ends it.
    for (QWidget* at = start; at != nullptr && walked.size() < 64;) {
        walked.push_back(at->objectName());
        QTest::keyClick(at, Qt::Key_Tab);
        at = form.focusWidget();
        if (at == start) break;
    }
    return walked;
}

TEST(MainWindowTest, EveryControlStartsWithItsNameTextPlaceAndState) {
    // The hive has an installation path and no switch value, so start-up shows no dialog and
    // nothing is queued.
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});

    // One row per control: class, geometry, shown text, whether it is shown, and tooltip, where
    // nullptr means none.
    const struct {
        const char* name;
        const char* className;
        QRect geometry;  // in the parent's client area
        const char* text;
        bool visible;
        const char* hint;
    } expected[] = {
        {"radType", "QRadioButton", {8, 0, 89, 17}, "按类型排序", true, nullptr},
        {"radAlpha", "QRadioButton", {112, 0, 105, 17}, "按名称排序", true, nullptr},
        {"tvBuilding", "QTreeWidget", {2, 20, 345, 228}, "", true, nullptr},
        {"Panel13", "QFrame", {2, 252, 345, 281}, "", true, nullptr},
        {"Image13", "QLabel", {1, 1, 343, 279}, "", true, nullptr},
        {"GroupBox1", "QGroupBox", {352, 0, 225, 86}, "Hot! Click Now!", true, nullptr},
        {"Image15", "QLabel", {8, 16, 209, 49}, "", true, about::kBannerHint},
        {"Label1", "QLabel", {8, 68, 169, 13}, "联系作者：keycard 开发组", true, "联系作者"},
        {"btLoad", "QPushButton", {360, 8, 25, 17}, "Load", false, nullptr},
        {"chkCustom", "QCheckBox", {352, 88, 201, 17}, "允许在冰封王座中使用自定义热键", true, "切换游戏自身的“使用自定义热键”设置：不勾选时游戏不读热键文件"},
        {"btDeleteAll", "QPushButton", {352, 110, 137, 22}, "清除所有自定义内容", true, "删除整个热键文件，所有按钮恢复为游戏默认的热键和说明"},
        {"btSave", "QPushButton", {496, 110, 81, 22}, "保存修改", true, "把修改写入热键文件 (Ctrl+S)"},
        {"btToDef", "QPushButton", {352, 136, 137, 22}, "清除本单位自定义内容", false, "把右侧显示的按钮恢复为游戏默认的热键和说明"},
        {"btCheck", "QPushButton", {496, 136, 81, 22}, "热键冲突检查", false, "检查当前命令卡上是否有按钮使用相同的热键"},
        {"chkAuto", "QCheckBox", {500, 160, 73, 17}, "自动检查", false, "离开命令卡时自动检查热键冲突"},
        {"labName", "QLabel", {362, 172, 24, 12}, "名称", false, nullptr},
        {"chkAutoTip", "QCheckBox", {440, 184, 97, 17}, "自动生成说明", false, "修改热键时自动生成说明；不勾选时可手工编辑说明"},
        {"Image14", "QLabel", {362, 190, 64, 64}, "", false, nullptr},
        {"labColor", "QLabel", {452, 206, 48, 12}, "说明颜色", false, "选择说明颜色"},
        {"panelColor", "QFrame", {510, 204, 17, 17}, "", false, nullptr},
        {"shapeColor", "QWidget", {1, 1, 15, 15}, "", false, "选择说明颜色"},
        {"labHotKey", "QLabel", {354, 272, 48, 12}, "使用热键", false, nullptr},
        {"etHotKey", "keycard::HotkeyField", {416, 268, 41, 20}, "", false, "热键"},
        {"etHotKey1", "keycard::HotkeyField", {464, 268, 41, 20}, "", false, "第二热键"},
        {"etHotKey2", "keycard::HotkeyField", {512, 268, 41, 20}, "", false, "第三热键"},
        {"labTip", "QLabel", {354, 296, 48, 12}, "热键说明", false, nullptr},
        {"etTip", "QWidget", {354, 292, 225, 22}, "", false, "热键说明"},
        {"etTip1", "QWidget", {354, 316, 225, 22}, "", false, "第二热键说明"},
        {"etUnHotKey", "keycard::HotkeyField", {416, 328, 41, 20}, "", false, "反置热键"},
        {"etTip2", "QWidget", {354, 332, 225, 22}, "", false, "第三热键说明"},
        {"labUnHotKey", "QLabel", {354, 349, 48, 12}, "反置热键", false, nullptr},
        {"etUnTip", "QWidget", {354, 356, 225, 22}, "", false, "反置热键说明"},
        {"etResearchTip", "QWidget", {354, 372, 225, 22}, "", false, "研究热键说明"},
        {"labUnTip", "QLabel", {354, 376, 48, 12}, "反置说明", false, nullptr},
        {"etReviveTip", "QWidget", {354, 388, 225, 22}, "", false, "复活说明"},
        {"labResearchHotKey", "QLabel", {354, 389, 48, 12}, "研究热键", false, nullptr},
        {"etAwakenTip", "QWidget", {354, 412, 225, 22}, "", false, "唤醒说明"},
        {"labResearchTip", "QLabel", {354, 413, 48, 12}, "研究说明", false, nullptr},
        {"labReviveTip", "QLabel", {354, 429, 48, 12}, "复活说明", false, nullptr},
        {"etResearchHotKey", "keycard::HotkeyField", {416, 440, 41, 20}, "", false, "研究热键"},
        {"labAwakenTip", "QLabel", {354, 445, 48, 12}, "唤醒说明", false, nullptr},
        {"etUnHotKey1", "keycard::HotkeyField", {352, 16, 41, 20}, "", false, nullptr},
        {"etUnHotKey2", "keycard::HotkeyField", {384, 32, 41, 20}, "", false, nullptr},
        {"etResearchHotKey1", "keycard::HotkeyField", {392, 32, 41, 20}, "", false, nullptr},
        {"etResearchHotKey2", "keycard::HotkeyField", {360, 16, 41, 20}, "", false, nullptr},
    };
    // Returns the table's column flag for the name, and false for a name the table lacks.
    const auto inColumn = [](const char* name) {
        for (const ControlRow& row : MainWindowControls()) {
            if (std::string_view(row.name) == name) return row.column;
        }
        return false;
    };
    // The editor column's controls are made when a button is first shown in it: their rows then move and show.
    for (bool columnBuilt : {false, true}) {
        for (const auto& row : expected) {
            SCOPED_TRACE(row.name);
            if (inColumn(row.name) && !columnBuilt) {
                EXPECT_EQ(form.findChild<QWidget*>(QString::fromUtf8(row.name)), nullptr);
                continue;
            }
            const QWidget* control = Find(form, row.name);
            // Find has already recorded the failure; skipping avoids dereferencing nullptr.
            if (control == nullptr) continue;
            EXPECT_TRUE(control->inherits(row.className));
            if (!inColumn(row.name)) {
                // isHidden rather than isVisible: the form is never shown, so isVisible would be
                // false for every control.
                EXPECT_EQ(control->geometry(), row.geometry);
                EXPECT_EQ(!control->isHidden(), row.visible);
            } else {
                // Built column controls move with the button shown, so only x and height are
                // fixed; y and width are not compared.
                EXPECT_EQ(control->x(), row.geometry.x());
                EXPECT_EQ(control->height(), row.geometry.height());
            }
            // The heading, text and picture, names the button shown.
            if (columnBuilt && (std::string_view(row.name) == "labName" || std::string_view(row.name) == "Image14")) continue;
            if (!control->inherits("keycard::HotkeyField")) {
                EXPECT_EQ(ShownText(control), QString::fromUtf8(row.text));
            }
            // A null hint stands for no tooltip and is compared as an empty string.
            EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.hint ? row.hint : ""));
        }
        // Ends after the second pass so the steps that build the column run only once.
        if (columnBuilt) break;
        // Before any edit nothing is unsaved, and the tree starts sorted by type.
        EXPECT_FALSE(Find(form, "btSave")->isEnabled());
        EXPECT_TRUE(Find<QRadioButton>(form, "radType")->isChecked());
        ASSERT_TRUE(Find<UnitTreeView>(form, "tvBuilding")->selectNode(44));  // the Archmage
        // Clicking slot 8 of the selected unit is what first builds the editor column.
        form.PanelClick(Find<IconElement>(form, "CardSlot8"));
    }
    EXPECT_EQ(Find(form, "Image15")->parentWidget()->objectName(), "GroupBox1");
    EXPECT_EQ(Find(form, "shapeColor")->parentWidget()->objectName(), "panelColor");
    EXPECT_TRUE(Find<QAbstractButton>(form, "chkAutoTip")->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>(form, "chkAuto")->isChecked());
    // The five editable hotkey fields carry tags 0 to 4 in this order; for example etUnHotKey
    // holds 3.
    const char* tagged[] = {"etHotKey", "etHotKey1", "etHotKey2", "etUnHotKey", "etResearchHotKey"};
    for (int tag = 0; tag < 5; ++tag) EXPECT_EQ(Find<HotkeyField>(form, tagged[tag])->tag(), tag) << tagged[tag];

    EXPECT_EQ(form.objectName(), "Form1");
    // The fixed client area is 580 by 534; the window adds the menu bar's and status line's
    // heights to that.
    EXPECT_EQ(Find(form, "ClientArea")->size(), QSize(580, 534));
    // The menu bar above the client area, the key file's status line below it.
    EXPECT_EQ(form.size(), QSize(580, 534 + Find(form, "MainMenu")->height() + Find(form, "keyFileStatus")->height()));
    EXPECT_EQ(Find(form, "keyFileStatus")->y(), 534 + Find(form, "MainMenu")->height());
    // Equal minimum and maximum sizes keep the window from being resized, matching the missing
    // maximize button.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // KEYCARD_VERSION joins the literal by string concatenation, so the title must carry the
    // build's version between the markers.
    EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("--版本 " KEYCARD_VERSION "--")));
    // The window opens with the focus on btDeleteAll, which is where both Tab walks below begin.
    EXPECT_EQ(form.focusWidget(), Find(form, "btDeleteAll"));
}

// Tab runs through the controls in the table's order, and enters the pair of sort buttons at the checked one.
TEST(MainWindowTest, TabFollowsTheTablesOrder) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});

    // Before the column exists only these four controls take Tab; the rest are hidden, disabled or
    // not yet made.
    const QStringList startOrder = {"btDeleteAll", "tvBuilding", "radType", "chkCustom"};
    EXPECT_EQ(TabOrderOfTheTable(form), startOrder);
    // The search field, outside the table, comes just before the tree.
    EXPECT_EQ(TabWalk(form), QStringList({"btDeleteAll", "edSearch", "tvBuilding", "radType", "chkCustom"}));

    // The arrow keys still move within the pair, and Tab follows the checked button. Arrows need the window
    // to have the keyboard.
    form.show();
    // Arrow keys only move between radio buttons while the window is active; the ASSERT stops the
    // test instead of letting later checks fail for that reason.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Find(form, "radType")->setFocus();
    // Right arrow on radType checks radAlpha, and that alone switches the sort mode to 1.
    QTest::keyClick(Find(form, "radType"), Qt::Key_Right);
    EXPECT_TRUE(Find<QRadioButton>(form, "radAlpha")->isChecked());
    EXPECT_EQ(form.sortMode(), 1);
    // Moves the focus back so the walk starts at btDeleteAll again.
    Find(form, "btDeleteAll")->setFocus();
    EXPECT_EQ(TabWalk(form), QStringList({"btDeleteAll", "edSearch", "tvBuilding", "radAlpha", "chkCustom"}));

    // The editor column, made later, takes its places in the same order; the field stays before the tree.
    ASSERT_TRUE(Find<UnitTreeView>(form, "tvBuilding")->selectNode(44));
    form.PanelClick(Find<IconElement>(form, "CardSlot8"));
    Find(form, "btDeleteAll")->setFocus();
    // The expected walk is the table's order turned to start at btDeleteAll with edSearch put
    // before the tree: order [a, btDeleteAll, tvBuilding] becomes [btDeleteAll, edSearch,
    // tvBuilding, a].
    QStringList table = TabOrderOfTheTable(form);
    const qsizetype start = table.indexOf(QStringLiteral("btDeleteAll"));
    table = table.mid(start) + table.mid(0, start);
    table.insert(table.indexOf(QStringLiteral("tvBuilding")), QStringLiteral("edSearch"));
    EXPECT_EQ(TabWalk(form), table);
}

// A trailing backslash on the path is not doubled, while forward slashes are kept as they are and
// joined to the file name with a backslash, as the third case shows.
TEST(MainWindowStartupTest, KeyFilePathIsTheInstallationDirectorysCustomkeysTxt) {
    const struct {
        std::string installPathLine;
        std::string keyFilePath;
    } cases[] = {
        {kInstallPathLine, R"(C:\Games\Warcraft III\customkeys.txt)"},
        {R"("InstallPathX"="C:\\Games\\Warcraft III\\")" "\n", R"(C:\Games\Warcraft III\customkeys.txt)"},
        {R"("InstallPathX"="C:/Games/Warcraft III/")" "\n", R"(C:/Games/Warcraft III/\customkeys.txt)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteFile(dir.File("user.reg"), HiveText(c.installPathLine, ""));
        ScriptedDialogs dialogs;
        TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
        EXPECT_EQ(form.keyFilePath(), c.keyFilePath);
        ASSERT_TRUE(form.hotkeyTable().has_value());
        // Start-up fills the tree with five top-level groups in type order whichever way the path
        // is spelt.
        EXPECT_EQ(Find<QTreeWidget>(form, "tvBuilding")->topLevelItemCount(), 5);
    }
}

TEST(MainWindowStartupTest, WithoutAnInstallationPathThePickedFilesDirectoryGivesTheKeyFile) {
    TempDir dir;
    // No installation path and a stored switch of 0, so start-up shows the message and then the
    // folder picker.
    WriteFile(dir.File("user.reg"), HiveText("", R"("customkeys"=dword:00000000)" "\n"));
    // The key file already there is found although its name differs in case.
    WriteFile(dir.File("WC3/CustomKeys.txt"), "[CmdMove]\r\nHotkey=Q\r\n");
    // The picker returns a file inside the folder; the folder of that file is the one that is
    // used.
    WriteFile(dir.File("WC3/Setup.exe"), "");
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kNoInstallPath, Buttons::Ok, Answer::Ok);
    dialogs.expectGameFolder(QString::fromStdString(dir.File("WC3/Setup.exe")));
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});

    EXPECT_EQ(dialogs.captions(), QStringList{QStringLiteral("指定目录")});
    // The path keeps the lower-case name even though the file found on disk is spelt
    // CustomKeys.txt.
    EXPECT_EQ(form.keyFilePath(), dir.File("WC3/customkeys.txt"));
    ASSERT_TRUE(form.hotkeyTable().has_value());
    // The existing file's Hotkey=Q was loaded into the table for CmdMove.
    EXPECT_EQ((*form.hotkeyTable())[CommandOf("CmdMove")].value(Field::Hotkey), "Q");
}

TEST(MainWindowStartupTest, ACancelledPickerLeavesThePresetNameAndStartUpGoesOn) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText("", R"("customkeys"=dword:00000001)" "\n"));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kNoInstallPath, Buttons::Ok, Answer::Ok);
    // A nullopt answer stands for the user cancelling the picker.
    dialogs.expectGameFolder(std::nullopt);
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});

    // After a cancel the path stays at OwnKeyFilePath(), and start-up still loads the table and
    // fills the tree.
    EXPECT_EQ(form.keyFilePath(), OwnKeyFilePath());
    EXPECT_TRUE(Find<QAbstractButton>(form, "chkCustom")->isChecked());
    EXPECT_TRUE(form.hotkeyTable().has_value());
    EXPECT_EQ(Find<QTreeWidget>(form, "tvBuilding")->topLevelItemCount(), 5);
}

TEST(MainWindowStartupTest, FirstRunOnAMachineWithoutTheGamesKeysWritesNothing) {
    TempDir dir;
    // Neither the hive nor its directory exists, as on a first run.
    const std::string hive = dir.File("config/keycard/user.reg");
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kNoInstallPath, Buttons::Ok, Answer::Ok);
    dialogs.expectGameFolder(std::nullopt);
    TForm1 form(dialogs, {hive, std::nullopt});

    EXPECT_FALSE(Find<QAbstractButton>(form, "chkCustom")->isChecked());
    // Start-up neither creates the hive's directory nor writes a switch value when none was
    // stored.
    EXPECT_FALSE(std::filesystem::exists(dir.File("config")));
    // With no installation path to start from, the picker opens at the home directory.
    EXPECT_EQ(dialogs.pickerStarts(), QStringList{QDir::homePath()});
}

TEST(MainWindowStartupTest, ANonZeroSwitchChecksTheBoxAndIsStoredAsOne) {
    const std::string one = R"("customkeys"=dword:00000001)";
    // A dword other than 0, or a string of any text, checks the box and is stored back as dword 1;
    // dword 0, a hex value and no value leave the box unchecked and the file byte for byte
    // unchanged.
    const struct {
        std::string stored;
        bool checked;
        bool rewritten;
    } cases[] = {
        {R"("customkeys"=dword:00000005)" "\n", true, true},
        {R"("customkeys"="0")" "\n", true, true},
        {R"("customkeys"=dword:00000000)" "\n", false, false},
        {R"("customkeys"=hex:00,00,00,00,00,00,00,01)" "\n", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir dir;
        const std::string before = HiveText(kInstallPathLine, c.stored);
        WriteFile(dir.File("user.reg"), before);
        ScriptedDialogs dialogs;
        TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});

        EXPECT_EQ(Find<QAbstractButton>(form, "chkCustom")->isChecked(), c.checked);
        const std::string after = ReadFile(dir.File("user.reg"));
        if (c.rewritten) {
            EXPECT_NE(after.find(one), std::string::npos) << after;
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST(MainWindowStartupTest, UncheckingTheBoxStoresZero) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, R"("customkeys"=dword:00000001)" "\n"));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    // click() both unchecks the box and writes the new value to the hive at once.
    Find<QAbstractButton>(form, "chkCustom")->click();
    EXPECT_NE(ReadFile(dir.File("user.reg")).find(R"("customkeys"=dword:00000000)"), std::string::npos);
}

// The box shows what the game will use: a refused write puts it back and says why.
TEST(MainWindowStartupTest, ASwitchThatCannotBeWrittenPutsTheBoxBackAndSaysWhy) {
    const struct {
        std::string hive;
        bool readOnly;
        bool stored;
        QString reason;
    } cases[] = {
        {HiveText(kInstallPathLine, R"("customkeys"=dword:00000000)" "\n"), true, false, QStringLiteral("Permission denied")},
        // Start-up leaves the stored 1 as it is, without a word; the user's click is answered.
        {HiveText(kInstallPathLine, R"("customkeys"=dword:00000001)" "\n"), true, true, QStringLiteral("Permission denied")},
        {"my notes\n", false, false, QStringLiteral("该文件不是 Wine 注册表文件")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hive);
        TempDir dir;
        const std::string hive = dir.File("user.reg");
        WriteFile(hive, c.hive);
        // The hive made read-only so that writing the switch fails with a permission error.
        if (c.readOnly) std::filesystem::permissions(hive, std::filesystem::perms::owner_read);
        ScriptedDialogs dialogs;
        // Text that is not a hive gives no installation path, so start-up shows the message and
        // the picker.
        if (!c.readOnly) {
            dialogs.expectMessage(kNoInstallPath, Buttons::Ok, Answer::Ok);
            dialogs.expectGameFolder(std::nullopt);
        }
        TForm1 form(dialogs, {hive, std::nullopt});
        auto* box = Find<QAbstractButton>(form, "chkCustom");
        // ASSERT because the click below is meant to flip this starting value.
        ASSERT_EQ(box->isChecked(), c.stored);
        dialogs.verifyAllUsed();
        // Read-only hives that do have a path show no dialog at start-up.
        ASSERT_TRUE(dialogs.captions().isEmpty() || !c.readOnly) << dialogs.captions().join(",").toStdString();

        // The error names the hive path and then, on its own line, the reason the write failed.
        dialogs.expectMessage(QStringLiteral("无法更改自定义热键设置：%1\n%2").arg(QString::fromStdString(hive), c.reason), Buttons::Ok,
                              Answer::Ok);
        box->click();
        // The box returns to the value actually stored, and the file is left untouched.
        EXPECT_EQ(box->isChecked(), c.stored);
        EXPECT_EQ(dialogs.captions().last(), QStringLiteral("错误"));
        EXPECT_EQ(ReadFile(hive), c.hive);
    }
}

TEST(MainWindowStartupTest, TheKeyFileIsFoundInsideTheWinePrefix) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    WriteFile(dir.File("drive_c/Games/Warcraft III/CustomKeys.txt"), "[CmdMove]\r\nHotkey=Q\r\n");
    std::filesystem::create_directories(dir.File("dosdevices"));
    // dosdevices/c: points at drive_c, so the C: path in the hive maps onto the prefix's drive_c
    // directory.
    std::filesystem::create_directory_symlink("../drive_c", dir.File("dosdevices/c:"));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, LocateHive(dir.File("user.reg"), SystemEnvironment));

    // The key file path is kept in its Windows form, while the file itself was read through the
    // prefix.
    EXPECT_EQ(form.keyFilePath(), R"(C:\Games\Warcraft III\customkeys.txt)");
    ASSERT_TRUE(form.hotkeyTable().has_value());
    EXPECT_EQ((*form.hotkeyTable())[CommandOf("CmdMove")].value(Field::Hotkey), "Q");
}

TEST(MainWindowCloseTest, WithoutUnsavedChangesTheWindowClosesWithoutAQuestion) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    // close() returns true with no dialog queued, so any question would have failed the script.
    EXPECT_TRUE(form.close());
}

TEST(MainWindowCloseTest, CancelKeepsTheWindowOpenAndTheNextCloseAsksAgain) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    auto* save = Find(form, "btSave");
    // Enabling btSave by hand is what makes the window see unsaved changes.
    save->setEnabled(true);

    dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::Cancel);
    EXPECT_FALSE(form.close());
    // Cancel keeps the window open and the changes unsaved; No then closes without saving, so
    // btSave stays enabled.
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(dialogs.captions(), QStringList{QStringLiteral("确认")});

    dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::No);
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(save->isEnabled());
}

TEST(MainWindowCloseTest, YesSavesAndCloses) {
    TempDir dir;
    // The installation path is the temporary directory itself, so the save writes customkeys.txt
    // there.
    const std::string install = R"("InstallPathX"=")" + dir.path().string() + "\"\n";
    WriteFile(dir.File("user.reg"), HiveText(install, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    auto* save = Find(form, "btSave");
    save->setEnabled(true);

    dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::Yes);
    EXPECT_TRUE(form.close());
    // A successful save disables btSave again.
    EXPECT_FALSE(save->isEnabled());
}

TEST(MainWindowCloseTest, AKeyTypedJustBeforeClosingIsAskedAboutAndSaved) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(R"("InstallPathX"=")" + dir.path().string() + "\"\n", ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    form.show();
    constexpr int kArchmage = 44;
    ASSERT_TRUE(Find<UnitTreeView>(form, "tvBuilding")->selectNode(kArchmage));
    // Slot 8 of this unit holds the AHbz command, whose section the saved file is then searched
    // for.
    ASSERT_EQ(ResolveSlot(kArchmage, 8), CommandOf("AHbz"));
    auto* blizzard = form.findChild<IconElement*>(QStringLiteral("CardSlot8"));
    ASSERT_NE(blizzard, nullptr);
    ClickWithMouse(blizzard);
    // The key typed into etHotKey takes effect at once, with no other step to commit it.
    QTest::keyClick(Find(form, "etHotKey"), Qt::Key_X);
    ASSERT_TRUE(Find(form, "btSave")->isEnabled());  // the key took effect as it was typed

    dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::Yes);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    const std::string saved = ReadFile(dir.File("customkeys.txt"));
    const std::size_t section = saved.find("[AHbz]\r\n");
    ASSERT_NE(section, std::string::npos) << saved;
    // The first HotKey= line after the AHbz section must be the one holding X.
    EXPECT_EQ(saved.find("HotKey=X\r\n", section), saved.find("HotKey=", section)) << saved;
}

TEST(MainWindowCloseTest, AFailedSaveIsReportedAndKeepsTheWindowOpen) {
    const struct {
        std::string installPathLine;
        bool withPrefix;
        QString shownPath;
    } cases[] = {
        // A Windows path with no Wine prefix to map it names no file here,
        {kInstallPathLine, false, QStringLiteral("C:\\Games\\Warcraft III\\customkeys.txt")},
        // nor does one without a drive letter, prefix or not.
        {R"("InstallPathX"="\\Games\\WC3")" "\n", true, QStringLiteral("\\Games\\WC3\\customkeys.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownPath.toStdString());
        TempDir dir;
        WriteFile(dir.File("user.reg"), HiveText(c.installPathLine, ""));
        // The prefix's c: here is an empty directory, not a link, and the second case's path has
        // no drive letter for it to map.
        std::filesystem::create_directories(dir.File("dosdevices/c:"));
        ScriptedDialogs dialogs;
        // Only the second case passes the temporary directory as the prefix.
        TForm1 form(dialogs, {dir.File("user.reg"), c.withPrefix ? std::optional(dir.path().string()) : std::nullopt});
        ASSERT_TRUE(form.hotkeyTable().has_value());
        auto* save = Find(form, "btSave");
        save->setEnabled(true);

        dialogs.expectMessage(kUnsavedQuestion, Buttons::YesNoCancel, Answer::Yes);
        // After Yes the failed save is reported with the key file path as shown, and close() then
        // returns false.
        dialogs.expectMessage(QStringLiteral("保存失败：") + c.shownPath, Buttons::Ok, Answer::Ok, true);
        EXPECT_FALSE(form.close());
        EXPECT_TRUE(save->isEnabled());
    }
}

TEST(MainWindowCloseTest, ASaveOfAKeyFileThatCouldNotBeReadFails) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(R"("InstallPathX"=")" + dir.path().string() + "\"\n", ""));
    const std::string keyFile = dir.Write("customkeys.txt", "[CmdAttack]\r\nHotkey=W\r\n");
    // Grows the file to one byte over 64 MiB so that start-up cannot read it.
    std::filesystem::resize_file(keyFile, 64 * 1024 * 1024 + 1);
    ScriptedDialogs dialogs;
    // Said at once, not only when a save fails.
    dialogs.expectMessage(QStringLiteral("无法读取热键文件：%1\nFile too large\n").arg(QString::fromStdString(keyFile)),
                          Buttons::Ok, Answer::Ok, true);
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    auto* save = Find<QPushButton>(form, "btSave");
    save->setEnabled(true);  // as after an edit the loaded defaults already held

    dialogs.expectMessage(QStringLiteral("保存失败：%1\n打开时无法读取它（File too large）").arg(QString::fromStdString(keyFile)),
                          Buttons::Ok, Answer::Ok, true);
    save->click();
    EXPECT_TRUE(save->isEnabled());
    // The refused save left the file at its grown size rather than writing over it.
    EXPECT_EQ(std::filesystem::file_size(keyFile), 64u * 1024 * 1024 + 1);
}

// Another program saved the key file while the window had it open: the save asks before replacing its changes.
TEST(MainWindowCloseTest, ASaveAsksBeforeReplacingAnotherProgramsChanges) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(R"("InstallPathX"=")" + dir.path().string() + "\"\n", ""));
    const std::string keyFile = dir.Write("customkeys.txt", "[CmdAttack]\r\nHotkey=W\r\n");
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    auto* save = Find<QPushButton>(form, "btSave");
    form.show();
    constexpr int kArchmage = 44;
    ASSERT_TRUE(Find<UnitTreeView>(form, "tvBuilding")->selectNode(kArchmage));
    auto* blizzard = form.findChild<IconElement*>(QStringLiteral("CardSlot8"));
    ASSERT_NE(blizzard, nullptr);
    ClickWithMouse(blizzard);
    QTest::keyClick(Find(form, "etHotKey"), Qt::Key_Z);
    save->setEnabled(true);  // the click commits the key still in its field
    const std::string theirs = "[CmdAttack]\r\nHotkey=X\r\n";
    // Changes the key file on disk after the window has loaded it.
    WriteFile(keyFile, theirs);

    const QString question = QStringLiteral("文件已被其他程序修改：") + QString::fromStdString(keyFile);
    // No keeps the other program's file as written, and btSave stays enabled.
    dialogs.expectMessage(question, Buttons::YesNo, Answer::No, true);
    save->click();
    EXPECT_EQ(ReadFile(keyFile), theirs);
    EXPECT_TRUE(save->isEnabled());

    dialogs.expectMessage(question, Buttons::YesNo, Answer::Yes, true);
    save->click();
    EXPECT_FALSE(save->isEnabled());
    const std::string saved = ReadFile(keyFile);
    // Yes keeps the other program's content and adds the window's own AHbz section with Z.
    EXPECT_TRUE(saved.starts_with(theirs)) << saved;
    EXPECT_NE(saved.find("[AHbz]\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("HotKey=Z\r\n"), std::string::npos) << saved;

    // What the window saved itself is no one else's change.
    save->setEnabled(true);
    // No question is queued, so the save goes through without asking.
    save->click();
    EXPECT_FALSE(save->isEnabled());
}

TEST(MainWindowTest, TheContactBoxOpensTheProjectPageAndAMail) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    // Both the banner picture and the contact label react to mouse events sent to them.
    ClickWithMouse(Find(form, "Image15"));
    ClickWithMouse(Find(form, "Label1"));
    const std::vector<QUrl> expected = {QUrl(QString::fromUtf8(about::kProjectPage)),
                                        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::kMailAddress))};
    // The project page is opened first, then a mailto: link to the mail address, in click order.
    EXPECT_EQ(dialogs.openedUrls(), expected);
}

TEST(MainWindowTest, OnlyTheOtherSortButtonRebuildsTheTree) {
    TempDir dir;
    WriteFile(dir.File("user.reg"), HiveText(kInstallPathLine, ""));
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    auto* tree = Find<QTreeWidget>(form, "tvBuilding");
    QTreeWidgetItem* panel = tree->topLevelItem(1);
    panel->setExpanded(true);
    tree->setCurrentItem(panel->child(0));

    // Clicking the button that is already checked keeps the same items, their expansion and the
    // current item.
    Find<QRadioButton>(form, "radType")->click();
    EXPECT_EQ(tree->topLevelItem(1), panel);
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_EQ(tree->currentItem(), panel->child(0));

    Find<QRadioButton>(form, "radAlpha")->click();
    EXPECT_EQ(form.sortMode(), 1);
    // Sorting by name rebuilds the tree with 139 top-level items and clears the current item.
    EXPECT_EQ(tree->topLevelItemCount(), 139);
    EXPECT_EQ(tree->currentItem(), nullptr);
}

}  // namespace
}  // namespace keycard
