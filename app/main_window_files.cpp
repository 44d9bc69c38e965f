// The menu bar's files: open, save as, import and the restore of the backup.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "app/command_card_view.h"
#include "app/dialogs.h"
#include "app/editor_column_view.h"
#include "app/key_file_path.h"
#include "app/main_window.h"
#include "app/table_undo.h"
#include "keyfile/atomic_file.h"
#include "keyfile/backup.h"
#include "keyfile/file_lock.h"
#include "keyfile/key_file_import.h"

namespace keycard {

namespace {

QString Reason(const QString& what, const std::string& path, const std::string& problem) {
    return what.arg(QString::fromStdString(path)) + QStringLiteral("\n") + QString::fromStdString(problem);
}

}  // namespace

QString TForm1::PickerStart() const {
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    const QString dir = file ? QFileInfo(QString::fromStdString(*file)).absolutePath() : QString();
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QDir::homePath();
}

void TForm1::ShowFileInTitle() {
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    const QString name = QFileInfo(QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file))).fileName();
    setWindowTitle(QStringLiteral("%1 - %2").arg(name, MainWindowTitle()));
}

void TForm1::UpdateFileActions() {
    auto* restore = findChild<QAction*>(QStringLiteral("actRestoreBackup"));
    if (restore == nullptr) return;
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    std::error_code error;
    restore->setEnabled(file && std::filesystem::is_regular_file(BackupPath(*file), error));
}

void TForm1::SwitchToKeyFile(const std::string& path, HotkeyTable named) {
    KeyFilePath = path;
    keyFileAsLoaded_ = ReadWholeFile(path);
    table = std::move(named);
    undo_->Restart();
    BuildUnitTree(SortMode);
    btSave->setEnabled(false);
    ShowFileInTitle();
    UpdateFileActions();
}

void TForm1::RefreshShownCard() {
    const int node = shownNode;
    const int command = selectedCommand;
    shownNode = -1;
    ShowCommandCard(node);
    ShowCommandOnCard(command);
}

void TForm1::OpenClick() {
    if (!table || !SettleUnsavedChanges()) return;
    const std::optional<QString> chosen = dialogs_.openKeyFile(this, PickerStart());
    if (!chosen) return;
    const std::string path = chosen->toStdString();
    std::string problem;
    std::optional<HotkeyTable> opened = LoadNamedKeyFile(path, problem);
    if (!opened) {
        dialogs_.message(this, Reason(tr("无法打开：%1"), path, problem), tr("错误"), Buttons::Ok);
        return;
    }
    SwitchToKeyFile(path, std::move(*opened));
}

void TForm1::SaveAsClick() {
    CommitCommand();
    if (!table) return;
    const std::optional<QString> chosen = dialogs_.saveKeyFile(this, PickerStart());
    if (!chosen) return;
    const std::string dest = chosen->toStdString();
    const std::optional<std::string> source = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    std::error_code error;
    if (source && std::filesystem::equivalent(*source, dest, error)) {
        btSaveClick();
        return;
    }
    if (std::filesystem::is_regular_file(dest, error) &&
        dialogs_.message(this, tr("%1 已存在，要替换它么？").arg(*chosen), tr("确认"),
                         Buttons::YesNo) != Answer::Yes) {
        return;
    }
    std::string problem;
    std::optional<std::string> failure;
    {
        const std::optional<FileLock> lock = FileLock::Take(dest, problem);
        // The current file's bytes, with every unknown section and comment, carry the edits to the new file.
        failure = lock ? SaveHotkeyTableAs(*table, source.value_or(std::string()), dest) : problem;
    }
    if (failure) {
        dialogs_.message(this, Reason(tr("另存失败：%1"), dest, *failure), tr("错误"), Buttons::Ok);
        return;
    }
    KeyFilePath = dest;
    keyFileAsLoaded_ = ReadWholeFile(dest);
    btSave->setEnabled(false);
    undo_->MarkSaved();
    ShowFileInTitle();
    UpdateFileActions();
}

void TForm1::ImportClick() {
    CommitCommand();
    if (!table) return;
    const std::optional<QString> chosen = dialogs_.openKeyFile(this, PickerStart());
    if (!chosen) return;
    const std::string path = chosen->toStdString();
    std::string problem;
    const std::optional<HotkeyTable> other = LoadNamedKeyFile(path, problem);
    if (!other) {
        dialogs_.message(this, Reason(tr("无法导入：%1"), path, problem), tr("错误"), Buttons::Ok);
        return;
    }
    const HotkeyTable before = *table;
    const int changed = ImportHotkeys(*table, *other);
    if (changed > 0) {
        btSave->setEnabled(true);
        undo_->Record(tr("导入"), DiffTables(before, *table));
        RefreshShownCard();
    }
    dialogs_.inform(this, tr("已从 %1 导入，%2 个命令的热键或说明有变化。").arg(*chosen).arg(changed), tr("导入"));
}

void TForm1::RestoreBackupClick() {
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    if (!file) return;
    const std::string backup = BackupPath(*file);
    CommitCommand();
    if (dialogs_.message(this,
                         tr("要用备份 %1 替换热键文件 %2 么？\n文件现在的内容和未保存的修改都将丢失，备份保留。")
                             .arg(QString::fromStdString(backup), QString::fromStdString(*file)),
                         tr("确认"), Buttons::YesNo) != Answer::Yes) {
        return;
    }
    std::string problem;
    std::optional<std::string> failure;
    {
        const std::optional<FileLock> lock = FileLock::Take(*file, problem);
        const FileContents saved = lock ? ReadWholeFile(backup) : FileContents();
        if (!lock) {
            failure = problem;
        } else if (!saved.exists || saved.error) {
            failure = saved.error.value_or("No such file or directory");
        } else {
            failure = WriteFileAtomically(*file, saved.bytes);
        }
    }
    if (failure) {
        dialogs_.message(this, Reason(tr("恢复失败：%1"), *file, *failure), tr("错误"), Buttons::Ok);
        UpdateFileActions();
        return;
    }
    LoadKeyFile();
    BuildUnitTree(SortMode);
    btSave->setEnabled(false);
}

}  // namespace keycard
