#pragma once
// The menu bar above the window's client area: files, the view, the whole-catalog tools and help.

class QMenuBar;

namespace keycard {

class TForm1;

// Builds the bar with every action joined to the window's handler; actions are named act… for tests.
QMenuBar* BuildMainMenu(TForm1* form);

}  // namespace keycard
