#pragma once
// The menu bar above the window's client area: files, the table's history, the card's view, the whole-catalog tools
// and help.

class QAction;
class QMenuBar;
class QWidget;

namespace keycard {

class TForm1;

// Builds the bar with every action joined to the window's handler; actions are named act… for tests.
QMenuBar* BuildMainMenu(TForm1* form);

// Keeps the action enabled while the widget is, as a menu item that does what a button does.
void JoinEnabled(QAction* action, QWidget* widget);

}  // namespace keycard
