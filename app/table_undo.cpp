/*
 * Keeps the working table's history on a Qt undo stack. Record wraps a change already made to the
 * table in one step, and that step's undo and redo apply the change backward or forward to the
 * shared optional table and emit tableChanged. The stack's clean index marks the saved state:
 * MarkSaved and Restart set it, and cleanChanged passes on as savedStateChanged. Drive hooks the
 * stack's index changes to Refresh, which names and enables the menu's actions.
 */
#include "app/table_undo.h"

#include <QAction>
#include <QUndoCommand>
#include <utility>

namespace keycard {

namespace {

// One change; made already when it is pushed, so the stack's first redo leaves the table alone.
class TableStep : public QUndoCommand {
public:
    TableStep(const QString& text, TableChange change, std::optional<HotkeyTable>& table, TableUndo& owner)
        : QUndoCommand(text), change_(std::move(change)), table_(table), owner_(owner) {}

    void undo() override { Apply(false); }
    void redo() override {
        // push calls redo once at once; the change is already in the table then, so only later
        // redos apply it.
        if (pushed_) return Apply(true);
        pushed_ = true;
    }

private:
    void Apply(bool forward) {
        // With no table loaded, a step changes nothing and no tableChanged is sent.
        if (!table_) return;
        ApplyTableChange(*table_, change_, forward);
        emit owner_.tableChanged();
    }

    TableChange change_;
    std::optional<HotkeyTable>& table_;
    TableUndo& owner_;
    bool pushed_ = false;
};

}  // namespace

TableUndo::TableUndo(std::optional<HotkeyTable>& table, QObject* parent) : QObject(parent), table_(table) {
    connect(&stack_, &QUndoStack::cleanChanged, this, &TableUndo::savedStateChanged);
}

void TableUndo::Record(const QString& text, TableChange change) {
    // An empty change is never pushed, so undo never offers a step that does nothing.
    if (change.empty()) return;
    stack_.push(new TableStep(text, std::move(change), table_, *this));
}

void TableUndo::Undo() { stack_.undo(); }

void TableUndo::Redo() { stack_.redo(); }

void TableUndo::MarkSaved() { stack_.setClean(); }

void TableUndo::Restart() {
    stack_.clear();
    // The emptied stack counts as saved, so AtSaved holds for the table just loaded.
    stack_.setClean();
}

void TableUndo::Drive(QAction* undo, QAction* redo, std::function<bool()> editing) {
    undo_ = undo;
    redo_ = redo;
    editing_ = std::move(editing);
    connect(&stack_, &QUndoStack::indexChanged, this, &TableUndo::Refresh);
    Refresh();
}

void TableUndo::Refresh() {
    if (undo_ == nullptr || redo_ == nullptr) return;
    const auto name = [](QAction* action, const QString& bare, const QString& named, const QString& step) {
        action->setText(step.isEmpty() ? bare : named.arg(step));
    };
    name(undo_, tr("撤销(&U)"), tr("撤销 %1(&U)"), stack_.undoText());
    name(redo_, tr("重做(&R)"), tr("重做 %1(&R)"), stack_.redoText());
    // The stack may be empty and undo still enabled: undo would first commit the open button's
    // edits as a step.
    undo_->setEnabled(stack_.canUndo() || (editing_ && editing_()));
    redo_->setEnabled(stack_.canRedo());
}

}  // namespace keycard
