#pragma once
// The editor's one window: its controls, the start-up sequence, the close query and the handlers of its events.

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/icon_pictures.h"
#include "editor/command_editor.h"
#include "editor/grid_layout.h"
#include "gamedata/button_pictures.h"
#include "keyfile/atomic_file.h"
#include "keyfile/hotkey_table.h"
#include "settings/hive_location.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace keycard {

class CardMarks;
class ColorSwatch;
class CommandCardView;
class Dialogs;
class EditorColumnView;
class HotkeyField;
class IconElement;
class TableUndo;
class UnitSearch;
class UnitTreeView;

// Said when Wine runs programs of the hive's prefix: its server would write its own copy of the settings back.
// Shown through CoreText, like the core's reasons it stands beside.
inline constexpr char kWineRunningText[] = QT_TRANSLATE_NOOP(
    "keycard::CoreText",
    "游戏或同一 Wine 前缀中的其他程序正在运行，Wine 会在它们退出时覆盖这里的更改。请先关闭游戏（及该前缀中的其他程序），然后再试。");

// Said when the picked colour's codes would take a tip past the room of its value.
inline constexpr char kColourTooLongText[] =
    QT_TRANSLATE_NOOP("keycard::TForm1", "提示加上颜色代码后超出长度限制，未着色。请缩短提示或减少着色段落。");

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up sequence; keyFile, when given, is the file to edit instead of the
    // one the game's settings name.
    TForm1(Dialogs& dialogs, HiveLocation hive, std::optional<std::string> keyFile = std::nullopt,
           QWidget* parent = nullptr);
    ~TForm1() override;

    const std::string& keyFilePath() const { return KeyFilePath; }
    // The working table; nullopt when the start-up sequence ended before building it.
    const std::optional<HotkeyTable>& hotkeyTable() const { return table; }
    // The start-up couldn't finish for want of memory; the program should end.
    bool startupFailed() const { return startupFailed_; }
    int sortMode() const { return SortMode; }

public slots:
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void btLoadClick();
    void btSaveClick();
    void btDeleteAllClick();
    void btToDefClick();
    void btCheckClick();
    void chkAutoClick();
    void chkCustomClick();
    void chkAutoTipClick();
    void radTypeClick(int tag);
    void tvBuildingChanging(QTreeWidgetItem* next, bool& allowChange);
    void tvBuildingChange(QTreeWidgetItem* item);
    void Image15Click();
    void Label1Click();
    void etHotKeyExit(keycard::HotkeyField* field);
    // A key typed into a hot-key field takes effect at once: its tips follow and it reaches the table.
    void etHotKeyTyped(keycard::HotkeyField* field);
    void labColorClick();
    void shapeColorMouseUp();
    void PanelClick(keycard::IconElement* element);
    void ImageDblClick(keycard::IconElement* element);
    // Button positions: a drop on the card, a double click on an empty slot, a button's context menu, the moves
    // of the selected button (Ctrl+arrow keys) and the reset of its position.
    void CardDrop(int fromSlot, int toSlot);
    void CardEmptyDblClick(int slot);
    void ImageContextMenu(keycard::IconElement* element, const QPoint& globalPosition);
    void MoveButtonClick(int columns, int rows);
    void ResetPositionClick();
    // The menu bar's tools and help.
    void GridPresetClick(const QString& layout);
    void GridCustomClick();
    void AllClashesClick();
    void AboutClick();
    // The view menu's switch between the game's own pictures and our drawings.
    void GamePicturesClick(bool on);
    bool gamePicturesShown() const { return pictures_.usingGamePictures(); }
    // The menu bar's files.
    void OpenClick();
    void SaveAsClick();
    void ImportClick();
    void RestoreBackupClick();
    // Enables the file menu's actions that need something on disk (an earlier version to restore).
    void UpdateFileActions();
    // The edit menu: the table's history.
    void UndoClick();
    void RedoClick();
    void menuEditPopup();
    // The view menu: the hot keys on the card.
    void ViewKeysClick(bool shown);
    // The search field above the tree.
    void FindClick();
    void edSearchChange();
    void edSearchEnter();
    void edSearchEscape();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ConnectHandlers();
    // The editor column, built with its controls and handlers when first asked for.
    EditorColumnView& Column();
    // Whether keys remake their tips: chkAutoTip, checked until the column is built.
    bool AutoTips() const;
    void BuildUnitTree(int mode);
    // Writes the editor column into the selected command's record.
    void CommitCommand();
    void ShowCommandCard(int node);
    // Empties the editor column: no button is selected.
    void HideColumn();
    // Shows the shown hero's learn card (learn) or its own card again.
    void ShowLearnCard(bool learn);
    // Puts the command of the clicked slot in the column.
    void ShowCommand(const IconElement& element);
    // Shows the card again after its positions changed, the command selected in the column, and says on how
    // many cards the command moved when that is more than this one.
    void ShowMoved(int command);
    // Runs a move of the command's button on the table as one step of its history named what; nothing when the
    // move changed nothing.
    void MoveOnCard(const QString& what, int command, const std::function<bool(HotkeyTable&)>& move);
    // Puts the command's button (on a learn card, its learn button) back at its default position.
    void ResetPosition(int command);
    // "此按钮在全部 N 张命令卡上移动" when moving the command's button on the shown card moves it on others too.
    QString MovedCardsText(int command) const;
    // Puts command in the column through the first slot of the shown card that holds it, if any.
    void ShowCommandOnCard(int command);
    void LoadKeyFile();
    // The start-up with the file given on the command line; false when it is no key file and the usual start-up
    // should run.
    bool StartWithKeyFileOption();
    // Settles unsaved changes as closing does: false when the user cancelled or the save failed.
    bool SettleUnsavedChanges();
    // Makes the table of the file the user named (already loaded into named) the one the window edits.
    void SwitchToKeyFile(const std::string& path, HotkeyTable named);
    // Shows the card and column again after the table changed under them.
    void RefreshShownCard();
    // Empties the card and the column, as at start, once the tree was rebuilt for another file's table.
    void ForgetShownCard();
    // The window title with the name of the file being edited, and its full path in the status line.
    void ShowFileInTitle();
    // Says at once why the key file just loaded cannot be edited, and remembers it so that no save goes over it.
    void CheckLoadedKeyFile(const std::string& file);
    // The directory a file picker starts in: the current key file's, else the home directory.
    QString PickerStart() const;
    // Lays the table out on the grid after the user agreed to the number of buttons it changes.
    void ApplyGrid(const GridKeys& keys);
    // The folders that may hold the game's archives: the key file's, then the one the settings name.
    std::vector<std::string> GameFolders() const;
    // Writes the table to file under its lock; the reason when it is not saved, an empty one when the user chose
    // not to replace another program's changes.
    std::optional<std::string> SaveKeyFile(const std::string& file);

    Dialogs& dialogs_;
    HiveLocation hive_;
    std::optional<std::string> keyFileOption_;  // from the command line

    std::string KeyFilePath;
    int SortMode = 0;
    int shownNode = -1;
    int selectedCommand = -1;
    std::optional<HotkeyTable> table;
    FileContents keyFileAsLoaded_;  // what the table was loaded from, to tell another program's save
    std::optional<std::string> keyFileUnusable_;  // why the file as loaded is no key file; no save until reopened
    bool startupFailed_ = false;

    const IconTable icons_;
    std::string ownHive_;  // keycard's own choices
    ButtonPictures pictures_;
    CommandEditor column_;
    std::unique_ptr<CommandCardView> card_;
    std::unique_ptr<EditorColumnView> columnView_;
    std::unique_ptr<TableUndo> undo_;  // every change of the table since it was loaded
    UnitSearch* search_;
    CardMarks* marks_;  // over the card
    QColor lastColour_ = Qt::black;  // the colour dialog opens on it

    UnitTreeView* tvBuilding;
    QRadioButton* radType;
    QRadioButton* radAlpha;
    QCheckBox* chkCustom;
    QCheckBox* chkAuto = nullptr;     // with the column
    QCheckBox* chkAutoTip = nullptr;  // with the column
    QPushButton* btSave;
    ColorSwatch* shapeColor = nullptr;  // with the column
    QLabel* keyFileStatus_;
};

// "keycard <description>--<version>--<author>" in the window's language.
QString MainWindowTitle();

}  // namespace keycard
