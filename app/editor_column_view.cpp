/*
 * Binds the editor column's widgets, found by object name in the window, to a CommandEditor. The
 * constructor fills rows_ from kRowNames in ColumnControl order, then looks up the hot-key and tip
 * fields again under their own types through ControlOf. This makes each field also a row that
 * Place positions. Tip edits reach the model as they happen, through the connections kept in
 * tipEdits_, while keys reach it only when TakeKeys is called. ShowColumn writes the values before
 * it places the rows, and ColourSelections checks every colourable tip's room before it colours
 * any.
 */
#include "app/editor_column_view.h"

#include <QLabel>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/tip_field.h"

namespace keycard {

namespace {

// Indexed by ColumnControl.
constexpr std::array<const char*, kColumnControlCount> kRowNames{
    "etHotKey",          "etHotKey1",        "etHotKey2",     "labHotKey",
    "etTip",             "etTip1",           "etTip2",        "labTip",
    "labUnHotKey",       "etUnHotKey",       "etUnTip",       "labUnTip",
    "labResearchHotKey", "etResearchHotKey", "etResearchTip", "labResearchTip",
    "etReviveTip",       "labReviveTip",     "etAwakenTip",   "labAwakenTip",
};

// Coloured by the colour picker; the second and third level tips are not.
constexpr std::array<TipField, 5> kColourableTips{TipField::etTip, TipField::etUnTip, TipField::etResearchTip,
                                                  TipField::etReviveTip, TipField::etAwakenTip};

// Throws std::logic_error naming the control when the window has no child of that name and type,
// so a missing or renamed widget fails at construction rather than as a null pointer later.
template <class T>
T* Child(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromUtf8(name));
    if (control == nullptr) throw std::logic_error(std::string("missing control ") + name);
    return control;
}

std::size_t RowOf(ColumnControl control) { return static_cast<std::size_t>(control); }

}  // namespace

// Every lookup goes through Child, so construction throws as soon as any named control is absent;
// nothing is half-bound after a successful return.
EditorColumnView::EditorColumnView(QWidget* window, CommandEditor& model)
    : model_(model), labName_(Child<QLabel>(window, "labName")), Image14_(Child<QLabel>(window, "Image14")) {
    for (std::size_t i = 0; i < kColumnControlCount; ++i) rows_[i] = Child<QWidget>(window, kRowNames[i]);
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) {
        hotKeys_[i] = Child<HotkeyField>(window, kRowNames[RowOf(ControlOf(static_cast<HotKeyField>(i)))]);
    }
    for (std::size_t i = 0; i < kTipFieldCount; ++i) {
        const auto field = static_cast<TipField>(i);
        TipEdit* edit = Child<TipEdit>(window, kRowNames[RowOf(ControlOf(field))]);
        tips_[i] = edit;
        // The field's room check is the model's TipFits for this one field, so what fits is
        // decided by the model and not by the widget.
        edit->setRoom([this, field](const TipContent& content) { return model_.TipFits(field, content); });
        // Each edited signal sends the field's whole content to the model; the connection is kept
        // so the destructor can cut it, because the lambda holds this.
        tipEdits_.push_back(QObject::connect(edit, &TipEdit::edited, edit, [this, field, edit] {
            model_.EditTip(field, edit->content());
        }));
    }
    // These four fields are never placed by the layout; ShowValues still sets their keys to 0 each
    // time values are shown.
    for (const char* name : {"etUnHotKey1", "etUnHotKey2", "etResearchHotKey1", "etResearchHotKey2"}) {
        neverShown_.push_back(Child<HotkeyField>(window, name));
    }
    for (const char* name : {"btToDef", "chkAuto", "btCheck", "labColor", "shapeColor", "panelColor", "chkAutoTip"}) {
        tools_.push_back(Child<QWidget>(window, name));
    }
}

EditorColumnView::~EditorColumnView() {
    // The fields outlive this view inside the window.
    for (const QMetaObject::Connection& connection : tipEdits_) QObject::disconnect(connection);
}

void EditorColumnView::ShowHeading(const QPixmap& picture, const QString& hint, const QString& name) {
    Image14_->setPixmap(picture);
    Image14_->setToolTip(hint);
    Image14_->show();
    labName_->setText(name);
    labName_->adjustSize();
    labName_->show();
}

void EditorColumnView::ShowColumn(bool tipsReadOnly) {
    // Keys first: a focused field that the layout hides then leaves with the new key.
    ShowValues();
    SetTipsReadOnly(tipsReadOnly);
    Place(model_.layout());
    for (QWidget* tool : tools_) tool->show();
}

// Only the vertical position comes from the layout; each row keeps its own x. layout.controls is
// indexed like rows_, by ColumnControl.
void EditorColumnView::Place(const ColumnLayout& layout) {
    for (std::size_t i = 0; i < kColumnControlCount; ++i) {
        const ControlPlacement& placement = layout.controls[i];
        QWidget* row = rows_[i];
        if (placement.visible) {
            row->move(row->x(), placement.top);
            row->show();
        } else {
            row->hide();
        }
    }
}

void EditorColumnView::Hide() {
    for (QWidget* row : rows_) row->hide();
    labName_->hide();
    Image14_->hide();
    for (QWidget* tool : tools_) tool->hide();
}

// On each tip field the encoding is set before the content, then the content is the model's
// current value for that field.
void EditorColumnView::ShowValues() {
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) hotKeys_[i]->setKey(model_.key(static_cast<HotKeyField>(i)));
    for (HotkeyField* field : neverShown_) field->setKey(0);
    for (std::size_t i = 0; i < kTipFieldCount; ++i) {
        tips_[i]->setEncoding(model_.encoding());
        tips_[i]->setContent(model_.tip(static_cast<TipField>(i)));
    }
}

// Rewrites only the fields whose content differs from the model's: after the model changes just
// etUnTip, only that field gets setContent and the others keep their selection.
void EditorColumnView::ShowChangedTips() {
    for (std::size_t i = 0; i < kTipFieldCount; ++i) {
        const TipContent& content = model_.tip(static_cast<TipField>(i));
        if (tips_[i]->content() != content) tips_[i]->setContent(content);
    }
}

// Reads only the fields in hotKeys_, in HotKeyField order; the never-shown fields are not taken
// into the model.
void EditorColumnView::TakeKeys() {
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) model_.SetKey(static_cast<HotKeyField>(i), hotKeys_[i]->key());
}

void EditorColumnView::SetTipsReadOnly(bool readOnly) {
    for (TipEdit* edit : tips_) edit->setReadOnly(readOnly);
}

// Two passes: the first only measures each colourable tip's coloured content against TipFits, the
// second applies the colour. A tip that would overflow therefore leaves all five uncoloured.
bool EditorColumnView::ColourSelections(Rgb colour) {
    for (TipField field : kColourableTips) {
        if (!model_.TipFits(field, tip(field)->colouredContent(colour))) return false;
    }
    for (TipField field : kColourableTips) tip(field)->applyColour(colour);
    return true;
}

}  // namespace keycard
