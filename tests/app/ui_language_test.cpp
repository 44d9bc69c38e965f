/*
 * Tests the choice of language and every text the user sees in each language. Language choice is
 * checked from a list of locales, from a language name, and from a child run of the program under
 * set locale variables. The window's captions, tree, hints, messages and clash list are compared
 * against a table per language. The core's error texts are checked in both languages, and every
 * caption must fit its fixed-size control. Each test switches the global language through
 * LanguageScope, which restores Chinese afterwards. Each window is built over a temporary registry
 * hive whose install path is the temporary folder, with scripted dialogs answering.
 */
#include "app/ui_language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/control_table.h"
#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Chinese, the language every other test expects, comes back when the test ends.
class LanguageScope {
public:
    // Switches the language for the whole program, not just one window.
    explicit LanguageScope(Language language) { UseLanguage(language); }
    ~LanguageScope() { UseLanguage(Language::Chinese); }
};

// A window over a key file that does not exist yet: the defaults.
struct Window {
    // Members are destroyed in reverse order: the form first, then the dialogs, whose destructor
    // reports unused steps, then the folder.
    TempDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    Window() {
        // The hive names the temporary folder as the install path, so the window starts without
        // asking for the game's folder.
        WriteFile(dir.File("user.reg"), HiveText("\"InstallPathX\"=\"" + dir.path().string() + "\"\n", ""));
        form = std::make_unique<TForm1>(dialogs, HiveLocation{dir.File("user.reg"), std::nullopt});
    }

    template <class T = QWidget>
    T* find(const char* name) const {
        // A missing control fails the test without stopping it and comes back as nullptr.
        T* control = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

bool HasChinese(const QString& text) {
    // Counts any UTF-16 unit from 0x2E80 up, so CJK punctuation and the halves of surrogate pairs
    // count as Chinese too.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// Other widgets give an empty text and are treated as having no caption.
QString ShownText(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    return {};
}

TEST(LanguageTest, ChineseForChineseLocalesEnglishForAnyOther) {
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{"zh-CN"}, Language::Chinese},       {{"zh_TW", "en"}, Language::Chinese}, {{"zh"}, Language::Chinese},
        {{"en-US"}, Language::English},       {{"fr-FR", "zh-CN"}, Language::English},
        {{"C"}, Language::English},           {{}, Language::English},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocales(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
    EXPECT_EQ(ParseLanguageName("zh_CN"), Language::Chinese);
    EXPECT_EQ(ParseLanguageName("en"), Language::English);
    // Unknown and empty names give no language instead of a default.
    EXPECT_EQ(ParseLanguageName("fr"), std::nullopt);
    EXPECT_EQ(ParseLanguageName(""), std::nullopt);
}

// The program as a user's shell starts it: the locale variables in Qt's order of precedence, and --lang over them.
TEST(LanguageTest, TheProgramFollowsTheLocaleVariablesAndTheOption) {
    TempDir dir;
    const std::string keyFile = dir.Write("customkeys.txt", "");
    const std::string chinese = "共 2 处热键冲突，涉及 1 张命令卡";
    const std::string english = "2 hotkey clashes on 1 command card";
    const struct {
        std::string environment;
        std::string option;
        const std::string& expected;
    } cases[] = {
        {"LANG=zh_CN.UTF-8", "", chinese},
        {"LANG=en_US.UTF-8", "", english},
        {"LANG=fr_FR.UTF-8", "", english},  // neither: English
        {"", "", english},
        {"LANG=de_DE.UTF-8 LC_MESSAGES=zh_CN.UTF-8", "", chinese},
        {"LANG=en_US.UTF-8 LC_ALL=zh_TW.UTF-8", "", chinese},
        {"LANG=en_US.UTF-8 LANGUAGE=zh_CN:en", "", chinese},
        {"LANG=zh_CN.UTF-8 LANGUAGE=en", "", english},
        {"LANG=en_US.UTF-8", "--lang zh_CN ", chinese},
        {"LANG=zh_CN.UTF-8", "--lang en ", english},
    };
    for (const auto& c : cases) {
        // env first removes all four locale variables, so only the case's variables and the option
        // reach the program. The path is quoted, and stderr is dropped so only stdout is read.
        const std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + c.environment + " '" +
                                    KEYCARD_EXECUTABLE + "' " + c.option + "check --file '" + keyFile + "' 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        // pclose gives -1 only when the child cannot be waited for; the program's exit status is
        // not checked.
        EXPECT_NE(::pclose(pipe), -1);
        // Searches for a newline before the final one, for example "a\nb\n" (size 4) finds index 1
        // and leaves "b\n", the summary line of check.
        const std::size_t lastLine = output.rfind('\n', output.size() - 2);
        EXPECT_EQ(output.substr(lastLine + 1), c.expected + "\n") << c.environment << " " << c.option;
    }
}

TEST(LanguageTest, TheWindowSpeaksEachLanguage) {
    const struct {
        Language language;
        QString title, save, sortByType, fileMenu, quit, aboutAction, treeFirst, treeFirstChild, question, caption,
            linkHint, goldMineClash, goldMineClash2, checkCaption, clashCard, clashButton, clashSummary;
    } cases[] = {
        {Language::Chinese, "keycard 魔兽争霸III自定义热键编辑器--版本 " KEYCARD_VERSION "--keycard 开发组", "保存修改",
         "按类型排序", "文件(&F)", "退出(&X)", "关于 keycard(&A)", "Neutral (中立建筑)", "Neutral Shop (商店)",
         "此操作将会删除以前所有的自定义热键内容，确定么？", "确认", "农民--双击进入",
         "缠绕金矿的放出全部的热键和载入的反置热键使用了相同的定义", "缠绕金矿的放出的热键和载入的热键使用了相同的定义",
         "冲突检验", "缠绕金矿 (Entangled Gold Mine)", "放出全部 [热键 U]", "共 2 处热键冲突，涉及 1 张命令卡"},
        {Language::English, "keycard Warcraft III Custom Hotkey Editor -- version " KEYCARD_VERSION " -- the keycard team",
         "Save", "By type", "&File", "E&xit", "&About keycard", "Neutral", "Neutral Shop",
         "This deletes all your custom hotkeys. Continue?", "Confirm", "Peasant -- double-click to open",
         "On Entangled Gold Mine, the hotkey of Unload All and the unhotkey of Load are the same key",
         "On Entangled Gold Mine, the hotkey of Load Wisp and the hotkey of Load are the same key", "Clash Check",
         "Entangled Gold Mine", "Unload All [hotkey U]", "2 hotkey clashes on 1 command card"},
    };
    for (const auto& c : cases) {
        // The save caption tells the two cases apart in failure messages.
        SCOPED_TRACE(c.save.toStdString());
        LanguageScope language(c.language);
        Window window;
        TForm1& form = *window.form;
        // The title leads with the key file's name and its encoding.
        EXPECT_EQ(form.windowTitle(), QStringLiteral("customkeys.txt (GBK) - ") + c.title);
        EXPECT_EQ(window.find<QPushButton>("btSave")->text(), c.save);
        EXPECT_EQ(window.find<QRadioButton>("radType")->text(), c.sortByType);
        EXPECT_EQ(window.find<QMenu>("menuFile")->title(), c.fileMenu);
        EXPECT_EQ(window.find<QAction>("actQuit")->text(), c.quit);
        EXPECT_EQ(window.find<QAction>("actAbout")->text(), c.aboutAction);

        auto* tree = window.find<UnitTreeView>("tvBuilding");
        ASSERT_GT(tree->topLevelItemCount(), 0);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), c.treeFirst);
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), c.treeFirstChild);

        // The Town Hall's first slot trains peasants and leads to their card.
        ASSERT_TRUE(tree->selectNode(13));
        EXPECT_EQ(window.find<IconElement>("CardSlot0")->hint(), c.linkHint);

        // Matched as a prefix, and answering No keeps the custom hotkeys.
        window.dialogs.expectMessage(c.question, Buttons::YesNo, Answer::No, true);
        window.find<QPushButton>("btDeleteAll")->click();
        // Checked at once, so a missing question fails in this language's case rather than at the
        // window's end.
        window.dialogs.verifyAllUsed();
        ASSERT_FALSE(window.dialogs.captions().isEmpty());
        EXPECT_EQ(window.dialogs.captions().back(), c.caption);

        // The checks name cards and buttons in the language: the gold mine's card (listed by name only) and the
        // whole-catalog list.
        window.find<QRadioButton>("radAlpha")->click();
        ASSERT_TRUE(tree->selectNode(87));
        window.dialogs.expectMessage(c.goldMineClash, Buttons::Ok, Answer::Ok);
        window.dialogs.expectMessage(c.goldMineClash2, Buttons::Ok, Answer::Ok);
        // The two messages must come in this order, each with an OK button.
        form.btCheckClick();
        EXPECT_EQ(window.dialogs.captions().back(), c.checkCaption);
        window.dialogs.expectClashList(std::nullopt);
        window.find<QAction>("actAllClashes")->trigger();
        window.dialogs.verifyAllUsed();
        ASSERT_EQ(window.dialogs.clashRows().size(), 2u);
        EXPECT_EQ(window.dialogs.clashRows()[0].card, c.clashCard);
        EXPECT_EQ(window.dialogs.clashRows()[0].higher, c.clashButton);
        EXPECT_EQ(window.dialogs.clashSummary(), c.clashSummary);
    }
}

// A text of the core reaches the window in its language: a custom-keys switch that cannot be written to a file
// that is no registry file.
TEST(LanguageTest, TheCoresReasonsAreTranslated) {
    for (const auto& [language, expected] :
         {std::pair{Language::Chinese, QStringLiteral("无法更改自定义热键设置：%1\n该文件不是 Wine 注册表文件")},
          std::pair{Language::English,
                    QStringLiteral("Cannot change the custom hotkey setting: %1\nthe file is not a Wine registry file")}}) {
        LanguageScope scope(language);
        TempDir dir;
        // A plain-text file at the hive's place, so writing the custom-keys setting there must
        // fail.
        const std::string hive = dir.Write("user.reg", "my notes\n");
        ScriptedDialogs dialogs;
        // Building the form finds no game folder, says so and opens the folder picker, so both are
        // scripted before the constructor and the picker is cancelled.
        dialogs.expectMessage(language == Language::English
                                  ? QStringLiteral("The Frozen Throne folder was not found; please choose it yourself.")
                                  : QStringLiteral("程序未搜索到冰封王座目录，请手工指定"),
                              Buttons::Ok, Answer::Ok);
        dialogs.expectGameFolder(std::nullopt);
        TForm1 form(dialogs, {hive, std::nullopt});
        // The message names the hive's path in place of %1.
        dialogs.expectMessage(expected.arg(QString::fromStdString(hive)), Buttons::Ok, Answer::Ok);
        form.findChild<QCheckBox*>(QStringLiteral("chkCustom"))->click();
        dialogs.verifyAllUsed();
    }
}

// The room a control gives its caption: the style's contents rectangle of a button, a check box or a radio button
// (their frame, indicator and spacing taken off), the whole width of a label or group box.
int RoomForText(const QWidget* control) {
    QStyle::SubElement contents;
    if (qobject_cast<const QCheckBox*>(control)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(control)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QPushButton*>(control)) {
        contents = QStyle::SE_PushButtonContents;
    } else {
        return control->width();
    }
    // The option carries the control's own text and state, so the style computes the rectangle as
    // it would paint it.
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = ShownText(control);
    return control->style()->subElementRect(contents, &option, control).width();
}

int TextWidth(const QWidget* control, QString text) {
    // The mnemonic marker is not drawn, so "E&xit" is measured as "Exit".
    text.remove(QLatin1Char('&'));
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

// The layout is fixed: every caption must fit its control in either language, with the window's font.
TEST(LanguageTest, EveryCaptionFitsItsControlInBothLanguages) {
    for (Language language : {Language::Chinese, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Chinese");
        LanguageScope scope(language);
        Window window;
        // The editor column comes with the first button shown.
        ASSERT_TRUE(window.find<UnitTreeView>("tvBuilding")->selectNode(44));
        window.form->PanelClick(window.find<IconElement>("CardSlot8"));
        for (const ControlRow& row : MainWindowControls()) {
            const QWidget* control = window.find(row.name);
            const QString text = ShownText(control);
            // In English no caption or tooltip may contain Chinese, including controls without a
            // caption row.
            if (language == Language::English) {
                EXPECT_FALSE(HasChinese(text)) << row.name << ": " << text.toStdString();
                EXPECT_FALSE(HasChinese(control->toolTip())) << row.name << ": " << control->toolTip().toStdString();
            }
            // The load button stays hidden for good.
            if (row.text == nullptr || std::string_view(row.name) == "btLoad") continue;
            EXPECT_LE(TextWidth(control, text), RoomForText(control)) << row.name << ": " << text.toStdString();
        }
        if (language == Language::English) {
            // Every action, in menus or not, must be translated.
            for (const QAction* action : window.form->findChildren<QAction*>()) {
                EXPECT_FALSE(HasChinese(action->text())) << action->text().toStdString();
            }
        }
        // A hot-key field without a key says so.
        const auto* field = window.find<HotkeyField>("etHotKey");
        const QMargins margins = field->textMargins();
        // The field's empty-key text, plus both text margins and 6 pixels, must fit the field's
        // width.
        EXPECT_LE(TextWidth(field, HotkeyField::tr("无")) + margins.left() + margins.right() + 6, field->width());
        // The column's heading names the chosen command between its left edge and the window's.
        const auto* heading = window.find<QLabel>("labName");
        // Widest command name in the language across the whole catalog.
        int widest = 0;
        for (const CommandRecord& record : CommandCatalog()) {
            widest = std::max(widest, TextWidth(heading, QString::fromStdString(record.name(language))));
        }
        // The heading must fit the widest name between its left edge and its parent's width.
        EXPECT_LE(heading->x() + widest, heading->parentWidget()->width());
    }
}

}  // namespace
}  // namespace keycard
