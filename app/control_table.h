#pragma once
// The main window's controls as data: what each one is, where it stands and how it starts.

#include <span>

class QWidget;

namespace keycard {

enum class ControlKind {
    RadioButton,
    TreeView,
    Panel,
    Image,     // picture, clickable
    GroupBox,
    Label,     // clickable text
    PushButton,
    CheckBox,
    HotkeyField,
    TipField,
    Swatch,
};

struct ControlGeometry {
    int left, top, width, height;
};

struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* parent = nullptr;  // another control of the table; none: the window's client area
    const char* text = nullptr;
    ControlGeometry geometry{};
    bool hidden = false;
    bool disabled = false;
    bool checked = false;
    int tab = -1;                  // place in the tab order; -1 for none
    const char* hint = nullptr;
    int tag = 0;
    bool handCursor = false;
};

std::span<const ControlRow> MainWindowControls();

// Creates every control of the table as a child of window (or of its parent control), named, placed
// and in its start state, with the tab order set. The caller finds them by name.
void BuildControls(QWidget* window);

}  // namespace keycard
