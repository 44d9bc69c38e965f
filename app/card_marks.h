#pragma once
// What the command card shows over its pictures: a frame round the button in the editor column, each button's hot
// key in a corner as the game's grid mode labels its card, and the two buttons of a clash reached from the clash
// list. A transparent layer over the card panel, drawn where the slot elements stand, so the pictures stay as they are.

#include <QWidget>
#include <optional>

#include "keyfile/hotkey_table.h"

namespace keycard {

class CommandCardView;

class CardMarks : public QWidget {
    Q_OBJECT
public:
    // Covers panel; reads the shown card and the table as they are whenever it paints.
    CardMarks(QWidget* panel, const CommandCardView& card, const std::optional<HotkeyTable>& table);

    // The button in the column (-1 for none); choosing one ends the marks of a clash.
    void Select(int command);
    // The two buttons of a clash, marked until another button is chosen or another card shown.
    void MarkClash(int higher, int lower);
    void SetKeysShown(bool shown);
    // After the table changed: the keys are read again.
    void Refresh() { update(); }

    // What is drawn at a slot: its key label ("" for none or while keys are hidden), whether it is framed as selected
    // or as one of a clash.
    QString KeyLabel(int slot) const;
    bool Selected(int slot) const;
    bool Clashing(int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int CommandAt(int slot) const;  // -1 when the slot shows nothing

    const CommandCardView& card_;
    const std::optional<HotkeyTable>& table_;
    int selected_ = -1;
    int clashHigher_ = -1;
    int clashLower_ = -1;
    bool keysShown_ = true;
};

}  // namespace keycard
