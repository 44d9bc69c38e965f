// The conflict checks of the shown card and the clearing of all custom content.
#include <QCheckBox>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/key_file_lock.h"
#include "app/key_file_path.h"
#include "app/ui_language.h"
#include "app/command_card_view.h"
#include "app/main_window.h"
#include "catalog/unit_catalog.h"
#include "editor/widgets/unit_tree_view.h"
#include "check/conflicts.h"
#include "keyfile/backup.h"

namespace keycard {

namespace {

QString Conflict(const HotkeyTable& table, const CardLayout& layout, const CardId& card, int check, bool automatic,
                 int a, int b) {
    const Language language = CurrentLanguage();
    return QString::fromStdString(FormatConflict(check, automatic, CardName(card, language), table[a].name(language),
                                                 table[b].name(language), language, layout.SlotOf(a)));
}

}  // namespace

// Each clash the scan reports is shown in a message of its own and the callback returns false;
// tvBuildingChanging returns false too, but only while the user keeps answering Yes. The pass
// message appears only when no clash was reported.
void TForm1::btCheckClick() {
    // With no table or no card shown there is nothing to check, and card_ is not asked for its
    // layout.
    if (!table || !IsNodeNumber(shownNode)) return;
    bool clash = false;
    const CardLayout& layout = card_->layout();
    ScanCardConflicts(card_->card(), *table, [&](int check, int a, int b) {
        clash = true;
        dialogs_.message(this, Conflict(*table, layout, card_->card(), check, false, a, b),
                         tr("冲突检验"), Buttons::Ok);
        return false;
    });
    if (!clash) {
        dialogs_.message(this, tr("检测通过"), tr("冲突检验"), Buttons::Ok);
    }
}

void TForm1::tvBuildingChanging(QTreeWidgetItem* next, bool& allowChange) {
    // Finding the card shown in another list of the tree leaves nothing.
    if (!table || !IsNodeNumber(shownNode) || chkAuto == nullptr || !chkAuto->isChecked() ||
        UnitTreeView::nodeOf(next) == shownNode) {
        // chkAuto stays null until the editor column is built, and that counts as unchecked. In
        // each early return, allowChange keeps whatever value the caller gave it.
        return;
    }
    const CardLayout& layout = card_->layout();
    ScanCardConflicts(card_->card(), *table, [&](int check, int a, int b) {
        const Answer answer = dialogs_.message(this, Conflict(*table, layout, card_->card(), check, true, a, b),
                                               tr("确认修改"), Buttons::YesNo);
        // allowChange holds the latest answer. A No sets it false, and the callback returns true,
        // which btCheckClick's callback never does. A Yes keeps it true, so a later clash asks
        // again.
        allowChange = answer == Answer::Yes;
        return !allowChange;
    });
}

void TForm1::btDeleteAllClick() {
    // file is nullopt when LocateKeyFile finds nothing on disk. The question still names the path,
    // through KeyFilePathDisplay of KeyFilePath.
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    if (dialogs_.message(this,
                         tr("此操作将会删除以前所有的自定义热键内容，确定么？") + QStringLiteral("\n\n") +
                             tr("将删除热键文件 %1；删除前的内容保留在历史版本中，可用“文件 → 恢复备份”找回。")
                                 .arg(QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file))),
                         tr("确认"), Buttons::YesNo) != Answer::Yes) {
        return;
    }
    // With no file on disk nothing is removed, but the reload below still runs.
    if (file) {
        // A file that stays is reported; the table is then rebuilt from it, so what is shown is what the file holds.
        std::string problem;
        const std::optional<FileLock> lock = LockKeyFileForWindow(*file, problem);
        // failure is RemoveKeepingBackup's reason when the lock was taken, and the lock's problem
        // when it was not. A nullopt from the removal means there is nothing to report.
        if (const std::optional<std::string> failure = lock ? RemoveKeepingBackup(*file) : problem) {
            dialogs_.message(this,
                             tr("删除失败：%1\n%2")
                                 .arg(QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file)),
                                      QString::fromStdString(*failure)),
                             tr("错误"), Buttons::Ok);
        }
    }
    // The reload, the tree rebuild and the emptying of the card run whether or not the removal
    // worked. Save is then disabled, because the table matches what is on disk.
    LoadKeyFile();
    BuildUnitTree(SortMode);
    ForgetShownCard();
    btSave->setEnabled(false);
}

}  // namespace keycard
