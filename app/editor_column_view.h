#pragma once
// The editor column's widgets as a mirror of the CommandEditor: which rows stand where, the keys
// of the hot-key fields and the content of the tip fields. User edits of a tip go to the model at
// once; keys are taken from the fields when the model needs them.

#include <QMetaObject>
#include <QPixmap>
#include <array>
#include <vector>

#include "editor/command_editor.h"

class QLabel;
class QWidget;

namespace keycard {

class HotkeyField;
class TipEdit;

class EditorColumnView {
public:
    // Finds the column's controls among the window's children.
    EditorColumnView(QWidget* window, CommandEditor& model);
    ~EditorColumnView();
    EditorColumnView(const EditorColumnView&) = delete;
    EditorColumnView& operator=(const EditorColumnView&) = delete;

    // The command's picture, hint and name above the rows.
    void ShowHeading(const QPixmap& picture, const QString& hint, const QString& name);
    // The rows as the model laid them out, with its keys and tips, the tips read-only or not, and
    // the tool controls that work on a shown command.
    void ShowColumn(bool tipsReadOnly);
    // Every row, the heading and the tool controls hidden; keys and texts stay in the fields.
    void Hide();

    // The model's keys and tips in the fields; nothing moves.
    void ShowValues();
    // Only the tips whose content the model changed, so a selection elsewhere survives.
    void ShowChangedTips();
    // The fields' keys into the model.
    void TakeKeys();

    void SetTipsReadOnly(bool readOnly);
    // The selections of the tips that take a colour get it; one without a selection types in it next.
    // Colours nothing and returns false when the codes would take a tip's value past its room.
    bool ColourSelections(Rgb colour);

    HotkeyField* hotKey(HotKeyField field) const { return hotKeys_[static_cast<std::size_t>(field)]; }
    TipEdit* tip(TipField field) const { return tips_[static_cast<std::size_t>(field)]; }

private:
    void Place(const ColumnLayout& layout);

    CommandEditor& model_;
    std::array<QWidget*, kColumnControlCount> rows_{};
    std::array<HotkeyField*, kHotKeyFieldCount> hotKeys_{};
    std::array<TipEdit*, kTipFieldCount> tips_{};
    std::vector<HotkeyField*> neverShown_;  // second and third un-hot and research keys
    QLabel* labName_;
    QLabel* Image14_;
    std::vector<QWidget*> tools_;
    std::vector<QMetaObject::Connection> tipEdits_;
};

}  // namespace keycard
