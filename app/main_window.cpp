#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/about.h"
#include "app/card_marks.h"
#include "app/click_label.h"
#include "app/color_swatch.h"
#include "app/command_card_view.h"
#include "app/control_table.h"
#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/editor_column_view.h"
#include "app/key_file_lock.h"
#include "app/key_file_path.h"
#include "app/ui_language.h"
#include "app/main_menu.h"
#include "app/table_undo.h"
#include "app/unit_search.h"
#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "catalog/unit_catalog.h"
#include "editor/unit_tree.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/image_convert.h"
#include "editor/widgets/unit_tree_view.h"
#include "keyfile/key_file_import.h"
#include "settings/game_settings.h"
#include "settings/own_settings.h"
#include "settings/wine_server.h"
#include "settings/windows_path.h"

namespace keycard {

namespace {

constexpr int kClientWidth = 580;
constexpr int kClientHeight = 534;
constexpr int kStatusHeight = 18;

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(12);
    return font;
}

QFont SansFont() {
    QFont font;
    // Chinese characters fall back to the window font's face, as they do on a Chinese Windows, rather than to a
    // further face the system would have to load.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

template <class T>
T* Control(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromUtf8(name));
    if (control == nullptr) throw std::logic_error(std::string("missing control ") + name);
    return control;
}

// Fonts and pictures beyond the window's own font.
void DressControls(QWidget* window) {
    auto* contactBox = Control<QGroupBox>(window, "GroupBox1");
    QFont contactFont = SansFont();
    contactFont.setBold(true);
    contactFont.setItalic(true);
    contactBox->setFont(contactFont);
    QPalette contactPalette = contactBox->palette();
    contactPalette.setColor(QPalette::WindowText, Qt::red);
    contactBox->setPalette(contactPalette);
    if (const std::optional<Image> banner = BannerPicture(CurrentLanguage())) Control<QLabel>(window, "Image15")->setPixmap(ToPixmap(*banner));
    if (const std::optional<Image> card = CardBackground()) {
        auto* background = Control<QLabel>(window, "Image13");
        background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        background->setPixmap(ToPixmap(*card));
    }
}

void DressColumn(QWidget* window) {
    for (const ControlRow& row : MainWindowControls()) {
        if (row.kind == ControlKind::TipField) Control<QWidget>(window, row.name)->setFont(SansFont());
    }
}

// The keyboard starts on the first control in tab order that can take it.
void FocusFirstTabStop(QWidget* window) {
    std::vector<const ControlRow*> byTab;
    for (const ControlRow& row : MainWindowControls()) {
        if (row.tab >= 0) byTab.push_back(&row);
    }
    std::sort(byTab.begin(), byTab.end(), [](const ControlRow* a, const ControlRow* b) { return a->tab < b->tab; });
    for (const ControlRow* row : byTab) {
        QWidget* control = window->findChild<QWidget*>(QString::fromUtf8(row->name));
        if (control != nullptr && control->isVisibleTo(window) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus();
            return;
        }
    }
}

}  // namespace

QString MainWindowTitle() {
    return TForm1::tr("%1 魔兽争霸III自定义热键编辑器--版本 %2--%3")
        .arg(QString::fromUtf8(about::kProgramName), QStringLiteral(KEYCARD_VERSION),
             TForm1::tr(about::kAuthorName));
}

TForm1::TForm1(Dialogs& dialogs, HiveLocation hive, std::optional<std::string> keyFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      hive_(std::move(hive)),
      keyFileOption_(std::move(keyFile)),
      ownHive_(OwnHivePath(SystemEnvironment)),
      pictures_(icons_, [this] { return GameFolders(); }) {
    setObjectName(QStringLiteral("Form1"));
    pictures_.UseGamePictures(ReadGamePicturesSwitch(ownHive_));
    setWindowTitle(MainWindowTitle());
    setFont(WindowFont());
    // The menu bar sits above the client area, which keeps its size and every control its place in it.
    QMenuBar* menu = BuildMainMenu(this);
    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, kClientWidth, menuHeight);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setGeometry(0, menuHeight, kClientWidth, kClientHeight);
    // Below the client area, so that no control moves: the key file every save goes to.
    keyFileStatus_ = new QLabel(this);
    keyFileStatus_->setObjectName(QStringLiteral("keyFileStatus"));
    keyFileStatus_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    keyFileStatus_->setGeometry(0, menuHeight + kClientHeight, kClientWidth, kStatusHeight);
    setFixedSize(kClientWidth, menuHeight + kClientHeight + kStatusHeight);
    if (QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());

    // The editor column waits for the first button shown in it (Column).
    BuildControls(client);
    search_ = new UnitSearch(client);
    tvBuilding = Control<UnitTreeView>(this, "tvBuilding");
    radType = Control<QRadioButton>(this, "radType");
    radAlpha = Control<QRadioButton>(this, "radAlpha");
    chkCustom = Control<QCheckBox>(this, "chkCustom");
    btSave = Control<QPushButton>(this, "btSave");
    JoinEnabled(Control<QAction>(this, "actSave"), btSave);
    card_ = std::make_unique<CommandCardView>(Control<QWidget>(this, "Panel13"), pictures_);
    marks_ = new CardMarks(Control<QWidget>(this, "Panel13"), *card_, table);
    undo_ = std::make_unique<TableUndo>(table);
    undo_->Drive(Control<QAction>(this, "actUndo"), Control<QAction>(this, "actRedo"), [this] { return selectedCommand >= 0; });

    DressControls(this);
    ConnectHandlers();
    try {
        FormCreate();
    } catch (const std::exception& error) {
        dialogs_.message(this, QString::fromUtf8(error.what()), windowTitle(), Buttons::Ok);
    }

    FocusFirstTabStop(this);
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
    connect(radType, &QRadioButton::clicked, this, [this] { radTypeClick(radType->property("tag").toInt()); });
    connect(radAlpha, &QRadioButton::clicked, this, [this] { radTypeClick(radAlpha->property("tag").toInt()); });
    tvBuilding->setChangeGuard([this](QTreeWidgetItem* next) {
        bool allowChange = true;
        tvBuildingChanging(next, allowChange);
        return allowChange;
    });
    connect(tvBuilding, &UnitTreeView::currentMoved, this, &TForm1::tvBuildingChange);
    connect(search_, &UnitSearch::edited, this, &TForm1::edSearchChange);
    connect(search_, &UnitSearch::accepted, this, &TForm1::edSearchEnter);
    connect(search_, &UnitSearch::escaped, this, &TForm1::edSearchEscape);
    search_->StandBefore(tvBuilding);

    connect(Control<QPushButton>(this, "btLoad"), &QPushButton::clicked, this, &TForm1::btLoadClick);
    connect(btSave, &QPushButton::clicked, this, &TForm1::btSaveClick);
    connect(Control<QPushButton>(this, "btDeleteAll"), &QPushButton::clicked, this, &TForm1::btDeleteAllClick);
    // Check boxes react to every change of state, a change made in code included.
    connect(chkCustom, &QCheckBox::toggled, this, &TForm1::chkCustomClick);

    connect(Control<ClickLabel>(this, "Image15"), &ClickLabel::clicked, this, &TForm1::Image15Click);
    connect(Control<ClickLabel>(this, "Label1"), &ClickLabel::clicked, this, &TForm1::Label1Click);
    // What an undo or redo puts back is shown; the save button follows the state last saved.
    connect(undo_.get(), &TableUndo::tableChanged, this, &TForm1::RefreshShownCard);
    connect(undo_.get(), &TableUndo::savedStateChanged, btSave, [this](bool atSaved) { btSave->setEnabled(!atSaved); });
    for (IconElement* element : card_->elements()) {
        connect(element, &IconElement::clicked, this, &TForm1::PanelClick);
        connect(element, &IconElement::doubleClicked, this, &TForm1::ImageDblClick);
        connect(element, &IconElement::contextMenuRequested, this, &TForm1::ImageContextMenu);
    }
    connect(card_.get(), &CommandCardView::moveRequested, this, &TForm1::CardDrop);
    connect(card_.get(), &CommandCardView::emptySlotDoubleClicked, this, &TForm1::CardEmptyDblClick);
    card_->setDragCaption([this](int slot) { return MovedCardsText(card_->slotCommand[slot]); });
}

EditorColumnView& TForm1::Column() {
    if (columnView_) return *columnView_;
    BuildControls(Control<QWidget>(this, "ClientArea"), true);
    search_->StandBefore(tvBuilding);
    DressColumn(this);
    chkAuto = Control<QCheckBox>(this, "chkAuto");
    chkAutoTip = Control<QCheckBox>(this, "chkAutoTip");
    shapeColor = Control<ColorSwatch>(this, "shapeColor");
    connect(Control<QPushButton>(this, "btToDef"), &QPushButton::clicked, this, &TForm1::btToDefClick);
    connect(Control<QPushButton>(this, "btCheck"), &QPushButton::clicked, this, &TForm1::btCheckClick);
    connect(chkAuto, &QCheckBox::toggled, this, &TForm1::chkAutoClick);
    connect(chkAutoTip, &QCheckBox::toggled, this, &TForm1::chkAutoTipClick);
    connect(Control<ClickLabel>(this, "labColor"), &ClickLabel::clicked, this, &TForm1::labColorClick);
    connect(shapeColor, &ColorSwatch::mouseReleased, this, &TForm1::shapeColorMouseUp);
    for (const char* name : {"etHotKey", "etHotKey1", "etHotKey2", "etUnHotKey", "etResearchHotKey"}) {
        connect(Control<HotkeyField>(this, name), &HotkeyField::focusLeft, this, &TForm1::etHotKeyExit);
        connect(Control<HotkeyField>(this, name), &HotkeyField::keyTyped, this, &TForm1::etHotKeyTyped);
    }
    columnView_ = std::make_unique<EditorColumnView>(this, column_);
    return *columnView_;
}

bool TForm1::AutoTips() const { return chkAutoTip == nullptr || chkAutoTip->isChecked(); }

void TForm1::FormCreate() {
    if (keyFileOption_ && StartWithKeyFileOption()) return;
    const std::string installPath = ReadInstallPath(hive_.path);
    if (!installPath.empty()) {
        KeyFilePath = KeyFilePathFromInstallPath(installPath);
    } else {
        dialogs_.message(this, tr("程序未搜索到冰封王座目录，请手工指定"), tr("指定目录"), Buttons::Ok);
        // The picker opens where the game's drive C: is, as the game's own dialogs would.
        const std::optional<std::string> driveC = hive_.prefixDir ? MapWindowsPath(*hive_.prefixDir, "C:\\") : std::nullopt;
        const QString start = driveC ? QString::fromStdString(*driveC) : QDir::homePath();
        const std::optional<QString> chosen = dialogs_.chooseGameFolder(this, start);
        if (chosen && chosen->isEmpty()) return;
        // Without a choice the key file is keycard's own, never one in whatever directory it was started from.
        KeyFilePath = chosen ? KeyFilePathFromChosenPlace(chosen->toStdString()) : OwnKeyFilePath();
    }

    chkCustom->setChecked(ReadCustomKeysSwitch(hive_.path));

    LoadKeyFile();
    if (startupFailed_) return;
    BuildUnitTree(SortMode);
    ShowFileInTitle();
}

bool TForm1::StartWithKeyFileOption() {
    // A directory is the game's folder, whose key file is meant.
    const std::string path = KeyFileInFolder(*keyFileOption_).value_or(*keyFileOption_);
    // A file that doesn't exist yet is a new key file: the defaults, which a save creates.
    std::string problem;
    std::error_code error;
    const bool absent = !std::filesystem::exists(path, error) && !error;
    if (!absent && !LoadNamedKeyFile(path, problem)) {
        dialogs_.message(this, tr("无法打开：%1\n%2").arg(QString::fromStdString(path), QString::fromStdString(problem)),
                         tr("错误"), Buttons::Ok);
        return false;
    }
    KeyFilePath = path;
    chkCustom->setChecked(ReadCustomKeysSwitch(hive_.path));
    LoadKeyFile();
    if (startupFailed_) return true;
    BuildUnitTree(SortMode);
    ShowFileInTitle();
    return true;
}

void TForm1::LoadKeyFile() {
    try {
        // A path that names no file here reads as a missing file: the defaults.
        const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
        keyFileAsLoaded_ = file ? ReadWholeFile(*file) : FileContents();
        table = LoadHotkeyTable(keyFileAsLoaded_);
        if (file) CheckLoadedKeyFile(*file);
        column_.SetEncoding(DetectEncoding(keyFileAsLoaded_.bytes));
        undo_->Restart();
        UpdateFileActions();
    } catch (const std::bad_alloc&) {
        table.reset();
        startupFailed_ = true;
        dialogs_.message(this, tr("内存不足，无法建立热键表，程序将退出。"), tr("错误"), Buttons::Ok);
    }
}

void TForm1::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) {
        e->accept();
    } else {
        e->ignore();
    }
}

void TForm1::FormCloseQuery(bool& canClose) { canClose = SettleUnsavedChanges(); }

bool TForm1::SettleUnsavedChanges() {
    CommitCommand();
    if (!btSave->isEnabled()) return true;
    switch (dialogs_.message(this, tr("还有未保存的自定义热键修改内容，要保存么？"), tr("确认"),
                             Buttons::YesNoCancel)) {
        case Answer::Yes:
            btSaveClick();
            // A failed save keeps the button enabled: the changes are still only here.
            return !btSave->isEnabled();
        case Answer::No: return true;
        default: return false;
    }
}

void TForm1::btLoadClick() {}

void TForm1::btSaveClick() {
    CommitCommand();
    if (!table) return;
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    std::optional<std::string> failure;
    if (!file) {
        failure = tr("找不到该路径所在的目录").toStdString();
    } else if (keyFileUnusable_) {
        // What the window shows are the defaults, not the file: a save would put them over whatever it holds.
        failure = tr("打开时无法读取它（%1），保存会覆盖其中的内容。请先用“文件 → 打开”重新打开它。")
                      .arg(QString::fromStdString(*keyFileUnusable_))
                      .toStdString();
    } else {
        failure = SaveKeyFile(*file);
    }
    if (failure && failure->empty()) return;
    if (failure) {
        dialogs_.message(this, tr("保存失败：%1\n%2").arg(QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file)), QString::fromStdString(*failure)),
                         tr("错误"), Buttons::Ok);
        return;
    }
    btSave->setEnabled(false);
    undo_->MarkSaved();
}

std::optional<std::string> TForm1::SaveKeyFile(const std::string& file) {
    // keycard's own key file may be the first thing in its folder.
    if (file == OwnKeyFilePath()) {
        std::error_code ignored;  // a folder that cannot be made fails the save with the reason
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    }
    std::string problem;
    const std::optional<FileLock> lock = LockKeyFileForWindow(file, problem);
    if (!lock) return problem;
    // The save writes only the commands edited here, but those replace whatever another program gave them.
    const bool changedElsewhere = ReadWholeFile(file) != keyFileAsLoaded_;
    if (changedElsewhere &&
        dialogs_.message(this,
                         tr("文件已被其他程序修改：%1\n保存将以这里的修改替换它对同样命令的修改，要保存么？")
                             .arg(QString::fromStdString(file)),
                         tr("确认"), Buttons::YesNo) != Answer::Yes) {
        return std::string();
    }
    if (auto failure = SaveHotkeyTable(*table, file)) return failure;
    keyFileAsLoaded_ = ReadWholeFile(file);
    if (changedElsewhere) {
        // The file now holds the other program's changes too: the table, the card and its checks must show them.
        table = LoadHotkeyTable(keyFileAsLoaded_);
        RefreshShownCard();
    }
    UpdateFileActions();
    return std::nullopt;
}

void TForm1::btToDefClick() {
    if (!table || !IsCommandNumber(selectedCommand)) return;
    CommandRecord& record = (*table)[selectedCommand];
    const CommandRecord before = record;
    column_.ResetToDefaults(record, CommandCatalog()[selectedCommand]);
    Column().ShowValues();
    marks_->Refresh();
    btSave->setEnabled(true);
    undo_->Record(tr("重置 %1").arg(QString::fromStdString(record.name(CurrentLanguage()))),
                  DiffRecord(selectedCommand, before, record));
}

void TForm1::chkAutoClick() { Control<QPushButton>(this, "btCheck")->setEnabled(!chkAuto->isChecked()); }

void TForm1::chkCustomClick() {
    std::string failure;
    // Reading stays allowed while Wine runs; a write would be lost when its server writes the registry back.
    if (hive_.prefixDir && WineServerRunning(*hive_.prefixDir)) {
        failure = kWineRunningText;
    } else if (WriteCustomKeysSwitch(hive_.path, chkCustom->isChecked(), &failure)) {
        return;
    }
    // The box must show what the game will use. A failed rewrite of what is already stored (at
    // start-up) changes nothing the game sees, so it needs no word.
    const bool stored = ReadCustomKeysSwitch(hive_.path);
    if (stored == chkCustom->isChecked()) return;
    {
        const QSignalBlocker quiet(chkCustom);
        chkCustom->setChecked(stored);
    }
    dialogs_.message(this, tr("无法更改自定义热键设置：%1\n%2").arg(QString::fromStdString(hive_.path), CoreText(failure)),
                     tr("错误"), Buttons::Ok);
}

void TForm1::chkAutoTipClick() {
    if (!table || !columnView_) return;
    columnView_->SetTipsReadOnly(chkAutoTip->isChecked());
}

void TForm1::radTypeClick(int tag) {
    if (tag == SortMode) return;
    SortMode = tag;
    // The column stays on screen after the rebuild, so what it shows must have reached the table.
    CommitCommand();
    BuildUnitTree(SortMode);
}

void TForm1::BuildUnitTree(int mode) {
    selectedCommand = -1;
    shownNode = -1;
    undo_->Refresh();
    tvBuilding->fill(search_->TreeItems(mode, CurrentLanguage()));
}

void TForm1::tvBuildingChange(QTreeWidgetItem* item) {
    const int node = UnitTreeView::nodeOf(item);
    if (node < 0) return;
    CommitCommand();
    ShowCommandCard(node);
    // A node found by one of its buttons opens with that button in the column.
    ShowCommandOnCard(search_->ButtonOf(node));
}

void TForm1::CommitCommand() {
    if (!table || selectedCommand < 0) return;
    Column().TakeKeys();
    CommandRecord& record = (*table)[selectedCommand];
    const CommandRecord before = record;
    if (column_.Commit(record, AutoTips())) btSave->setEnabled(true);
    undo_->Record(tr("修改 %1").arg(QString::fromStdString(record.name(CurrentLanguage()))),
                  DiffRecord(selectedCommand, before, record));
    // The leave steps of the commit may have remade tips; the column can stay on screen.
    Column().ShowChangedTips();
    marks_->Refresh();
}

void TForm1::ShowCommandCard(int node) {
    if (!table || !IsNodeNumber(node) || node == shownNode) return;
    shownNode = node;
    card_->Show({node, false}, *table);
    HideColumn();
}

void TForm1::HideColumn() {
    if (columnView_) columnView_->Hide();
    selectedCommand = -1;
    marks_->Select(-1);
    undo_->Refresh();
}

void TForm1::ShowLearnCard(bool learn) {
    if (!table || !HasLearnCard(shownNode)) return;
    card_->Show({shownNode, learn}, *table);
    HideColumn();
}

void TForm1::ShowCommand(const IconElement& element) {
    const int command = card_->slotCommand[element.tag()];
    if (!table || command == selectedCommand || !IsCommandNumber(command)) return;
    selectedCommand = command;
    const CommandRecord& record = (*table)[command];
    EditorColumnView& column = Column();
    column.ShowHeading(element.pixmap(), element.hint(), QString::fromStdString(record.name(CurrentLanguage())));
    column_.Show(record);
    column.ShowColumn(AutoTips());
    marks_->Select(command);
    undo_->Refresh();
}

void TForm1::ShowCommandOnCard(int command) {
    const int slot = card_->layout().SlotOf(command);
    if (!table || command < 0 || slot < 0) return;
    // A button that shares its slot comes to the front there.
    if (card_->slotCommand[slot] != command) card_->Show(card_->card(), *table, command);
    ShowCommand(*card_->elements()[slot]);
}

void TForm1::PanelClick(IconElement* element) {
    if (!table) return;
    const int command = card_->slotCommand[element->tag()];
    if (command < 0 || command == selectedCommand) return;
    CommitCommand();
    ShowCommand(*element);
}

void TForm1::ImageDblClick(IconElement* element) {
    if (!table) return;
    if (OpensLearnCard(card_->card(), card_->slotCommand[element->tag()])) {
        CommitCommand();
        ShowLearnCard(true);
        return;
    }
    const int link = card_->slotLink[element->tag()];
    if (link < 0) return;
    CommitCommand();
    // Through the tree's guard; a node this tree order lacks leaves the card as it is.
    tvBuilding->selectNode(link % kCrossLink);
}

void TForm1::UndoClick() {
    // What the column holds is a change too, and the latest.
    CommitCommand();
    undo_->Undo();
}

void TForm1::menuEditPopup() { CommitCommand(); }

void TForm1::RedoClick() {
    CommitCommand();
    undo_->Redo();
}

void TForm1::ViewKeysClick(bool shown) { marks_->SetKeysShown(shown); }

void TForm1::FindClick() { search_->Focus(); }

void TForm1::edSearchChange() {
    // The card and the column stay as they are; only the list changes.
    tvBuilding->fill(search_->TreeItems(SortMode, CurrentLanguage()));
}

void TForm1::edSearchEnter() {
    if (tvBuilding->topLevelItemCount() == 0) return;
    if (tvBuilding->selectNode(UnitTreeView::nodeOf(tvBuilding->topLevelItem(0)))) tvBuilding->setFocus();
}

void TForm1::edSearchEscape() {
    edSearchChange();
    // Through the guard, which lets the tree stay on the card shown.
    if (IsNodeNumber(shownNode)) tvBuilding->selectNode(shownNode);
}

void TForm1::Image15Click() { dialogs_.openUrl(QUrl(QString::fromUtf8(about::kProjectPage))); }

void TForm1::Label1Click() { dialogs_.openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::kMailAddress))); }

void TForm1::etHotKeyExit(HotkeyField* field) {
    // A field the program hides while it has the focus is not left by the user.
    if (!table || selectedCommand < 0 || !field->isVisibleTo(this)) return;
    Column().TakeKeys();
    CommandRecord& record = (*table)[selectedCommand];
    const CommandRecord before = record;
    if (column_.LeaveHotKeyField(static_cast<HotKeyField>(field->tag()), AutoTips(), record)) {
        btSave->setEnabled(true);
    }
    undo_->Record(tr("修改 %1").arg(QString::fromStdString(record.name(CurrentLanguage()))),
                  DiffRecord(selectedCommand, before, record));
    Column().ShowChangedTips();
}

void TForm1::etHotKeyTyped(HotkeyField* field) {
    etHotKeyExit(field);
    CommitCommand();
}

void TForm1::labColorClick() {
    if (!table) return;
    const std::optional<QColor> chosen = dialogs_.chooseColor(this, lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    shapeColor->setColor(*chosen);
    if (!Column().ColourSelections({static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
                                        static_cast<std::uint8_t>(chosen->blue())})) {
        dialogs_.message(this, tr(kColourTooLongText), tr("提示"), Buttons::Ok);
    }
}

void TForm1::shapeColorMouseUp() { labColorClick(); }

}  // namespace keycard
