/*
 * Turns a fixed table of rows into the main window's widgets. MainWindowControls holds each
 * control's name, kind, parent, geometry, start state, tab place and hint. BuildControls walks the
 * table, builds through MakeControl the rows of one part (the main area or the editor column),
 * then lowers labels and pictures and chains the tab order from the table's tab numbers over every
 * focusable control already under the window. A child finds its parent by name among controls
 * built before it, so a parent row must come earlier in the table and belong to the same part.
 * Texts and hints are translated in the context keycard::TForm1 when they are built.
 */
#include "app/control_table.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "app/about.h"
#include "app/click_label.h"
#include "app/color_swatch.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/tip_field.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {

namespace {

using K = ControlKind;

// The table's texts are Chinese, marked for translation in the window's context.
QString Translated(const char* text) { return QCoreApplication::translate("keycard::TForm1", text); }

// Creates the widget for one row under parent, with the row's translated text where it has one and
// an empty string where it does not. Image and Label rows both become a ClickLabel, so pictures
// start as labels with no text. Radio buttons and check boxes take their start state from checked.
// The trailing nullptr is reached only for a value outside the listed kinds.
QWidget* MakeControl(const ControlRow& row, QWidget* parent) {
    const QString text = row.text ? Translated(row.text) : QString();
    switch (row.kind) {
        case K::RadioButton: {
            auto* radio = new QRadioButton(text, parent);
            // As in Windows, Tab enters a group of radio buttons at its checked one; the arrow keys move within.
            QObject::connect(radio, &QAbstractButton::toggled, radio,
                             [radio](bool checked) { radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
            // Every radio button starts out of the Tab chain. The connection above is made first
            // so that setChecked on the next line fires toggled when it checks the button.
            // radType, checked in the table, ends up with StrongFocus. radAlpha stays at
            // ClickFocus until the user checks it, and at that point radType drops back to
            // ClickFocus.
            radio->setFocusPolicy(Qt::ClickFocus);
            radio->setChecked(row.checked);
            return radio;
        }
        case K::TreeView: return new UnitTreeView(parent);
        case K::Panel: {
            auto* panel = new QFrame(parent);
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return panel;
        }
        case K::Image:
        case K::Label: return new ClickLabel(text, parent);
        case K::GroupBox: return new QGroupBox(text, parent);
        case K::PushButton: return new QPushButton(text, parent);
        case K::CheckBox: {
            auto* box = new QCheckBox(text, parent);
            box->setChecked(row.checked);
            return box;
        }
        case K::HotkeyField: {
            auto* field = new HotkeyField(parent);
            // The row's tag goes to the field itself here. BuildControls also stores it in the tag
            // property of every control.
            field->setTag(row.tag);
            return field;
        }
        case K::TipField: return new TipEdit(parent);
        case K::Swatch: return new ColorSwatch(parent);
    }
    return nullptr;
}

// Panels, group boxes, pictures, labels and swatches are display-only. BuildControls gives them
// NoFocus and leaves them out of the tab order even when their row has a tab number, as Panel13,
// GroupBox1 and panelColor do.
bool TakesFocus(ControlKind kind) {
    return kind != K::Panel && kind != K::GroupBox && kind != K::Image && kind != K::Label && kind != K::Swatch;
}

}  // namespace

// The table is a function-local static, built once and kept for the program's life, so the
// returned span stays valid. Names must be unique, since parents and tab stops are looked up by
// name. Tab numbers only set the order and need not be contiguous; the default -1 keeps a row out.
// Texts without a translation mark, such as "Load", still go through translate and come back
// unchanged when no translation exists.
std::span<const ControlRow> MainWindowControls() {
    static const ControlRow controls[] = {
        {.name = "radType", .kind = K::RadioButton, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "按类型排序"), .geometry = {8, 0, 89, 17}, .checked = true, .tab = 17, .tag = 0},
        {.name = "radAlpha", .kind = K::RadioButton, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "按名称排序"), .geometry = {112, 0, 105, 17}, .tab = 16, .tag = 1},
        {.name = "tvBuilding", .kind = K::TreeView, .geometry = {2, 20, 345, 228}, .tab = 14},
        {.name = "Panel13", .kind = K::Panel, .geometry = {2, 252, 345, 281}, .tab = 1},
        {.name = "Image13", .kind = K::Image, .parent = "Panel13", .geometry = {1, 1, 343, 279}},
        {.name = "GroupBox1", .kind = K::GroupBox, .text = "Hot! Click Now!", .geometry = {352, 0, 225, 86}, .tab = 15},
        {.name = "Image15", .kind = K::Image, .parent = "GroupBox1", .geometry = {8, 16, 209, 49}, .hint = about::kBannerHint, .handCursor = true},
        {.name = "Label1", .kind = K::Label, .parent = "GroupBox1", .text = QT_TRANSLATE_NOOP("keycard::TForm1", "联系作者：keycard 开发组"), .geometry = {8, 68, 169, 13}, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "联系作者"), .handCursor = true},
        {.name = "btLoad", .kind = K::PushButton, .text = "Load", .geometry = {360, 8, 25, 17}, .hidden = true, .tab = 0},
        {.name = "chkCustom", .kind = K::CheckBox, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "允许在冰封王座中使用自定义热键"), .geometry = {352, 88, 201, 17}, .tab = 28, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "切换游戏自身的“使用自定义热键”设置：不勾选时游戏不读热键文件")},
        {.name = "btDeleteAll", .kind = K::PushButton, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "清除所有自定义内容"), .geometry = {352, 110, 137, 22}, .tab = 13, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "删除整个热键文件，所有按钮恢复为游戏默认的热键和说明")},
        {.name = "btSave", .kind = K::PushButton, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "保存修改"), .geometry = {496, 110, 81, 22}, .disabled = true, .tab = 3, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "把修改写入热键文件 (Ctrl+S)")},
        {.name = "btToDef", .kind = K::PushButton, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "清除本单位自定义内容"), .geometry = {352, 136, 137, 22}, .hidden = true, .tab = 2, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "把右侧显示的按钮恢复为游戏默认的热键和说明"), .column = true},
        {.name = "btCheck", .kind = K::PushButton, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "热键冲突检查"), .geometry = {496, 136, 81, 22}, .hidden = true, .tab = 18, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "检查当前命令卡上是否有按钮使用相同的热键"), .column = true},
        {.name = "chkAuto", .kind = K::CheckBox, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "自动检查"), .geometry = {500, 160, 73, 17}, .hidden = true, .tab = 19, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "离开命令卡时自动检查热键冲突"), .column = true},
        {.name = "labName", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "名称"), .geometry = {362, 172, 24, 12}, .hidden = true, .column = true},
        {.name = "chkAutoTip", .kind = K::CheckBox, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "自动生成说明"), .geometry = {440, 184, 97, 17}, .hidden = true, .checked = true, .tab = 27, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "修改热键时自动生成说明；不勾选时可手工编辑说明"), .column = true},
        {.name = "Image14", .kind = K::Image, .geometry = {362, 190, 64, 64}, .hidden = true, .column = true},
        {.name = "labColor", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "说明颜色"), .geometry = {452, 206, 48, 12}, .hidden = true, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "选择说明颜色"), .handCursor = true, .column = true},
        {.name = "panelColor", .kind = K::Panel, .geometry = {510, 204, 17, 17}, .hidden = true, .tab = 29, .column = true},
        {.name = "shapeColor", .kind = K::Swatch, .parent = "panelColor", .geometry = {1, 1, 15, 15}, .hidden = true, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "选择说明颜色"), .handCursor = true, .column = true},
        {.name = "labHotKey", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "使用热键"), .geometry = {354, 272, 48, 12}, .hidden = true, .column = true},
        {.name = "etHotKey", .kind = K::HotkeyField, .geometry = {416, 268, 41, 20}, .hidden = true, .tab = 4, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "热键"), .tag = 0, .column = true},
        {.name = "etHotKey1", .kind = K::HotkeyField, .geometry = {464, 268, 41, 20}, .hidden = true, .tab = 5, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "第二热键"), .tag = 1, .column = true},
        {.name = "etHotKey2", .kind = K::HotkeyField, .geometry = {512, 268, 41, 20}, .hidden = true, .tab = 6, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "第三热键"), .tag = 2, .column = true},
        {.name = "labTip", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "热键说明"), .geometry = {354, 296, 48, 12}, .hidden = true, .column = true},
        {.name = "etTip", .kind = K::TipField, .geometry = {354, 292, 225, 22}, .hidden = true, .tab = 20, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "热键说明"), .column = true},
        {.name = "etTip1", .kind = K::TipField, .geometry = {354, 316, 225, 22}, .hidden = true, .tab = 21, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "第二热键说明"), .column = true},
        {.name = "etUnHotKey", .kind = K::HotkeyField, .geometry = {416, 328, 41, 20}, .hidden = true, .tab = 7, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "反置热键"), .tag = 3, .column = true},
        {.name = "etTip2", .kind = K::TipField, .geometry = {354, 332, 225, 22}, .hidden = true, .tab = 22, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "第三热键说明"), .column = true},
        {.name = "labUnHotKey", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "反置热键"), .geometry = {354, 349, 48, 12}, .hidden = true, .column = true},
        {.name = "etUnTip", .kind = K::TipField, .geometry = {354, 356, 225, 22}, .hidden = true, .tab = 23, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "反置热键说明"), .column = true},
        {.name = "etResearchTip", .kind = K::TipField, .geometry = {354, 372, 225, 22}, .hidden = true, .tab = 24, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "研究热键说明"), .column = true},
        {.name = "labUnTip", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "反置说明"), .geometry = {354, 376, 48, 12}, .hidden = true, .column = true},
        {.name = "etReviveTip", .kind = K::TipField, .geometry = {354, 388, 225, 22}, .hidden = true, .tab = 25, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "复活说明"), .column = true},
        {.name = "labResearchHotKey", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "研究热键"), .geometry = {354, 389, 48, 12}, .hidden = true, .column = true},
        {.name = "etAwakenTip", .kind = K::TipField, .geometry = {354, 412, 225, 22}, .hidden = true, .tab = 26, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "唤醒说明"), .column = true},
        {.name = "labResearchTip", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "研究说明"), .geometry = {354, 413, 48, 12}, .hidden = true, .column = true},
        {.name = "labReviveTip", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "复活说明"), .geometry = {354, 429, 48, 12}, .hidden = true, .column = true},
        {.name = "etResearchHotKey", .kind = K::HotkeyField, .geometry = {416, 440, 41, 20}, .hidden = true, .tab = 12, .hint = QT_TRANSLATE_NOOP("keycard::TForm1", "研究热键"), .tag = 4, .column = true},
        {.name = "labAwakenTip", .kind = K::Label, .text = QT_TRANSLATE_NOOP("keycard::TForm1", "唤醒说明"), .geometry = {354, 445, 48, 12}, .hidden = true, .column = true},
        // Second and third un-hot and research keys: never shown, they always hold no key.
        {.name = "etUnHotKey1", .kind = K::HotkeyField, .geometry = {352, 16, 41, 20}, .hidden = true, .tab = 8, .column = true},
        {.name = "etUnHotKey2", .kind = K::HotkeyField, .geometry = {384, 32, 41, 20}, .hidden = true, .tab = 9, .column = true},
        {.name = "etResearchHotKey1", .kind = K::HotkeyField, .geometry = {392, 32, 41, 20}, .hidden = true, .tab = 11, .column = true},
        {.name = "etResearchHotKey2", .kind = K::HotkeyField, .geometry = {360, 16, 41, 20}, .hidden = true, .tab = 10, .column = true},
    };
    return controls;
}

// Builds one part per call: the main area first, then the column later with column true. The tab
// pass afterwards looks up each tabbed row by name across the whole window, so it chains only the
// controls that exist at that point. The later call chains the main area's stops again together
// with the column's, in a single order.
void BuildControls(QWidget* window, bool column) {
    std::vector<QWidget*> graphics;
    for (const ControlRow& row : MainWindowControls()) {
        if (row.column != column) continue;
        // findChild searches all descendants of window. A parent row that is later in the table,
        // or in the other part, has not been built yet and is not found.
        QWidget* parent = row.parent ? window->findChild<QWidget*>(QString::fromUtf8(row.parent)) : window;
        QWidget* control = MakeControl(row, parent);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(row.geometry.left, row.geometry.top, row.geometry.width, row.geometry.height);
        control->setVisible(!row.hidden);
        control->setEnabled(!row.disabled);
        // Every control, whatever its kind, carries the row's tag as the dynamic property tag, so
        // the caller can read it from any widget. Rows without a tag give 0.
        control->setProperty("tag", row.tag);
        if (row.hint) control->setToolTip(Translated(row.hint));
        if (row.handCursor) control->setCursor(Qt::PointingHandCursor);
        // Display-only kinds never take focus. Of these, only labels and pictures are collected
        // for lowering; panels, group boxes and swatches keep their stacking.
        if (!TakesFocus(row.kind)) {
            control->setFocusPolicy(Qt::NoFocus);
            if (row.kind == K::Label || row.kind == K::Image) graphics.push_back(control);
        }
    }
    // Labels and pictures lie beneath the fields that share their place.
    for (QWidget* graphic : graphics) graphic->lower();
    // Pairs of tab number and built control. A row whose control is not found adds no stop, as
    // happens for each column row before the column is built.
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlRow& row : MainWindowControls()) {
        if (row.tab < 0 || !TakesFocus(row.kind)) continue;
        if (auto* control = window->findChild<QWidget*>(QString::fromUtf8(row.name))) tabStops.emplace_back(row.tab, control);
    }
    // Sorting by number gives the chain its order. On the first call it runs btLoad 0, btSave 3,
    // btDeleteAll 13, tvBuilding 14, radAlpha 16, radType 17, chkCustom 28; Panel13's 1 and
    // GroupBox1's 15 were dropped above because those kinds take no focus.
    std::sort(tabStops.begin(), tabStops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Linking each stop to the one before it builds the whole chain; with fewer than two stops
    // nothing is linked.
    for (std::size_t i = 1; i < tabStops.size(); ++i) QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

}  // namespace keycard
