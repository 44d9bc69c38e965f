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
    bool column = false;           // part of the editor column, built when a button is first shown in it
};

std::span<const ControlRow> MainWindowControls();

// Creates the controls of the table outside the editor column (column: those of the column) as children of window
// (or of their parent control), named, placed and in their start state, and sets the tab order of all the table's
// controls built so far. The caller finds them by name.
void BuildControls(QWidget* window, bool column = false);

}  // namespace keycard
