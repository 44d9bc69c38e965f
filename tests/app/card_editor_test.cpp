// The command card and the editor column, driven through the real window as a user drives them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/color_swatch.h"
#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "catalog/card_layout.h"
#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "catalog/unit_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/image_convert.h"
#include "editor/widgets/tip_field.h"
#include "editor/widgets/unit_tree_view.h"
#include "keyfile/gbk_codec.h"
#include "keyfile/value_lists.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Node indices into UnitCatalog(), as Select, Icon and ExpectCardOf take them; each test's cards
// depend on these matching the catalog's order.
constexpr int kAltarOfKings = 17;
constexpr int kBlacksmith = 20;
constexpr int kArchmage = 44;
constexpr int kArcher = 98;
constexpr int kHippogryphRider = 110;
constexpr int kGhoul = 125;
constexpr int kEntangledGoldMine = 87;

// Every tip field the column has; the read-only checks walk exactly these seven.
const char* const kTipNames[] = {"etTip", "etTip1", "etTip2", "etUnTip", "etResearchTip", "etReviveTip", "etAwakenTip"};

// -1 when no command has that section.
int CommandOf(const char* section) { return FindCommandBySection(section).value_or(-1); }

// Top-left of a slot's element on the four-column card; for slot 8, column 0 and row 2 give
// (0*88+14, 2*92+16) = (14, 200).
QPoint SlotPosition(int slot) { return {(slot % 4) * 88 + 14, (slot / 4) * 92 + 16}; }

// Sends the event straight to the widget at its centre, so the window needn't be shown or
// hit-tested; the button is always left, and buttons is the set still held after the event, hence
// NoButton for a release.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButtons buttons) {
    const QPointF centre = QRectF(target->rect()).center();
    QMouseEvent event(type, centre, target->mapToGlobal(centre), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press then a release, as a single click reaches a widget.
void Click(QWidget* target) {
    SendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, Qt::NoButton);
}

// Follows the order of a real double click, a full click and then the double-click event with its
// release, so a handler acting on the first press still sees it.
void DoubleClick(QWidget* target) {
    Click(target);
    SendMouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, Qt::NoButton);
}

// The user moves the keyboard on to the next control.
void Leave(QWidget* field) {
    // Only the focus-out event is sent and focus doesn't move, so the test sees just what the
    // field does on being left.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// Every filled slot of the node's card shows its own element at the slot, with the slot's command's
// picture, name and link; the elements of empty slots are hidden.
void ExpectCardOf(const TForm1& form, int node) {
    // Built once and shared by every call, as the reference pictures that each element is compared
    // with.
    static const IconTable icons;
    for (int s = 0; s < kCardSlots; ++s) {
        // Failure messages then name the node and slot being checked.
        SCOPED_TRACE("node " + std::to_string(node) + " slot " + std::to_string(s));
        const auto* icon = form.findChild<IconElement*>(QStringLiteral("CardSlot%1").arg(s));
        ASSERT_NE(icon, nullptr);
        // The command shown at the slot, negative for an empty slot.
        const int command = ResolveSlot(node, s);
        EXPECT_EQ(icon->isVisibleTo(&form), command >= 0);
        if (command < 0) continue;
        EXPECT_EQ(icon->pos(), SlotPosition(s));
        EXPECT_EQ(icon->tag(), s);
        // A template's slot links only place nodes in the tree; Hero Abilities opens the hero's learn card.
        const UnitNode& unit = UnitCatalog()[node];
        const bool linked = (unit.linkedNodes[s] >= 0 && unit.cardSlots[s] != kSlotFromTemplate) ||
                            OpensLearnCard({node}, command);
        const QString name = QString::fromStdString((*form.hotkeyTable())[command].displayName);
        // A linked slot's hint gets the double-click prompt after the name, and the hand cursor,
        // exactly when linked is true.
        EXPECT_EQ(icon->hint(), linked ? name + QStringLiteral("--双击进入") : name);
        EXPECT_EQ(icon->cursor().shape(), linked ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const Image* picture = icons.picture(command);
        // An element has a picture exactly when the table has one for the command, and it must
        // match pixel for pixel after ToPixmap's conversion.
        EXPECT_EQ(icon->pixmap().isNull(), picture == nullptr);
        if (picture != nullptr) {
            EXPECT_EQ(icon->pixmap().toImage(), ToPixmap(*picture).toImage());
        }
    }
}

// Each test calls Open first. Members are destroyed in reverse order, so the form goes before the
// scripted dialogs and the temporary directory it uses.
class CardEditorTest : public ::testing::Test {
protected:
    // The window over a key file in a fresh installation directory; no file when keyFile is empty.
    void Open(std::string_view keyFile = {}) {
        // The hive names the temporary directory as the install path, so the window looks there
        // for customkeys.txt, the file keyFilePath names.
        WriteFile(dir.File("user.reg"), HiveText(R"("InstallPathX"=")" + dir.path().string() + "\"\n", ""));
        if (!keyFile.empty()) WriteFile(keyFilePath(), keyFile);
        form = std::make_unique<TForm1>(dialogs, HiveLocation{dir.File("user.reg"), std::nullopt});
        // An ASSERT inside a void helper ends only Open, not the test that called it.
        ASSERT_TRUE(form->hotkeyTable().has_value());
    }

    std::string keyFilePath() const { return dir.File("customkeys.txt"); }

    // EXPECT rather than ASSERT: a missing control is reported by its name and nullptr is returned
    // to the caller.
    template <class T = QWidget>
    T* Find(const char* name) const {
        T* control = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Elements are named CardSlot0 up to kCardSlots - 1.
    IconElement* SlotIcon(int slot) const { return form->findChild<IconElement*>(QStringLiteral("CardSlot%1").arg(slot)); }

    // The element at the first slot of the shown card that holds command; nullptr when none does.
    IconElement* Icon(int command) const {
        // The node comes from the tree's current item, so Icon looks at whatever card the last
        // Select or double click left shown.
        const int node = UnitTreeView::nodeOf(Find<UnitTreeView>("tvBuilding")->currentItem());
        for (int s = 0; s < kCardSlots; ++s) {
            if (ResolveSlot(node, s) == command) return SlotIcon(s);
        }
        return nullptr;
    }

    // Selects through the tree view as a user would; the tests ASSERT the result before looking at
    // a card.
    bool Select(int node) { return Find<UnitTreeView>("tvBuilding")->selectNode(node); }

    int CurrentNode() { return UnitTreeView::nodeOf(Find<UnitTreeView>("tvBuilding")->currentItem()); }

    // Stops before clicking when the shown card lacks the command or its element is hidden.
    void ClickCommand(const char* section) {
        IconElement* icon = Icon(CommandOf(section));
        ASSERT_NE(icon, nullptr) << section;
        ASSERT_TRUE(icon->isVisibleTo(form.get())) << section;
        Click(icon);
    }

    // QTest::keyClick sends both the press and the release to the field.
    void PressKey(const char* field, Qt::Key key) { QTest::keyClick(Find(field), key); }

    // Reads the form's table directly, so it shows what has been committed from the column, not
    // what the fields show.
    const CommandRecord& Record(const char* section) const { return (*form->hotkeyTable())[CommandOf(section)]; }

    QString TipText(const char* field) const { return Find<TipEdit>(field)->toPlainText(); }

    // Visibility relative to the form, so it holds without the window being on screen.
    bool Shown(const char* name) const { return Find(name)->isVisibleTo(form.get()); }

    bool SaveEnabled() const { return Find("btSave")->isEnabled(); }

    TempDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(CardEditorTest, AClickedIconShowsItsCommandInTheColumn) {
    Open();
    ASSERT_TRUE(Select(kArchmage));
    // Blizzard sits at slot 8: column 0, row 2.
    IconElement* blizzard = Icon(CommandOf("AHbz"));
    EXPECT_EQ(blizzard->pos(), SlotPosition(8));
    EXPECT_EQ(blizzard->tag(), 8);
    EXPECT_EQ(blizzard->hint(), QStringLiteral("暴风雪"));
    // The column is made for the first button shown in it.
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("labName")), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("btToDef")), nullptr);

    // The first click builds the column and fills it from Blizzard's record.
    ClickCommand("AHbz");
    EXPECT_EQ(Find<QLabel>("labName")->text(), QStringLiteral("暴风雪"));
    EXPECT_EQ(Find<QLabel>("labName")->width(), Find<QLabel>("labName")->sizeHint().width());
    EXPECT_TRUE(Shown("Image14"));
    EXPECT_EQ(Find("Image14")->toolTip(), QStringLiteral("暴风雪"));
    EXPECT_FALSE(Find<QLabel>("Image14")->pixmap().isNull());
    for (const char* tool : {"btToDef", "chkAuto", "btCheck", "labColor", "shapeColor", "panelColor", "chkAutoTip"}) {
        EXPECT_TRUE(Shown(tool)) << tool;
    }
    // With no key file, Blizzard's key is B; the tips show plain text, without the colour codes
    // that the stored tips hold.
    EXPECT_EQ(Find<HotkeyField>("etHotKey")->key(), 'B');
    EXPECT_EQ(TipText("etTip"), QStringLiteral("Blizzard - [Level 1]"));
    EXPECT_EQ(TipText("etTip2"), QStringLiteral("Blizzard - [Level 3]"));
    EXPECT_EQ(TipText("etResearchTip"), QStringLiteral("Learn Blizzard - [Level %d]"));

    // A linked slot says so and shows the hand.
    ASSERT_TRUE(Select(kAltarOfKings));
    IconElement* archmage = Icon(CommandOf("Hamg"));
    EXPECT_EQ(archmage->hint(), QStringLiteral("大法师--双击进入"));
    EXPECT_EQ(archmage->cursor().shape(), Qt::PointingHandCursor);
    // The whole Altar card, linked and unlinked slots alike.
    ExpectCardOf(*form, kAltarOfKings);
    // Another card hides the column.
    EXPECT_FALSE(Shown("labName"));
    EXPECT_FALSE(Shown("etHotKey"));
    EXPECT_FALSE(Shown("btToDef"));
}

TEST_F(CardEditorTest, CommandsSharingAPictureEachHaveTheirOwnClickableIcon) {
    Open();
    // Only the tree by name holds the mine.
    Find<QRadioButton>("radAlpha")->click();
    ASSERT_TRUE(Select(kEntangledGoldMine));
    ExpectCardOf(*form, kEntangledGoldMine);
    // Both unload buttons show one picture, each at its own slot.
    IconElement* one = Icon(CommandOf("Slo2"));
    IconElement* all = Icon(CommandOf("Adri"));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(all, nullptr);
    // The shared picture is what this test is about; if the two commands stopped sharing one, the
    // checks below would no longer cover it.
    ASSERT_EQ(IconOwner(CommandOf("Slo2")), IconOwner(CommandOf("Adri")));
    EXPECT_NE(one, all);
    EXPECT_NE(one->pos(), all->pos());
    EXPECT_TRUE(one->isVisibleTo(form.get()));
    EXPECT_TRUE(all->isVisibleTo(form.get()));

    // Each click must show the command clicked, not the picture's owner, in the name, the key and
    // Image14's tooltip.
    Click(one);
    EXPECT_EQ(Find<QLabel>("labName")->text(), QStringLiteral("放出"));
    EXPECT_EQ(Find<HotkeyField>("etHotKey")->key(), 'L');
    Click(all);
    EXPECT_EQ(Find<QLabel>("labName")->text(), QStringLiteral("放出全部"));
    EXPECT_EQ(Find<HotkeyField>("etHotKey")->key(), 'U');
    EXPECT_EQ(Find("Image14")->toolTip(), QStringLiteral("放出全部"));
}

TEST_F(CardEditorTest, RowsTheCommandLacksAreLeftOutAndTheRestMoveUp) {
    Open();
    // For each command: the controls the column shows and their top edges; every other row must be
    // hidden. Rows are 28 pixels apart from 268 (268, 296, 324, 352, 380, 408), and a key's label
    // sits 4 pixels off its field; the Blacksmith's three level keys share one row.
    const struct {
        int node;
        const char* section;
        std::vector<std::pair<const char*, int>> shown;  // control, top
    } cases[] = {
        // A hero ability: one hot key for three level tips, and its research key and tip.
        {kArchmage, "AHbz", {{"etHotKey", 268}, {"labHotKey", 272}, {"etTip", 296}, {"etTip1", 324}, {"etTip2", 352},
                             {"etResearchHotKey", 380}, {"labResearchHotKey", 384}, {"etResearchTip", 408}}},
        {kGhoul, "Ahrl", {{"etHotKey", 268}, {"labHotKey", 272}, {"etTip", 296}, {"labUnHotKey", 324}, {"etUnHotKey", 328},
                          {"etUnTip", 352}}},
        {kBlacksmith, "Rhme", {{"etHotKey", 268}, {"etHotKey1", 268}, {"etHotKey2", 268}, {"labHotKey", 272}, {"etTip", 296}, {"etTip1", 324},
                               {"etTip2", 352}}},
    };
    // Every row control the column can show; each is hidden unless its case lists it.
    const char* const rows[] = {"etHotKey", "etHotKey1", "etHotKey2", "labHotKey", "etTip", "etTip1", "etTip2",
                                "labUnHotKey", "etUnHotKey", "etUnTip", "etResearchHotKey", "labResearchHotKey",
                                "etResearchTip", "etReviveTip", "etAwakenTip"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        ASSERT_TRUE(Select(c.node));
        ClickCommand(c.section);
        for (const char* row : rows) {
            // Compared as std::string because the case holds char pointers, which would otherwise
            // compare by address.
            const auto it = std::find_if(c.shown.begin(), c.shown.end(), [&](const auto& s) { return std::string(s.first) == row; });
            EXPECT_EQ(Shown(row), it != c.shown.end()) << row;
            if (it != c.shown.end()) {
                EXPECT_EQ(Find(row)->y(), it->second) << row;
            }
        }
    }
}

TEST_F(CardEditorTest, ATypedHotKeyRemakesItsTipsAndReachesTheTableAtOnce) {
    Open();
    ASSERT_TRUE(Select(kArchmage));
    ClickCommand("AHbz");
    // A typed key reaches the table at once, without leaving the field.
    PressKey("etHotKey", Qt::Key_X);
    EXPECT_TRUE(SaveEnabled());
    // One key drives all three level tips.
    EXPECT_EQ(TipText("etTip"), QStringLiteral("Blizzard - [Level 1] -- (X)"));
    EXPECT_EQ(TipText("etTip2"), QStringLiteral("Blizzard - [Level 3] -- (X)"));
    // Stored already, before the field is left or another command clicked.
    EXPECT_EQ(Record("AHbz").value(Field::Hotkey), "X");
    EXPECT_TRUE(Record("AHbz").modified);
    // Leaving the field changes nothing more.
    Leave(Find("etHotKey"));
    EXPECT_EQ(TipText("etTip"), QStringLiteral("Blizzard - [Level 1] -- (X)"));

    // Opening Water Elemental must leave Blizzard's record as typed; the stored level 1 tip holds
    // the gold colour codes around the level and the key, which the field shows without.
    ClickCommand("AHwe");
    EXPECT_EQ(Find<QLabel>("labName")->text(), QStringLiteral("水元素"));
    const CommandRecord& record = Record("AHbz");
    EXPECT_TRUE(record.modified);
    EXPECT_EQ(record.value(Field::Hotkey), "X");
    EXPECT_EQ(SplitList(record.value(Field::Tip)).pieces[0], "Blizzard - [|cffffcc00Level 1|r] -- (|cffffcc00X|r)");
}

TEST_F(CardEditorTest, SwitchingTheTreeOrderKeepsAKeyStillOnlyInTheColumn) {
    Open();
    ASSERT_TRUE(Select(kArchmage));
    ClickCommand("AHbz");
    PressKey("etHotKey", Qt::Key_X);
    // Rebuilding the tree in the other order must drop neither the key in the table nor the
    // unsaved state.
    Find<QRadioButton>("radAlpha")->click();
    EXPECT_EQ(Record("AHbz").value(Field::Hotkey), "X");
    EXPECT_TRUE(SaveEnabled());
}

TEST_F(CardEditorTest, DoubleClickingALinkedIconEntersItsCardThroughTheTree) {
    const struct {
        int sortMode;
        int node;
        const char* section;
        int entered;  // -1: the card stays
    } cases[] = {
        {0, kAltarOfKings, "Hamg", kArchmage},
        // The by-type tree holds no Hippogryph Rider.
        {0, kArcher, "Aco2", -1},
        {1, kArcher, "Aco2", kHippogryphRider},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // A fresh window for each case, so the sort order and the column start from their
        // defaults.
        form.reset();
        Open();
        // Sort mode 1 is the by-name tree.
        if (c.sortMode == 1) Find<QRadioButton>("radAlpha")->click();
        ASSERT_TRUE(Select(c.node));
        IconElement* icon = Icon(CommandOf(c.section));
        // The first click opens the command in the column, so the typed key goes to it.
        Click(icon);
        // A key typed but not yet stored: the double click commits it first.
        PressKey("etHotKey", Qt::Key_Q);
        // The double click must store Q whether the card then changes or stays.
        DoubleClick(icon);
        EXPECT_EQ(Record(c.section).value(Field::Hotkey), "Q");
        // entered -1 means the card stays on the starting node.
        EXPECT_EQ(CurrentNode(), c.entered < 0 ? c.node : c.entered);
        ExpectCardOf(*form, CurrentNode());
    }
}

// "" when the texts are equal, else the first line where they part.
std::string FirstDifferentLine(const std::string& actual, const std::string& expected) {
    if (actual == expected) return "";
    // a and e point at the first differing byte of each text; when one text is a prefix of the
    // other, one of them points at its end.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto lineOf = [](const std::string& text, std::string::const_iterator at) {
        const std::size_t offset = static_cast<std::size_t>(at - text.begin());
        // Searches back from the byte before the difference, so a difference at a newline reports
        // the line it ends: in "ab\ncd", offset 2 gives "ab" and offset 3 gives "cd"; offset 0 has
        // no byte before it.
        const std::size_t newline = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
        const std::size_t begin = newline == std::string::npos ? 0 : newline + 1;
        // At the last line find gives npos, and substr cuts the too-long count to the text's end.
        return text.substr(begin, text.find('\n', begin) - begin);
    };
    return "actual: " + lineOf(actual, a) + "\nexpected: " + lineOf(expected, e);
}

TEST_F(CardEditorTest, ViewingEveryCommandOfEveryCardLeavesTheKeyFileAsItWas) {
    for (const char* fixture : {"real/zh-cn-gbk.txt", "real/zxcv-grid.txt"}) {
        SCOPED_TRACE(fixture);
        form.reset();
        // KEYCARD_FIXTURES is a macro naming the fixtures directory.
        const std::string original = ReadFile(std::string(KEYCARD_FIXTURES) + "/" + fixture);
        ASSERT_FALSE(original.empty());
        Open(original);
        // Each order's tree lacks some nodes; together they hold all. The second runs backwards, so
        // cards follow each other in other pairs.
        int visited = 0;
        for (const char* order : {"radType", "radAlpha"}) {
            Find<QRadioButton>(order)->click();
            const bool backwards = std::string(order) == "radAlpha";
            for (int i = 0; i < kNodeCount; ++i) {
                const int node = backwards ? kNodeCount - 1 - i : i;
                // Skips nodes that the current order's tree lacks.
                if (Find<UnitTreeView>("tvBuilding")->firstItemOf(node) == nullptr) continue;
                ASSERT_TRUE(Select(node)) << node;
                ++visited;
                ExpectCardOf(*form, node);
                for (int s = 0; s < kCardSlots; ++s) {
                    IconElement* icon = SlotIcon(s);
                    // Clicking every visible slot opens each command in the column and commits the
                    // one before it, which must still leave every record unmodified.
                    if (icon->isVisibleTo(form.get())) Click(icon);
                }
            }
        }
        // Nodes held by both trees are visited twice, so more visits than nodes shows the second
        // order ran too.
        EXPECT_GT(visited, kNodeCount);
        // Saving with nothing changed must leave Save disabled and the file byte for byte as read.
        form->btSaveClick();
        EXPECT_FALSE(SaveEnabled());
        for (const CommandRecord& record : *form->hotkeyTable()) EXPECT_FALSE(record.modified) << record.sectionName;
        // On failure the message shows the first differing line of each text instead of both whole
        // files.
        EXPECT_EQ(FirstDifferentLine(ReadFile(keyFilePath()), original), "");
    }
}

TEST_F(CardEditorTest, ResetFillsTheDefaultsAndTheSaveRemovesTheSectionsKeys) {
    // A three-level Rhme with its own keys and tips, and CmdMove as a section the reset must not
    // touch; lines end in CRLF as in the game's files.
    Open("[Rhme]\r\nHotkey=Q,W,E\r\nTip=one,two,three\r\n\r\n[CmdMove]\r\nHotkey=Z\r\n");
    ASSERT_TRUE(Select(kBlacksmith));
    ClickCommand("Rhme");
    EXPECT_EQ(TipText("etTip1"), QStringLiteral("two"));

    // The reset fills Rhme's defaults: S for each level and the three stock upgrade tips.
    Find<QAbstractButton>("btToDef")->click();
    EXPECT_TRUE(SaveEnabled());
    for (const char* field : {"etHotKey", "etHotKey1", "etHotKey2"}) EXPECT_EQ(Find<HotkeyField>(field)->key(), 'S') << field;
    EXPECT_EQ(TipText("etTip"), QStringLiteral("Upgrade to Iron Forged Swords"));
    EXPECT_EQ(TipText("etTip1"), QStringLiteral("Upgrade to Steel Forged Swords"));
    EXPECT_EQ(TipText("etTip2"), QStringLiteral("Upgrade to Mithril Forged Swords"));
    // The three-level layout stays, with etTip2 on its row at 352.
    EXPECT_EQ(Find("etTip2")->y(), 352);

    // Saving a section that holds only defaults drops its keys; CmdMove's line stays.
    Find<QAbstractButton>("btSave")->click();
    EXPECT_FALSE(SaveEnabled());
    const std::string saved = ReadFile(keyFilePath());
    EXPECT_EQ(saved.find("Q,W,E"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("one"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Hotkey=Z"), std::string::npos) << saved;
}

TEST_F(CardEditorTest, ThePickedColourGoesToTheSelectionOfTheFirstTipButNotTheLevelTips) {
    Open();
    ASSERT_TRUE(Select(kArchmage));
    ClickCommand("AHbz");
    // Each tip field keeps its own selection; both are selected so the test shows that only etTip
    // takes the colour.
    for (const char* name : {"etTip", "etTip1"}) {
        auto* tip = Find<TipEdit>(name);
        QTextCursor all(tip->document());
        all.select(QTextCursor::Document);
        tip->setTextCursor(all);
    }
    // Level 2 as it reads before any colour.
    const std::string level2 = ReadTip(Find<TipEdit>("etTip1")->content());

    // A cancelled colour dialog leaves the swatch white and changes nothing.
    dialogs.expectColor(std::nullopt);
    Click(Find("labColor"));
    EXPECT_EQ(Find<ColorSwatch>("shapeColor")->color(), QColor(Qt::white));

    // Clicking the swatch also opens the dialog; the red goes to etTip's selection.
    dialogs.expectColor(QColor(255, 0, 0));
    Click(Find("shapeColor"));
    EXPECT_EQ(Find<ColorSwatch>("shapeColor")->color(), QColor(255, 0, 0));
    EXPECT_EQ(ReadTip(Find<TipEdit>("etTip1")->content()), level2);

    ClickCommand("AHwe");
    // Level 1 as a whole is wrapped in red and holds no other codes; level 2 is as before, and
    // level 3 keeps its gold codes.
    EXPECT_EQ(Record("AHbz").value(Field::Tip), "|cffff0000Blizzard - [Level 1]|r," + level2 +
                                                    ",|cffffcc00B|rlizzard - [|cffffcc00Level 3|r]");
    EXPECT_TRUE(SaveEnabled());
}

TEST_F(CardEditorTest, WithoutAutomaticTipsTheTipsTakeTypingAndTheCommitStoresIt) {
    Open();
    ASSERT_TRUE(Select(kArchmage));
    ClickCommand("AHbz");
    // With automatic tips on, as after opening, each tip field is read-only.
    for (const char* name : kTipNames) EXPECT_TRUE(Find<TipEdit>(name)->isReadOnly()) << name;

    // After this click every tip field takes typing.
    Find<QAbstractButton>("chkAutoTip")->click();
    for (const char* name : kTipNames) EXPECT_FALSE(Find<TipEdit>(name)->isReadOnly()) << name;
    auto* tip = Find<TipEdit>("etTip");
    tip->moveCursor(QTextCursor::End);
    // Of the three characters only "!" reaches the stored tip, as the check below shows.
    QTest::keyClicks(tip, "!|,");
    // A changed key remakes no tip now; key and typed tip reach the table.
    PressKey("etHotKey", Qt::Key_X);
    Leave(Find("etHotKey"));
    EXPECT_TRUE(SaveEnabled());

    ClickCommand("AHwe");
    // Level 1 keeps the gold B of the old key: with automatic tips off, the new key X remakes
    // nothing.
    EXPECT_EQ(SplitList(Record("AHbz").value(Field::Tip)).pieces[0], "|cffffcc00B|rlizzard - [|cffffcc00Level 1|r]!");
    EXPECT_EQ(Record("AHbz").value(Field::Hotkey), "X");
    EXPECT_TRUE(SaveEnabled());
    // The switch stays off when another command is opened.
    for (const char* name : kTipNames) EXPECT_FALSE(Find<TipEdit>(name)->isReadOnly()) << name;
}

TEST_F(CardEditorTest, LongChineseLevelTipsStopAtTheListsRoomAndKeepEveryLevel) {
    Open();
    ASSERT_TRUE(Select(kArchmage));
    ClickCommand("AHbz");
    Find<QAbstractButton>("chkAutoTip")->click();
    // Level 3 as stored before the edits, to compare with afterwards.
    const std::string level3 = SplitList(Record("AHbz").value(Field::Tip)).pieces[2];

    // Blizzard's name repeated and cut to 64 characters, each two bytes in GBK: 128 bytes.
    const QString chinese = QString::fromUtf8("暴风雪").repeated(22).left(64);
    for (const char* name : {"etTip", "etTip1"}) {
        auto* tip = Find<TipEdit>(name);
        tip->selectAll();
        // One key press a character, as an input method commits them.
        for (QChar c : chinese) {
            // Only the event's text matters; Key_unknown carries no key of its own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(tip, &press);
        }
    }
    // Level 1 takes all 64 characters.
    EXPECT_EQ(TipText("etTip"), chinese);
    // 255 bytes less level 1 (128), level 3 (44) and two commas leave 81: forty characters.
    EXPECT_EQ(TipText("etTip1"), chinese.left(40));

    // Colouring that would take the list past its room is refused and said.
    auto* level1 = Find<TipEdit>("etTip");
    level1->selectAll();
    // The dialog answers red, and then the refusal message must come up and be answered with OK.
    dialogs.expectColor(QColor(255, 0, 0));
    dialogs.expectMessage(QString::fromUtf8(kColourTooLongText), Buttons::Ok, Answer::Ok);
    Click(Find("labColor"));
    // No colour code got into level 1.
    EXPECT_EQ(ReadTip(level1->content()).find('|'), std::string::npos);

    // Leaving Blizzard and opening it again shows level 3 unchanged by the edits.
    ClickCommand("AHwe");
    ClickCommand("AHbz");
    EXPECT_EQ(ReadTip(Find<TipEdit>("etTip2")->content()), level3);
    const std::string stored = Record("AHbz").value(Field::Tip);
    EXPECT_EQ(SplitList(stored).pieces[2], level3);
    EXPECT_EQ(GbkToUtf8(SplitList(stored).pieces[1]), chinese.left(40).toStdString());

    form->btSaveClick();
    // Level 3 appears in the saved file after its comma, whole.
    EXPECT_NE(ReadFile(keyFilePath()).find("," + level3), std::string::npos);
}

// A Chinese player's file, in either encoding: shown as Chinese, its tip follows a new key in its own words, and
// the save keeps the file's encoding and every line it did not change.
TEST_F(CardEditorTest, AChinesePlayersTipFollowsTheKeyInTheFilesOwnEncoding) {
    // A node index into UnitCatalog(), like the constants above.
    constexpr int kFootman = 32;
    for (const char* fixture : {"zh-cn-gbk.txt", "zh-cn.txt"}) {
        SCOPED_TRACE(fixture);
        const std::string original = ReadFile(std::string(KEYCARD_FIXTURES) + "/real/" + fixture);
        // zh-cn.txt is the UTF-8 copy; the other is GBK.
        const bool utf8 = std::string_view(fixture) == "zh-cn.txt";
        Open(original);
        // The game's own file in the game's own encoding is not named; in UTF-8 it is, with its encoding.
        EXPECT_EQ(form->windowTitle().startsWith(QStringLiteral("customkeys.txt (UTF-8) - ")), utf8);
        ASSERT_TRUE(Select(kFootman));
        ClickCommand("CmdStop");
        // The tip shown without its colour code: the key letter S, then the name.
        EXPECT_EQ(TipText("etTip"), QStringLiteral("S停止"));
        PressKey("etHotKey", Qt::Key_W);
        Leave(Find("etHotKey"));
        // The tip's key letter follows the new key W.
        EXPECT_EQ(TipText("etTip"), QStringLiteral("W停止"));
        form->btSaveClick();

        const std::string chinese = utf8 ? "\xE5\x81\x9C\xE6\xAD\xA2" : "\xCD\xA3\xD6\xB9";  // 停止
        EXPECT_EQ(Record("CmdStop").value(Field::Tip), "|cffffcc00W|r" + chinese);
        // Only the two lines of Stop changed.
        const std::string before = "[CmdStop]\r\nTip=|cffffcc00S|r" + chinese + "\r\nHotkey=S\r\n";
        std::string expected = original;
        ASSERT_NE(expected.find(before), std::string::npos);
        // The saved key line is spelled HotKey where the file had Hotkey; the expected text
        // records that.
        expected.replace(expected.find(before), before.size(),
                         "[CmdStop]\r\nTip=|cffffcc00W|r" + chinese + "\r\nHotKey=W\r\n");
        EXPECT_EQ(ReadFile(keyFilePath()), expected);
        // The save leaves a .bak beside the file; both go, so the next fixture starts without this
        // one's files.
        form.reset();
        std::filesystem::remove(keyFilePath());
        std::filesystem::remove(keyFilePath() + ".bak");
    }
}

// Storm, Earth, And Fire has one level: its tip is one text though it holds commas.
TEST_F(CardEditorTest, ATipThatHoldsCommasButHasOneLevelTakesOneRow) {
    constexpr int kPandarenBrewmaster = 4;
    Open();
    ASSERT_TRUE(Select(kPandarenBrewmaster));
    // ANef's single-level tip holds commas but must not be split into level rows.
    ClickCommand("ANef");
    EXPECT_EQ(TipText("etTip"), QStringLiteral("Storm, Earth, And Fire"));
    EXPECT_FALSE(Shown("etTip1"));
    EXPECT_EQ(TipText("etResearchTip"), QStringLiteral("Learn Storm, Earth, And Fire"));
}

TEST(CardEditorWithoutTableTest, HandlersTouchNothingWhenTheStartUpEndedEarly) {
    TempDir dir;
    // A hive with no install path, so the start-up has to ask for the game folder.
    WriteFile(dir.File("user.reg"), HiveText("", ""));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("程序未搜索到冰封王座目录，请手工指定"), Buttons::Ok, Answer::Ok);
    // An empty answer for the game folder ends the start-up with no table.
    dialogs.expectGameFolder(QString());
    TForm1 form(dialogs, {dir.File("user.reg"), std::nullopt});
    ASSERT_FALSE(form.hotkeyTable().has_value());

    // The first icon element the form holds, to pass to the handlers below.
    IconElement* icon = form.findChild<IconElement*>();
    ASSERT_NE(icon, nullptr);
    // Each handler is called directly with no table; none may build the column or enable Save.
    form.PanelClick(icon);
    form.ImageDblClick(icon);
    form.etHotKeyExit(form.findChild<HotkeyField*>(QStringLiteral("etHotKey")));
    form.labColorClick();
    form.btToDefClick();
    form.chkAutoTipClick();
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("labName")), nullptr);  // no column was made
    // Save stays disabled after all the handlers.
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("btSave"))->isEnabled());
}

}  // namespace
}  // namespace keycard
