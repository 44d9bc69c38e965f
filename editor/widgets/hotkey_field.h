#pragma once
// A one-key capture field: holds a plain letter or main-block digit as a Windows virtual-key code.

#include <QLineEdit>

namespace keycard {

class HotkeyField : public QLineEdit {
    Q_OBJECT
public:
    explicit HotkeyField(QWidget* parent = nullptr);

    int key() const { return key_; }  // virtual-key code, 0 for none
    void setKey(int vk);

    // Which of the editor's hot-key fields this is; the window's leave handler tells them apart by it.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

signals:
    void focusLeft(keycard::HotkeyField* field);
    // The user pressed a key the field took (Backspace or Delete clear it).
    void keyTyped(keycard::HotkeyField* field);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int key_ = 0;
    int tag_ = 0;
};

// The virtual-key code a field takes for a Qt key, or -1 for a key it ignores. Only letters and
// main-block digits pass: other keys would fold into letters or into bytes that are no valid text.
// A digit key held with Shift arrives as its symbol ("!" on many layouts); the native scan code of
// the digit row (the key code on Linux, evdev + 8) still names the digit. Keys held with Ctrl are the
// window's shortcuts (Ctrl+S, Ctrl+Z), never a hot key.
int CapturedKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);

}  // namespace keycard
