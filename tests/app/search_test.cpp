// The search field above the tree, driven from the keyboard as a player drives it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/ui_language.h"
#include "app/main_window.h"
#include "app/window_fixture.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {

// Node numbers as selectNode takes them and currentNode reports them.
constexpr int kAltarOfKings = 17;
constexpr int kPeasant = 29;
constexpr int kArchmage = 44;

struct Window : testing::GameWindow {
    // Key clicks and focus checks need a shown, active window, so the fixture waits until the form
    // becomes active.
    Window() {
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QLineEdit* field() const { return find<QLineEdit>("edSearch"); }
    // Sends one key click per character.
    void type(const char* text) const { QTest::keyClicks(field(), QString::fromUtf8(text)); }
    // Chinese arrives from the input method.
    void compose(const char* text) const {
        // Key clicks cannot type Chinese, so the text arrives as an input method commits it: an
        // empty preedit string and the text as the commit string.
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(field(), &composed);
    }
    // Only the top-level captions, which while searching are the flat list of matches.
    QStringList listed() const {
        QStringList captions;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) captions << tree()->topLevelItem(i)->text(0);
        return captions;
    }
};

TEST(SearchTest, CtrlFThenPinyinThenEnterOpensTheCard) {
    Window window;
    EXPECT_EQ(window.find<QAction>("actFind")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    // The shortcut works while the tree has focus and moves focus to the search field.
    QTest::keyClick(window.tree(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window.form->focusWidget(), window.field());

    window.type("nm");
    // Initials match too, and the results are flat: the first item has no children.
    EXPECT_EQ(window.tree()->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(window.listed().contains(QStringLiteral("Peasant (农民)")));
    window.field()->clear();
    window.type("nongmin");
    EXPECT_EQ(window.listed().front(), QStringLiteral("Peasant (农民)"));
    // Nodes match through their buttons as well, listed as the card's caption followed by the
    // button's name.
    EXPECT_TRUE(window.listed().contains(QStringLiteral("Town Hall (城镇)：农民")));
    // Return opens the first match and gives focus back to the tree.
    QTest::keyClick(window.field(), Qt::Key_Return);
    EXPECT_EQ(window.currentNode(), kPeasant);
    EXPECT_EQ(window.form->focusWidget(), window.tree());
}

// A node found by a button opens with that button in the column; Esc brings the whole tree back, on the card shown.
TEST(SearchTest, AButtonsNameSelectsItAndEscBringsTheTreeBack) {
    Window window;
    window.form->FindClick();
    window.compose("暴风雪");
    ASSERT_EQ(window.listed(), QStringList({"Archmage (大法师)：暴风雪"}));
    QTest::keyClick(window.field(), Qt::Key_Return);
    EXPECT_EQ(window.currentNode(), kArchmage);
    EXPECT_EQ(window.find<QLabel>("labName")->text(), QStringLiteral("暴风雪"));
    EXPECT_EQ(window.find<HotkeyField>("etHotKey")->key(), 'B');

    window.form->FindClick();
    // FindClick selects the field's text, so typing replaces it.
    window.type("x");  // replaces the selected text
    EXPECT_EQ(window.field()->text(), "x");
    QTest::keyClick(window.field(), Qt::Key_Escape);
    EXPECT_TRUE(window.field()->text().isEmpty());
    // The five top-level groups of the by-type tree.
    EXPECT_EQ(window.listed(), QStringList({"Neutral (中立建筑)", "Human Build Panel (人类建筑面板)", "Orc Build Panel (兽族建筑面板)",
                                            "Night Elf Build Panel (夜精灵建筑面板)", "Undead Build Panel (亡灵建筑面板)"}));
    EXPECT_EQ(window.currentNode(), kArchmage);
    EXPECT_EQ(window.find<QLabel>("labName")->text(), QStringLiteral("暴风雪"));
}

// The nodes found follow the tree's order, those found by their own name first; in English the captions are English.
TEST(SearchTest, TheListFollowsTheOrderAndTheLanguage) {
    // The language is global, so Chinese is restored after the block, once the window inside it is
    // gone.
    UseLanguage(Language::English);
    {
        Window window;
        window.form->FindClick();
        window.type("altar");
        const QStringList byType = window.listed();
        EXPECT_EQ(byType.front(), "Altar of Kings");
        // Switching to by-name order keeps the same matches but sorts them case-insensitively.
        window.find<QRadioButton>("radAlpha")->click();
        const QStringList byName = window.listed();
        EXPECT_EQ(byName.size(), byType.size());
        EXPECT_NE(byName, byType);
        EXPECT_TRUE(std::is_sorted(byName.begin(), byName.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }));

        window.field()->clear();
        window.type("Archmage");
        // Own-name matches come before the matches through a button.
        EXPECT_EQ(window.listed().mid(0, 2), QStringList({"Archmage", "Altar of Kings: Archmage"}));
        EXPECT_EQ(window.tree()->topLevelItemCount(), 2);
        QTest::keyClick(window.field(), Qt::Key_Return);
        EXPECT_EQ(window.currentNode(), kArchmage);
        // Choosing the match through a button opens the Altar's card with Archmage shown in the
        // column.
        window.tree()->setCurrentItem(window.tree()->topLevelItem(1));
        EXPECT_EQ(window.currentNode(), kAltarOfKings);
        EXPECT_EQ(window.find<QLabel>("labName")->text(), "Archmage");
    }
    UseLanguage(Language::Chinese);
}

}  // namespace
}  // namespace keycard
