// The conflict checks of the shown card and the clearing of all custom content.
#include <QCheckBox>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/key_file_path.h"
#include "app/main_window.h"
#include "catalog/unit_catalog.h"
#include "check/conflicts.h"
#include "keyfile/atomic_file.h"
#include "keyfile/backup.h"

namespace keycard {

namespace {

QString Conflict(const HotkeyTable& table, int node, int check, bool automatic, int a, int b) {
    return QString::fromStdString(FormatConflict(check, automatic, UnitCatalog()[node].chineseName,
                                                 table[a].displayName, table[b].displayName));
}

}  // namespace

void TForm1::btCheckClick() {
    if (!table || !IsNodeNumber(shownNode)) return;
    bool clash = false;
    ScanCardConflicts(shownNode, *table, [&](int check, int a, int b) {
        clash = true;
        dialogs_.message(this, Conflict(*table, shownNode, check, false, a, b),
                         QString::fromUtf8(kManualCheckCaption), Buttons::Ok);
        return false;
    });
    if (!clash) {
        dialogs_.message(this, QString::fromUtf8(kCheckPassedText), QString::fromUtf8(kManualCheckCaption), Buttons::Ok);
    }
}

void TForm1::tvBuildingChanging(QTreeWidgetItem*, bool& allowChange) {
    if (!table || !IsNodeNumber(shownNode) || !chkAuto->isChecked()) return;
    ScanCardConflicts(shownNode, *table, [&](int check, int a, int b) {
        const Answer answer = dialogs_.message(this, Conflict(*table, shownNode, check, true, a, b),
                                               QString::fromUtf8(kAutomaticCheckCaption), Buttons::YesNo);
        allowChange = answer == Answer::Yes;
        return !allowChange;
    });
}

void TForm1::btDeleteAllClick() {
    if (dialogs_.message(this, QStringLiteral("此操作将会删除以前所有的自定义热键内容，确定么？"), QStringLiteral("确认"),
                         Buttons::YesNo) != Answer::Yes) {
        return;
    }
    if (const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir)) {
        // A file that stays is reported; the table is then rebuilt from it, so what is shown is what the file holds.
        if (const std::optional<std::string> failure = RemoveKeepingBackup(*file)) {
            dialogs_.message(this,
                             QStringLiteral("删除失败：%1\n%2")
                                 .arg(QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file)),
                                      QString::fromStdString(*failure)),
                             QStringLiteral("错误"), Buttons::Ok);
        }
    }
    LoadKeyFile();
    BuildUnitTree(SortMode);
    btSave->setEnabled(false);
}

}  // namespace keycard
