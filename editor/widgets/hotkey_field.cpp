#include "editor/widgets/hotkey_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace keycard {

namespace {

constexpr int kClearKey = 0;
constexpr int kIgnoredKey = -1;

QString KeyText(int vk) {
    if (vk == 0) return HotkeyField::tr("无");
    return QString(QChar(vk));
}

}  // namespace

int CapturedKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    if (modifiers & Qt::ControlModifier) return kIgnoredKey;
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete) return kClearKey;
    // Qt reports letters as upper case whatever Shift does, and their codes equal the virtual-key codes.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (modifiers & Qt::KeypadModifier) return kIgnoredKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    // Key codes 10..18 are the digits 1..9 of the main block, 19 is 0.
    if (nativeScanCode >= 10 && nativeScanCode <= 18) return '1' + static_cast<int>(nativeScanCode - 10);
    if (nativeScanCode == 19) return '0';
    return kIgnoredKey;
}

HotkeyField::HotkeyField(QWidget* parent) : QLineEdit(parent) {
    // Text never reaches the field but through its key: read-only refuses a middle-click paste and a drop,
    // and keyPressEvent still takes the keys.
    setReadOnly(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setText(KeyText(0));
}

void HotkeyField::setKey(int vk) {
    key_ = vk & 0xFF;
    setText(KeyText(key_));
}

bool HotkeyField::event(QEvent* e) {
    // Keep window shortcuts from taking the keys this field captures.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* keyEvent = static_cast<QKeyEvent*>(e);
        if (CapturedKeyCode(keyEvent->key(), keyEvent->modifiers(), keyEvent->nativeScanCode()) != kIgnoredKey) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void HotkeyField::keyPressEvent(QKeyEvent* e) {
    const int vk = CapturedKeyCode(e->key(), e->modifiers(), e->nativeScanCode());
    if (vk == kIgnoredKey) {
        e->ignore();
        return;
    }
    setKey(vk);
    e->accept();
    emit keyTyped(this);
}

// A read-only line edit still takes committed input-method text.
void HotkeyField::inputMethodEvent(QInputMethodEvent* e) { e->ignore(); }

void HotkeyField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A message box or menu taking the focus for a moment is no leave of the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    emit focusLeft(this);
}

}  // namespace keycard
