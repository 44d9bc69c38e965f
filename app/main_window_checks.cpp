// The conflict checks of the shown card and the clearing of all custom content.
#include <QCheckBox>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/key_file_path.h"
#include "app/language.h"
#include "app/main_window.h"
#include "catalog/unit_catalog.h"
#include "editor/widgets/unit_tree_view.h"
#include "check/conflicts.h"
#include "keyfile/atomic_file.h"
#include "keyfile/backup.h"

namespace keycard {

namespace {

QString Conflict(const HotkeyTable& table, int node, int check, bool automatic, int a, int b) {
    const Language language = CurrentLanguage();
    const UnitNode& unit = UnitCatalog()[node];
    return QString::fromStdString(FormatConflict(check, automatic,
                                                 language == Language::English ? unit.englishName : unit.chineseName,
                                                 table[a].name(language), table[b].name(language), language));
}

}  // namespace

void TForm1::btCheckClick() {
    if (!table || !IsNodeNumber(shownNode)) return;
    bool clash = false;
    ScanCardConflicts(shownNode, *table, [&](int check, int a, int b) {
        clash = true;
        dialogs_.message(this, Conflict(*table, shownNode, check, false, a, b),
                         tr("冲突检验"), Buttons::Ok);
        return false;
    });
    if (!clash) {
        dialogs_.message(this, tr("检测通过"), tr("冲突检验"), Buttons::Ok);
    }
}

void TForm1::tvBuildingChanging(QTreeWidgetItem* next, bool& allowChange) {
    // Finding the card shown in another list of the tree leaves nothing.
    if (!table || !IsNodeNumber(shownNode) || chkAuto == nullptr || !chkAuto->isChecked() || UnitTreeView::nodeOf(next) == shownNode) return;
    ScanCardConflicts(shownNode, *table, [&](int check, int a, int b) {
        const Answer answer = dialogs_.message(this, Conflict(*table, shownNode, check, true, a, b),
                                               tr("确认修改"), Buttons::YesNo);
        allowChange = answer == Answer::Yes;
        return !allowChange;
    });
}

void TForm1::btDeleteAllClick() {
    if (dialogs_.message(this, tr("此操作将会删除以前所有的自定义热键内容，确定么？"), tr("确认"),
                         Buttons::YesNo) != Answer::Yes) {
        return;
    }
    if (const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir)) {
        // A file that stays is reported; the table is then rebuilt from it, so what is shown is what the file holds.
        if (const std::optional<std::string> failure = RemoveKeepingBackup(*file)) {
            dialogs_.message(this,
                             tr("删除失败：%1\n%2")
                                 .arg(QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file)),
                                      QString::fromStdString(*failure)),
                             tr("错误"), Buttons::Ok);
        }
    }
    LoadKeyFile();
    BuildUnitTree(SortMode);
    btSave->setEnabled(false);
}

}  // namespace keycard
