// The menu bar's files (open, save as, import and the restore of an earlier version), and the folders they lead to.
#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "app/command_card_view.h"
#include "app/dialogs.h"
#include "app/editor_column_view.h"
#include "app/key_file_lock.h"
#include "app/key_file_path.h"
#include "app/main_window.h"
#include "editor/widgets/icon_element.h"
#include "app/table_undo.h"
#include "keyfile/atomic_file.h"
#include "keyfile/key_file_import.h"
#include "keyfile/restore_points.h"
#include "settings/game_settings.h"

namespace keycard {

namespace {

// what carries a %1 for the path, and the problem follows on its own line. For example, "...:
// /home/u/keys.txt\n<problem>".
QString Reason(const QString& what, const std::string& path, const std::string& problem) {
    return what.arg(QString::fromStdString(path)) + QStringLiteral("\n") + QString::fromStdString(problem);
}

}  // namespace

// A relative key file is made absolute against the current directory. Its folder is used only when
// it exists; otherwise the home directory is used.
QString TForm1::PickerStart() const {
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    const QString dir = file ? QFileInfo(QString::fromStdString(*file)).absolutePath() : QString();
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QDir::homePath();
}

void TForm1::ShowFileInTitle() {
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    const QString path = QString::fromStdString(KeyFileDisplayPath(KeyFilePath, file));
    setWindowTitle(QStringLiteral("%1 (%2) - %3")
                       .arg(QFileInfo(path).fileName(), QString::fromLatin1(EncodingName(column_.encoding())),
                            MainWindowTitle()));
    const QString status = tr("热键文件：%1").arg(path);
    // room is the label's content width less its margin on both sides and 4 more pixels. Eliding
    // in the middle keeps both the start of the path and the file name visible, and the tooltip
    // still holds the full path.
    const int room = keyFileStatus_->contentsRect().width() - 2 * keyFileStatus_->margin() - 4;
    keyFileStatus_->setText(keyFileStatus_->fontMetrics().elidedText(status, Qt::ElideMiddle, room));
    keyFileStatus_->setToolTip(path);
}

void TForm1::CheckLoadedKeyFile(const std::string& file) {
    // A missing file leaves keyFileUnusable_ empty, since the window then shows defaults. Only an
    // existing file that UnusableKeyFile rejects sets a reason, and SaveAsClick reads that reason
    // to carry nothing from the file.
    keyFileUnusable_ = keyFileAsLoaded_.exists ? UnusableKeyFile(keyFileAsLoaded_) : std::nullopt;
    if (!keyFileUnusable_) return;
    dialogs_.message(this,
                     tr("无法读取热键文件：%1\n%2\n窗口显示的是默认热键；在重新打开这个文件之前不能保存。")
                         .arg(QString::fromStdString(file), QString::fromStdString(*keyFileUnusable_)),
                     tr("错误"), Buttons::Ok);
}

void TForm1::ForgetShownCard() {
    for (IconElement* element : card_->elements()) element->hide();
    HideColumn();
    // With shownNode at -1, btCheckClick, tvBuildingChanging and RefreshShownCard do nothing until
    // a card is shown again.
    shownNode = -1;
}

void TForm1::UpdateFileActions() {
    auto* restore = findChild<QAction*>(QStringLiteral("actRestoreBackup"));
    if (restore == nullptr) return;
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    // Restore is enabled only when the key file is found on disk and has at least one restore
    // point. If the action is not found by its object name, nothing changes.
    restore->setEnabled(file && !RestorePoints(*file).empty());
}

void TForm1::SwitchToKeyFile(const std::string& path, HotkeyTable named) {
    KeyFilePath = path;
    // The file is read before the encoding is set, because DetectEncoding works on these bytes.
    // keyFileAsLoaded_ is also what a later save compares against.
    keyFileAsLoaded_ = ReadWholeFile(path);
    keyFileUnusable_.reset();
    table = std::move(named);
    column_.SetEncoding(DetectEncoding(keyFileAsLoaded_.bytes));
    // Another folder may hold another game's pictures.
    pictures_.ForgetGameFolder();
    card_->ForgetPictures();
    // The history is restarted, not marked saved, because its steps were recorded against the
    // previous table. The tree is rebuilt before the card is forgotten, and Save is disabled since
    // the table matches the file just read.
    undo_->Restart();
    BuildUnitTree(SortMode);
    ForgetShownCard();
    btSave->setEnabled(false);
    ShowFileInTitle();
    UpdateFileActions();
}

std::vector<std::string> TForm1::GameFolders() const {
    // A key file named without a folder stands in the one keycard was started in.
    const auto folderOf = [](const std::string& file) {
        // The error is ignored. On failure, absolute yields an empty path, so the folder pushed is
        // an empty string.
        std::error_code error;
        return std::filesystem::absolute(file, error).parent_path().string();
    };
    std::vector<std::string> folders;
    if (const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir)) folders.push_back(folderOf(*file));
    // Up to two folders are returned, the key file's first; they may be the same folder twice. An
    // empty install path adds no second folder.
    if (const std::string installPath = ReadInstallPath(hive_.path); !installPath.empty()) {
        // The key file the settings name stands in the game's folder, and is found as the game would find it.
        if (const std::optional<std::string> file = LocateKeyFile(KeyFilePathFromInstallPath(installPath), hive_.prefixDir)) {
            folders.push_back(folderOf(*file));
        }
    }
    return folders;
}

void TForm1::RefreshShownCard() {
    if (!table || !IsNodeNumber(shownNode)) return;
    // selectedCommand is copied first, because HideColumn leaves no button selected.
    const int command = selectedCommand;
    card_->Show(card_->card(), *table);
    HideColumn();
    ShowCommandOnCard(command);
}

void TForm1::OpenClick() {
    // Unsaved changes are settled before the picker opens. If the load fails, the current path,
    // table and history are left as they were.
    if (!table || !SettleUnsavedChanges()) return;
    const std::optional<QString> chosen = dialogs_.openKeyFile(this, PickerStart());
    if (!chosen) return;
    const std::string path = chosen->toStdString();
    std::string problem;
    std::optional<NamedKeyFile> opened = LoadNamedKeyFile(path, problem);
    if (!opened) {
        dialogs_.message(this, Reason(tr("无法打开：%1"), path, problem), tr("错误"), Buttons::Ok);
        return;
    }
    SwitchToKeyFile(path, std::move(opened->table));
}

void TForm1::SaveAsClick() {
    // CommitCommand runs first so that edits still in the column reach the table that is written.
    CommitCommand();
    if (!table) return;
    const std::optional<QString> chosen = dialogs_.saveKeyFile(this, PickerStart());
    if (!chosen) return;
    const std::string dest = chosen->toStdString();
    const std::optional<std::string> source = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    std::error_code error;
    // equivalent with an error code returns false when dest does not exist yet. So only a dest
    // that is the current file falls back to the ordinary save.
    if (source && std::filesystem::equivalent(*source, dest, error)) {
        btSaveClick();
        return;
    }
    // A dest that is missing, or whose check failed, is written without asking.
    if (std::filesystem::is_regular_file(dest, error) &&
        dialogs_.message(this, tr("%1 已存在，要替换它么？").arg(*chosen), tr("确认"),
                         Buttons::YesNo) != Answer::Yes) {
        return;
    }
    std::string problem;
    std::optional<std::string> failure;
    {
        const std::optional<FileLock> lock = LockKeyFileForWindow(dest, problem);
        // The current file's bytes, with every unknown section and comment, carry the edits to the new file; a
        // file that is no key file carries nothing, and the new one gets what the window shows.
        const std::string carried = keyFileUnusable_ ? std::string() : source.value_or(std::string());
        failure = lock ? SaveHotkeyTableAs(*table, carried, dest) : problem;
    }
    if (failure) {
        dialogs_.message(this, Reason(tr("另存失败：%1"), dest, *failure), tr("错误"), Buttons::Ok);
        return;
    }
    // From here on the window edits dest. The history is marked saved rather than restarted, so
    // earlier steps can still be undone.
    KeyFilePath = dest;
    keyFileAsLoaded_ = ReadWholeFile(dest);
    keyFileUnusable_.reset();
    column_.SetEncoding(DetectEncoding(keyFileAsLoaded_.bytes));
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
    const std::optional<NamedKeyFile> other = LoadNamedKeyFile(path, problem);
    if (!other) {
        dialogs_.message(this, Reason(tr("无法导入：%1"), path, problem), tr("错误"), Buttons::Ok);
        return;
    }
    // The copy is the only record of the table before the import. DiffTables against it makes one
    // history step named after the import.
    const HotkeyTable before = *table;
    const ImportResult result = ImportHotkeys(*table, column_.encoding(), *other);
    if (result.changed > 0) {
        btSave->setEnabled(true);
        undo_->Record(tr("导入"), DiffTables(before, *table));
        RefreshShownCard();
    }
    QString report = tr("已从 %1 导入，%2 个命令的热键或说明有变化。").arg(*chosen).arg(result.changed);
    // leftOut lists the sections whose values the current file's encoding cannot hold. They are
    // named, comma-separated, after the count.
    if (!result.leftOut.empty()) {
        QStringList sections;
        for (const std::string& section : result.leftOut) sections << QString::fromStdString(section);
        report += QStringLiteral("\n") + tr("这些命令的值无法以 %1 保存，未导入：%2")
                                            .arg(QString::fromLatin1(EncodingName(column_.encoding())),
                                                 sections.join(QStringLiteral(", ")));
    }
    // The report is shown even when no command changed.
    dialogs_.inform(this, report, tr("导入"));
}

void TForm1::RestoreBackupClick() {
    const std::optional<std::string> file = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    if (!file) return;
    CommitCommand();
    const std::vector<RestorePoint> points = RestorePoints(*file);
    // No restore points left: the action is disabled again and nothing is shown.
    if (points.empty()) {
        UpdateFileActions();
        return;
    }
    // now comes from disk, not from the window's table. So each row counts the commands that
    // differ from what the file holds, leaving unsaved edits out.
    const HotkeyTable now = LoadHotkeyTable(*file);
    std::vector<RestoreRow> rows;
    for (const RestorePoint& point : points) {
        // timeNs is in nanoseconds; dividing by 1'000'000 gives the milliseconds QDateTime takes.
        // For example, 5'000'123'456 ns becomes 5'000 ms.
        const QString time = QDateTime::fromMSecsSinceEpoch(point.timeNs / 1'000'000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        rows.push_back({point.name == "bak" ? tr("备份（.bak）") : QString::fromStdString(point.name), time,
                        tr("%1 字节").arg(point.size),
                        QString::number(CountDifferingCommands(now, LoadHotkeyTable(point.path)))});
    }
    const QString text = tr("选择要恢复的版本，它将替换热键文件 %1。\n文件现在的内容会先存为一个版本；未保存的修改将丢失。")
                             .arg(QString::fromStdString(*file));
    const std::optional<int> chosen = dialogs_.chooseRestorePoint(this, rows, text);
    // The index is checked against points before it is used, so a cancelled or out-of-range choice
    // does nothing.
    if (!chosen || *chosen < 0 || static_cast<std::size_t>(*chosen) >= points.size()) return;
    std::string problem;
    std::optional<std::string> failure;
    {
        const std::optional<FileLock> lock = LockKeyFileForWindow(*file, problem);
        failure = lock ? RestoreKeyFile(*file, points[static_cast<std::size_t>(*chosen)]) : problem;
    }
    if (failure) {
        dialogs_.message(this, Reason(tr("恢复失败：%1"), *file, *failure), tr("错误"), Buttons::Ok);
        UpdateFileActions();
        return;
    }
    // Unsaved changes are dropped. The table is reloaded from the restored file, the card is
    // forgotten and Save is disabled.
    LoadKeyFile();
    BuildUnitTree(SortMode);
    ForgetShownCard();
    btSave->setEnabled(false);
}

}  // namespace keycard
