/*
 * Drives HotkeyField with synthetic Qt events sent straight to the widget and checks the key it
 * holds and the text it shows. Each case builds a fresh field, so no key, focus or connection
 * carries over between cases. The tests cover which presses are kept, how setKey alone changes the
 * display, that pastes, drops and input-method commits are refused, which ShortcutOverride events
 * the field claims, and when focusLeft fires.
 */
#include "editor/widgets/hotkey_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <vector>

namespace keycard {
namespace {

// Sends only a press, no release, synchronously, so the field can be checked right after; letter
// cases leave the scan code at 0, while shifted digits and refused keys pass the native code the
// field is tested against.
void Press(HotkeyField& field, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
    QApplication::sendEvent(&field, &press);
}

TEST(HotkeyFieldTest, HoldsLettersAndMainDigitsAloneWhateverTheModifiers) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;  // the native key code, as X11 and Wayland give it
        int held;  // 0x51 stands for the Q pressed before: an ignored key leaves it
        // Taken as UTF-8 so the empty mark 无 compares equal to the field's QString.
        const char* shown;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 0, 0x41, "A"},
        {Qt::Key_Z, Qt::ShiftModifier, 0, 0x5A, "Z"},
        {Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier, 0, 0x4D, "M"},
        {Qt::Key_S, Qt::ControlModifier, 0, 0x51, "Q"},  // the window's shortcuts
        {Qt::Key_M, Qt::ControlModifier | Qt::AltModifier, 0, 0x51, "Q"},
        {Qt::Key_0, Qt::NoModifier, 0, 0x30, "0"},
        {Qt::Key_9, Qt::ShiftModifier, 0, 0x39, "9"},
        {Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x31, "1"},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 19, 0x30, "0"},
        {Qt::Key_1, Qt::KeypadModifier, 87, 0x51, "Q"},
        {Qt::Key_F1, Qt::NoModifier, 67, 0x51, "Q"},
        {Qt::Key_Semicolon, Qt::NoModifier, 47, 0x51, "Q"},
        {Qt::Key_Space, Qt::NoModifier, 65, 0x51, "Q"},
        {Qt::Key_Backspace, Qt::NoModifier, 0, 0, "无"},
        {Qt::Key_Delete, Qt::NoModifier, 0, 0, "无"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        HotkeyField field;
        // Pressing Q first tells a refused key from a clearing one: refused keys leave 0x51 and Q,
        // while Backspace and Delete leave 0 and 无. Shifted digits (Exclam with code 10,
        // ParenRight with code 19) come back as 1 and 0, so the field recovers the main-row digit
        // from the scan code rather than the reported key.
        Press(field, Qt::Key_Q);
        Press(field, c.key, c.modifiers, c.scanCode);
        EXPECT_EQ(field.key(), c.held);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown));
    }
}

// A new field holds 0 and shows 无; setKey takes a character code, and setKey(0) brings back the
// empty state.
TEST(HotkeyFieldTest, StartsEmptyAndShowsAKeySetInCode) {
    HotkeyField field;
    EXPECT_EQ(field.key(), 0);
    EXPECT_EQ(field.text(), QStringLiteral("无"));
    field.setKey('G');
    EXPECT_EQ(field.text(), QStringLiteral("G"));
    field.setKey(0);
    EXPECT_EQ(field.text(), QStringLiteral("无"));
}

// Text comes only from a pressed key: pastes, drops and input methods leave the field alone.
TEST(HotkeyFieldTest, TakesNoTextButItsKey) {
    HotkeyField field;
    field.setKey('G');
    // Both the clipboard and, where the platform has one, the selection clipboard hold XYZ, so a
    // middle-click or Ctrl+V would have text to insert if the field let it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("XYZ"));
    if (clipboard->supportsSelection()) clipboard->setText(QStringLiteral("XYZ"), QClipboard::Selection);

    const QPointF centre = QRectF(field.rect()).center();
    QMouseEvent middlePress(QEvent::MouseButtonPress, centre, field.mapToGlobal(centre), Qt::MiddleButton,
                            Qt::MiddleButton, Qt::NoModifier);
    QMouseEvent middleRelease(QEvent::MouseButtonRelease, centre, field.mapToGlobal(centre), Qt::MiddleButton,
                              Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &middlePress);
    QApplication::sendEvent(&field, &middleRelease);
    Press(field, Qt::Key_V, Qt::ControlModifier);  // no paste, and no key either
    // A plain V is then taken, showing that the refused events left the field working and giving a
    // known key for the checks after the drop and the commit.
    Press(field, Qt::Key_V);
    EXPECT_EQ(field.text(), QStringLiteral("V"));

    QMimeData dropped;
    dropped.setText(QStringLiteral("XYZ"));
    QDropEvent drop(centre, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    // A commit with no preedit text, the way an input method hands over finished text.
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(QStringLiteral("XYZ"));
    QApplication::sendEvent(&field, &composed);

    EXPECT_EQ(field.text(), QStringLiteral("V"));
    EXPECT_EQ(field.key(), 'V');
    // The right-click menu is switched off as well.
    EXPECT_EQ(field.contextMenuPolicy(), Qt::NoContextMenu);
}

// Its keys come before any shortcut; keys held with Ctrl are left to the window's shortcuts.
TEST(HotkeyFieldTest, TakesItsKeysBeforeAnyShortcut) {
    HotkeyField field;
    QKeyEvent letter(QEvent::ShortcutOverride, Qt::Key_S, Qt::AltModifier);
    QApplication::sendEvent(&field, &letter);
    EXPECT_TRUE(letter.isAccepted());
    QKeyEvent save(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    // A QEvent starts out accepted, so it is ignored first; isAccepted afterwards then shows only
    // whether the field claimed it.
    save.ignore();
    QApplication::sendEvent(&field, &save);
    EXPECT_FALSE(save.isAccepted());
    QKeyEvent functionKey(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier);
    functionKey.ignore();
    QApplication::sendEvent(&field, &functionKey);
    EXPECT_FALSE(functionKey.isAccepted());
}

TEST(HotkeyFieldTest, ReportsLeavingButNotAPassingDialog) {
    HotkeyField field;
    field.setTag(3);
    std::vector<int> leftTags;
    QObject::connect(&field, &HotkeyField::focusLeft, [&](HotkeyField* f) { leftTags.push_back(f->tag()); });
    // ActiveWindowFocusReason is the reason given when another window, such as a dialog, takes
    // focus; TabFocusReason is focus moving to the next widget, and only that one is reported,
    // with the field's tag 3.
    QFocusEvent toDialog(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&field, &toDialog);
    EXPECT_TRUE(leftTags.empty());
    QFocusEvent toNextField(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &toNextField);
    EXPECT_EQ(leftTags, std::vector<int>{3});
}

}  // namespace
}  // namespace keycard
