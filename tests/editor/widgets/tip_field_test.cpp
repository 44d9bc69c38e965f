#include "editor/widgets/tip_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <fstream>

#include "keyfile/gbk_codec.h"

namespace keycard {
namespace {

void PressKey(QWidget& widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

// Types each character as its own key press, as a keyboard or an input method would.
void Type(QWidget& widget, const QString& text) {
    for (QChar c : text) {
        const int key = c.isLetter() && c.unicode() < 0x80 ? c.toUpper().unicode() : int{Qt::Key_unknown};
        PressKey(widget, key, c);
    }
}

constexpr Rgb kGold{255, 204, 0};
constexpr Rgb kRed{255, 0, 0};

// The colour the field draws the character at index in, white for plain text.
Rgb ColourAt(const TipEdit& edit, int index) {
    QTextCursor cursor(edit.document());
    cursor.setPosition(index + 1);
    const QTextCharFormat format = cursor.charFormat();
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) return kWhite;
    const QColor c = format.foreground().color();
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

// One letter per shown character: '.' white, 'g' gold, 'r' red.
std::string ColourMap(const TipEdit& edit) {
    std::string map;
    for (int i = 0; i < edit.toPlainText().size(); ++i) {
        const Rgb c = ColourAt(edit, i);
        map += c == kWhite ? '.' : c == kGold ? 'g' : c == kRed ? 'r' : '?';
    }
    return map;
}

void Select(TipEdit& edit, int begin, int end) {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(begin);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

class TipEditTest : public ::testing::Test {
protected:
    TipEdit edit;

    void Give(std::string_view coded) { edit.setContent(RenderTip(coded)); }
    std::string Coded() const { return ReadTip(edit.content()); }
};

TEST_F(TipEditTest, ShowsCodedTipsInColourAndGivesThemBackUnchanged) {
    struct Case {
        const char* coded;
        const char* shown;  // UTF-8
        const char* colours;
    };
    const Case cases[] = {
        {"|cffffcc00M|rove", "Move", "g..."},
        {"Holy Ligh|cffffcc00t|r - [|cffffcc00Level 1|r]", "Holy Light - [Level 1]", ".........g....ggggggg."},
        {"|c00FF0000Red|r text", "Red text", "rrr....."},
        {"", "", ""},
        // Marks that are no well-formed code show as plain text.
        {"a|nb", "a|nb", "...."},
        {"|cffc3dbffRight-click.", "Right-click.", "............"},
        {"|cffffcc00x|\xB7\xEF\xBB\xCB", "x|凤凰", "...."},
        {"\x81\x7C|cffff0000\xB7\xEF|r", "亅凤", ".r"},
        // Bytes that are no GBK character show as U+FFFD and stay the same bytes.
        {"a\xAA\xA1|cffff0000\xFF |r", "a\uFFFD\uFFFD ", "..rr"},
    };
    for (const Case& c : cases) {
        Give(c.coded);
        EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(c.shown)) << c.coded;
        EXPECT_EQ(ColourMap(edit), c.colours) << c.coded;
        EXPECT_EQ(edit.content(), RenderTip(c.coded)) << c.coded;
    }
}

TEST_F(TipEditTest, GivesBackEveryTipOfARealGbkFileByteForByte) {
    std::ifstream file(KEYCARD_FIXTURES "/real/zh-cn-gbk.txt", std::ios::binary);
    ASSERT_TRUE(file);
    int tips = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.find("ip=") != equals - 2) continue;
        const std::string value = line.substr(equals + 1);
        Give(value);
        EXPECT_EQ(edit.content(), RenderTip(value)) << value;
        EXPECT_EQ(edit.toPlainText().toStdString(), GbkToUtf8(RenderTip(value).text)) << value;
        ++tips;
    }
    EXPECT_GT(tips, 600);
}

TEST_F(TipEditTest, RecodesTheContentOnceTheUserTypes) {
    struct Case {
        const char* coded;
        const char* typed;  // at the start, then at the end
        const char* expected;
    };
    const Case cases[] = {
        {"|c00FF0000Red|r", "x", "x|cffff0000Red|r"},
        // The unclosed run never had a colour, so re-coding drops its code.
        {"|cffc3dbffRight", "!", "!Right"},
        {" |cffffcc00G|r\xB9\xA5\xBB\xF7", "中", "\xD6\xD0 |cffffcc00G|r\xB9\xA5\xBB\xF7"},
        // A byte that is no GBK character keeps its place through edits.
        {"a\xFF" "b", "c", "ca\xFF" "b"},
    };
    edit.setReadOnly(false);
    // Typed after a stored tip that ends in a lead byte alone: that byte would take the typed text's first byte.
    Give("ab\xF7");
    edit.moveCursor(QTextCursor::End);
    Type(edit, QStringLiteral("ta"));
    EXPECT_EQ(Coded(), "ab?ta");

    edit.setReadOnly(false);
    for (const Case& c : cases) {
        Give(c.coded);
        int edits = 0;
        const QMetaObject::Connection counting = QObject::connect(&edit, &TipEdit::edited, [&] { ++edits; });
        Type(edit, QString::fromUtf8(c.typed));
        QObject::disconnect(counting);
        EXPECT_EQ(Coded(), c.expected) << c.coded;
        EXPECT_GE(edits, 1);
    }
}

TEST_F(TipEditTest, TakesNoSeparatorsCodesOrLineBreaks) {
    edit.setReadOnly(false);
    Give("");
    Type(edit, "a,=\\|b");
    PressKey(edit, Qt::Key_Return, QStringLiteral("\r"));
    PressKey(edit, Qt::Key_Enter, QStringLiteral("\r"));
    EXPECT_EQ(Coded(), "ab");

    // Characters GBK has no form for are not taken either; the euro sign is its one byte 0x80.
    Type(edit, QString::fromUtf8("☃€"));
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("中,文|"));
    QApplication::sendEvent(&edit, &composed);
    EXPECT_EQ(Coded(), "ab\x80\xD6\xD0\xCE\xC4");

    Give("ab");
    edit.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("c,d|e\nf=\\g");
    edit.paste();
    EXPECT_EQ(Coded(), "abcdefg");
    EXPECT_EQ(edit.document()->blockCount(), 1);
}

TEST_F(TipEditTest, LimitsTypingButNotTheProgramTo64Characters) {
    edit.setReadOnly(false);
    Give("");
    Type(edit, QString(70, 'x'));
    EXPECT_EQ(edit.toPlainText(), QString(64, 'x'));

    Give(std::string(60, 'a'));
    QApplication::clipboard()->setText(QString::fromUtf8("中文中文中文"));
    edit.paste();
    EXPECT_EQ(Coded(), "\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4" + std::string(60, 'a'));

    const std::string longTip(70, 'z');
    Give(longTip);
    Type(edit, "y");
    EXPECT_EQ(edit.content(), RenderTip(longTip));

    // Typing over a selection makes room.
    Select(edit, 0, 7);
    Type(edit, "y");
    EXPECT_EQ(Coded(), "y" + std::string(63, 'z'));
}

// A UTF-8 key file's tips are shown from UTF-8 and given back as UTF-8: what GBK lacks is shown, typed and kept.
TEST_F(TipEditTest, ShowsAndTakesTheTextOfAUtf8KeyFile) {
    edit.setEncoding(TextEncoding::Utf8);
    const std::string coded = "|cffffcc00S|r\xE5\x81\x9C\xE6\xAD\xA2 caf\xC3\xA9 \xFF";  // 停止 café, a bad byte
    edit.setContent(RenderTip(coded, TextEncoding::Utf8));
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("S停止 café \uFFFD"));
    EXPECT_EQ(ColourMap(edit), "g.........");
    EXPECT_EQ(ReadTip(edit.content(), TextEncoding::Utf8), coded);

    edit.setReadOnly(false);
    edit.moveCursor(QTextCursor::End);
    Type(edit, QString::fromUtf8("ü"));
    PressKey(edit, Qt::Key_unknown, QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(ReadTip(edit.content(), TextEncoding::Utf8), coded + "\xC3\xBC\xF0\x9F\x98\x80");
}

TEST_F(TipEditTest, TakesNoEmojiHoweverTheyArrive) {
    edit.setReadOnly(false);
    Give("ab");
    edit.moveCursor(QTextCursor::End);
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // A keyboard sends the surrogate pair as one key's text.
    PressKey(edit, Qt::Key_unknown, smile);
    PressKey(edit, Qt::Key_unknown, QString::fromUtf8("c\xF0\x9F\x91\x8D\xE4\xB8\xAD"));
    QInputMethodEvent composed;
    composed.setCommitString(smile + "d");
    QApplication::sendEvent(&edit, &composed);
    QApplication::clipboard()->setText(smile + "e" + smile);
    edit.paste();
    EXPECT_EQ(Coded(), "abc\xD6\xD0" "de");
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("abc中de"));

    // Keys that type no text still edit.
    PressKey(edit, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Coded(), "abc\xD6\xD0" "d");
}

TEST_F(TipEditTest, TypingAndPastingStopAtTheRoomLeft) {
    edit.setReadOnly(false);
    // Room for ten bytes of coded text.
    edit.setRoom([](const TipContent& content) { return ReadTip(content).size() <= 10; });
    Give("abc");
    edit.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString::fromUtf8("中文中文中文"));
    edit.paste();
    EXPECT_EQ(Coded(), "abc\xD6\xD0\xCE\xC4\xD6\xD0");  // a character is taken whole or not at all
    Type(edit, "xy");
    EXPECT_EQ(Coded(), "abc\xD6\xD0\xCE\xC4\xD6\xD0x");

    // Coloured typing needs room for its codes too.
    Give("ab");
    edit.moveCursor(QTextCursor::End);
    edit.applyColour(kRed);
    Type(edit, "x");
    EXPECT_EQ(Coded(), "ab");
    edit.applyColour(kWhite);
    Type(edit, "x");
    EXPECT_EQ(Coded(), "abx");

    // What the colouring of a selection would make, for the caller to judge.
    Select(edit, 1, 2);
    EXPECT_EQ(ReadTip(edit.colouredContent(kRed)), "a|cffff0000b|rx");
    EXPECT_EQ(Coded(), "abx");
}

TEST_F(TipEditTest, UndoAndRedoBringBackNoTextOverTheRoom) {
    edit.setReadOnly(false);
    std::size_t room = 10;
    edit.setRoom([&room](const TipContent& content) { return ReadTip(content).size() <= room; });
    Give("abcdefgh");
    edit.selectAll();
    Type(edit, "x");
    EXPECT_EQ(Coded(), "x");
    // The room shrank meanwhile (another level of the list grew): the long text stays undone.
    room = 4;
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_EQ(Coded(), "x");
    room = 10;
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_EQ(Coded(), "abcdefgh");
    room = 4;
    QTest::keySequence(&edit, QKeySequence::Redo);  // a redo to text that fits is made
    EXPECT_EQ(Coded(), "x");
    Type(edit, "yz");
    EXPECT_EQ(Coded(), "xyz");
    // Qt may merge the typing with the redone step; either way what the undo leaves fits.
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_LE(Coded().size(), room);
}

TEST_F(TipEditTest, ReadOnlyFieldTakesNoTyping) {
    Give("|cffffcc00M|rove");
    Type(edit, "abc");
    EXPECT_EQ(edit.content(), RenderTip("|cffffcc00M|rove"));
}

TEST_F(TipEditTest, ColoursTheSelectionEvenWhileReadOnly) {
    Give("Move");
    Select(edit, 1, 3);
    edit.applyColour(kRed);
    EXPECT_EQ(Coded(), "M|cffff0000ov|re");

    Select(edit, 0, 4);
    edit.applyColour(kGold);
    EXPECT_EQ(Coded(), "|cffffcc00Move|r");

    edit.applyColour(kWhite);
    EXPECT_EQ(Coded(), "Move");
    EXPECT_EQ(ColourMap(edit), "....");
}

TEST_F(TipEditTest, ColourWithoutSelectionGoesToTheNextTypedText) {
    edit.setReadOnly(false);
    Give("\xB7\xEF");
    edit.moveCursor(QTextCursor::End);
    edit.applyColour(kGold);
    Type(edit, "x");
    EXPECT_EQ(Coded(), "\xB7\xEF|cffffcc00x|r");
}

TEST_F(TipEditTest, ColouringKeepsBytesThatAreNoCharacter) {
    Give("a\xFF");
    Select(edit, 0, 2);
    edit.applyColour(kRed);
    EXPECT_EQ(Coded(), "|cffff0000a\xFF|r");
}

}  // namespace
}  // namespace keycard
