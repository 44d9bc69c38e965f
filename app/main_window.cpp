#include "app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/about.h"
#include "app/click_label.h"
#include "app/color_swatch.h"
#include "app/control_table.h"
#include "app/dialogs.h"
#include "app/image_pixmap.h"
#include "app/key_file_path.h"
#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "editor/unit_tree.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/unit_tree_view.h"
#include "settings/code_page.h"
#include "settings/game_settings.h"
#include "settings/windows_path.h"

namespace keycard {

namespace {

constexpr int kClientWidth = 580;
constexpr int kClientHeight = 534;

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(12);
    return font;
}

QFont SansFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The key file as the user knows it: the file here, else the Windows path, whose text is in the game's code page.
QString DisplayPath(const std::string& keyFilePath, const std::optional<std::string>& file) {
    return QString::fromStdString(file ? *file : AnsiToUtf8(keyFilePath));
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
    if (const std::optional<Image> banner = BannerPicture()) Control<QLabel>(window, "Image15")->setPixmap(PixmapOf(*banner));
    if (const std::optional<Image> card = CardBackground()) {
        auto* background = Control<QLabel>(window, "Image13");
        background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        background->setPixmap(PixmapOf(*card));
    }
    for (const ControlSpec& spec : MainWindowControls()) {
        if (spec.kind == ControlKind::TipField) Control<QWidget>(window, spec.name)->setFont(SansFont());
    }
}

// The keyboard starts on the first control in tab order that can take it.
void FocusFirstTabStop(QWidget* window) {
    std::vector<const ControlSpec*> byTab;
    for (const ControlSpec& spec : MainWindowControls()) {
        if (spec.tab >= 0) byTab.push_back(&spec);
    }
    std::sort(byTab.begin(), byTab.end(), [](const ControlSpec* a, const ControlSpec* b) { return a->tab < b->tab; });
    for (const ControlSpec* spec : byTab) {
        QWidget* control = Control<QWidget>(window, spec->name);
        if (control->isVisibleTo(window) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus();
            return;
        }
    }
}

}  // namespace

QString MainWindowTitle() {
    return QStringLiteral("%1 魔兽争霸III自定义热键编辑器--版本 %2--%3")
        .arg(QString::fromUtf8(about::kProgramName), QStringLiteral(KEYCARD_VERSION), QString::fromUtf8(about::kAuthorName));
}

TForm1::TForm1(Dialogs& dialogs, HiveLocation hive, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      hive_(std::move(hive)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(MainWindowTitle());
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    if (QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());

    BuildControls(this);
    tvBuilding = Control<UnitTreeView>(this, "tvBuilding");
    radType = Control<QRadioButton>(this, "radType");
    radAlpha = Control<QRadioButton>(this, "radAlpha");
    chkCustom = Control<QCheckBox>(this, "chkCustom");
    chkAuto = Control<QCheckBox>(this, "chkAuto");
    chkAutoTip = Control<QCheckBox>(this, "chkAutoTip");
    btSave = Control<QPushButton>(this, "btSave");

    DressControls(this);
    ConnectHandlers();
    try {
        FormCreate();
    } catch (const std::exception& error) {
        dialogs_.message(this, QString::fromUtf8(error.what()), windowTitle(), Buttons::Ok);
    }

    FocusFirstTabStop(this);
}

void TForm1::ConnectHandlers() {
    connect(radType, &QRadioButton::clicked, this, [this] { radTypeClick(radType->property("tag").toInt()); });
    connect(radAlpha, &QRadioButton::clicked, this, [this] { radTypeClick(radAlpha->property("tag").toInt()); });
    tvBuilding->setChangeGuard([this](QTreeWidgetItem* next) {
        bool allowChange = true;
        tvBuildingChanging(next, allowChange);
        return allowChange;
    });
    connect(tvBuilding, &UnitTreeView::currentMoved, this, &TForm1::tvBuildingChange);

    connect(Control<QPushButton>(this, "btLoad"), &QPushButton::clicked, this, &TForm1::btLoadClick);
    connect(btSave, &QPushButton::clicked, this, &TForm1::btSaveClick);
    connect(Control<QPushButton>(this, "btDeleteAll"), &QPushButton::clicked, this, &TForm1::btDeleteAllClick);
    connect(Control<QPushButton>(this, "btToDef"), &QPushButton::clicked, this, &TForm1::btToDefClick);
    connect(Control<QPushButton>(this, "btCheck"), &QPushButton::clicked, this, &TForm1::btCheckClick);
    // Check boxes react to every change of state, a change made in code included.
    connect(chkCustom, &QCheckBox::toggled, this, &TForm1::chkCustomClick);
    connect(chkAuto, &QCheckBox::toggled, this, &TForm1::chkAutoClick);
    connect(chkAutoTip, &QCheckBox::toggled, this, &TForm1::chkAutoTipClick);

    connect(Control<ClickLabel>(this, "Image15"), &ClickLabel::clicked, this, &TForm1::Image15Click);
    connect(Control<ClickLabel>(this, "Label1"), &ClickLabel::clicked, this, &TForm1::Label1Click);
    connect(Control<ClickLabel>(this, "labColor"), &ClickLabel::clicked, this, &TForm1::labColorClick);
    connect(Control<ColorSwatch>(this, "shapeColor"), &ColorSwatch::mouseReleased, this, &TForm1::shapeColorMouseUp);
    for (const char* name : {"etHotKey", "etHotKey1", "etHotKey2", "etUnHotKey", "etResearchHotKey"}) {
        connect(Control<HotkeyField>(this, name), &HotkeyField::focusLeft, this, &TForm1::etHotKeyExit);
    }
}

void TForm1::FormCreate() {
    const std::string installPath = ReadInstallPath(hive_.path);
    if (!installPath.empty()) {
        KeyFilePath = KeyFilePathFromInstallPath(installPath);
    } else {
        dialogs_.message(this, QStringLiteral("程序未搜索到冰封王座目录，请手工指定"), QStringLiteral("指定目录"), Buttons::Ok);
        // The picker opens where the game's drive C: is, as the game's own dialogs would.
        const std::optional<std::string> driveC = hive_.prefixDir ? MapWindowsPath(*hive_.prefixDir, "C:\\") : std::nullopt;
        const QString start = driveC ? QString::fromStdString(*driveC) : QDir::homePath();
        const std::optional<QString> chosen = dialogs_.openKeyFile(this, start);
        KeyFilePath = chosen ? chosen->toStdString() : std::string(kKeyFilePreset);
        if (KeyFilePath.empty()) return;
        KeyFilePath = KeyFilePathFromChosenFile(KeyFilePath);
    }

    chkCustom->setChecked(ReadCustomKeysSwitch(hive_.path));

    LoadKeyFile();
    if (startupFailed_) return;
    BuildUnitTree(SortMode);
}

void TForm1::LoadKeyFile() {
    try {
        // A path that names no file here reads as a missing file: the defaults.
        const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
        table = file ? LoadHotkeyTable(*file) : HotkeyTable(CommandCatalog());
    } catch (const std::bad_alloc&) {
        table.reset();
        startupFailed_ = true;
        dialogs_.message(this, QStringLiteral("内存不足，无法建立热键表，程序将退出。"), QStringLiteral("错误"), Buttons::Ok);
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

void TForm1::FormCloseQuery(bool& canClose) {
    CommitCommand();
    if (!btSave->isEnabled()) return;
    switch (dialogs_.message(this, QStringLiteral("还有未保存的自定义热键修改内容，要保存么？"), QStringLiteral("确认"),
                             Buttons::YesNoCancel)) {
        case Answer::Yes:
            btSaveClick();
            // A failed save keeps the button enabled: the changes are still only here.
            canClose = !btSave->isEnabled();
            break;
        case Answer::No: break;
        default: canClose = false; break;
    }
}

void TForm1::btLoadClick() {}

void TForm1::btSaveClick() {
    CommitCommand();
    if (!table) return;
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    const std::optional<std::string> failure =
        file ? SaveHotkeyTable(*table, *file) : std::optional<std::string>("找不到该路径所在的目录");
    if (failure) {
        dialogs_.message(this, QStringLiteral("保存失败：%1\n%2").arg(DisplayPath(KeyFilePath, file), QString::fromStdString(*failure)),
                         QStringLiteral("错误"), Buttons::Ok);
        return;
    }
    btSave->setEnabled(false);
}

void TForm1::btDeleteAllClick() {}

void TForm1::btToDefClick() {}

void TForm1::btCheckClick() {}

void TForm1::chkAutoClick() { Control<QPushButton>(this, "btCheck")->setEnabled(!chkAuto->isChecked()); }

void TForm1::chkCustomClick() {
    // The game's switch: a failed write leaves the box as the user set it, without a message.
    WriteCustomKeysSwitch(hive_.path, chkCustom->isChecked());
}

void TForm1::chkAutoTipClick() {}

void TForm1::radTypeClick(int tag) {
    if (tag == SortMode) return;
    SortMode = tag;
    BuildUnitTree(SortMode);
}

void TForm1::BuildUnitTree(int mode) {
    selectedCommand = -1;
    shownNode = -1;
    tvBuilding->fill(::keycard::BuildUnitTree(mode));
}

void TForm1::tvBuildingChanging(QTreeWidgetItem*, bool&) {}

void TForm1::tvBuildingChange(QTreeWidgetItem* item) {
    const int node = UnitTreeView::nodeOf(item);
    if (node < 0) return;
    CommitCommand();
    ShowCommandCard(node);
}

void TForm1::CommitCommand() {}

void TForm1::ShowCommandCard(int) {}

void TForm1::Image15Click() { dialogs_.openUrl(QUrl(QString::fromUtf8(about::kProjectPage))); }

void TForm1::Label1Click() { dialogs_.openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::kMailAddress))); }

void TForm1::etHotKeyExit(HotkeyField*) {}

void TForm1::labColorClick() {}

void TForm1::shapeColorMouseUp() { labColorClick(); }

}  // namespace keycard
