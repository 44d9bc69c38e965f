#pragma once
// The history of the working table for the edit menu: every change of the table is one step of a Qt undo stack,
// named by what it did, and the stack's clean state is the state last saved.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "editor/table_change.h"
#include "keyfile/hotkey_table.h"

class QAction;

namespace keycard {

class TableUndo : public QObject {
    Q_OBJECT
public:
    explicit TableUndo(std::optional<HotkeyTable>& table, QObject* parent = nullptr);

    // Records a change already made to the table as one step named text ("网格热键"); an empty change is no step.
    void Record(const QString& text, TableChange change);
    void Undo();
    void Redo();

    // The table as it is now is what the key file holds.
    void MarkSaved();
    // Forgets every step: the table was replaced by a file's (opened, restored, deleted).
    void Restart();
    bool AtSaved() const { return stack_.isClean(); }

    // Keeps the menu's undo and redo actions named after the steps they take and enabled while there is one.
    // Undo is enabled too while editing() says a button is open in the editor column: its edits become a step
    // when undo commits them. Call Refresh when that changes.
    void Drive(QAction* undo, QAction* redo, std::function<bool()> editing);
    void Refresh();

    const QUndoStack& stack() const { return stack_; }

signals:
    // An undo or a redo put records of the table back.
    void tableChanged();
    // The table came to or left the state last saved.
    void savedStateChanged(bool atSaved);

private:
    std::optional<HotkeyTable>& table_;
    QUndoStack stack_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    std::function<bool()> editing_;
};

}  // namespace keycard
