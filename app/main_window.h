#pragma once
// The editor's one window: its controls, the start-up sequence, the close query and the handlers of its events.

#include <QWidget>
#include <optional>
#include <string>

#include "keyfile/hotkey_table.h"
#include "settings/hive_location.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace keycard {

class Dialogs;
class HotkeyField;
class UnitTreeView;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up sequence.
    TForm1(Dialogs& dialogs, HiveLocation hive, QWidget* parent = nullptr);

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
    void labColorClick();
    void shapeColorMouseUp();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ConnectHandlers();
    void BuildUnitTree(int mode);
    void CommitCommand();
    void ShowCommandCard(int node);
    // Writes the table to the key file; reports a failure to the user and returns false.
    bool SaveKeyFile();
    void LoadKeyFile();

    Dialogs& dialogs_;
    HiveLocation hive_;

    std::string KeyFilePath;
    int SortMode = 0;
    int shownNode = -1;
    int selectedCommand = -1;
    std::optional<HotkeyTable> table;
    bool startupFailed_ = false;

    UnitTreeView* tvBuilding;
    QRadioButton* radType;
    QRadioButton* radAlpha;
    QCheckBox* chkCustom;
    QCheckBox* chkAuto;
    QCheckBox* chkAutoTip;
    QPushButton* btSave;
};

// "keycard <description>--<version>--<author>" in the window's language.
QString MainWindowTitle();

}  // namespace keycard
