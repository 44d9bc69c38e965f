/*
 * Runs the lock, read, edit and save sequence shared by the command-line edits. EditKeyFile holds
 * the FileLock from before the read until after the save, refuses files containing a zero byte,
 * and passes the encoding detected from the raw bytes to the edit. Each failure prints one
 * translated message on err and returns nullopt. ReportChanged maps that optional to exit code 1,
 * or prints the count and returns 0.
 */
#include "app/key_file_command.h"

#include <optional>
#include <ostream>

#include "keyfile/atomic_file.h"
#include "keyfile/file_lock.h"

namespace keycard {

std::optional<int> EditKeyFile(const std::string& keyFilePath, const TableEdit& edit, std::ostream& err,
                               const CommandLineTexts& say) {
    const QString path = QString::fromStdString(keyFilePath);
    // Held from the load to the save: another writer's save in between would be lost.
    std::string problem;
    const std::optional<FileLock> lock = FileLock::Take(keyFilePath, problem);
    if (!lock) {
        PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "无法保存 %1：%2"))
                            .arg(path, QString::fromStdString(problem)));
        return std::nullopt;
    }
    const FileContents file = ReadWholeFile(keyFilePath);
    if (file.error) {
        PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "无法读取 %1：%2"))
                            .arg(path, QString::fromStdString(*file.error)));
        return std::nullopt;
    }
    // A key file is text; a zero byte says it is something else, which a save would mangle.
    if (file.bytes.find('\0') != std::string::npos) {
        PrintError(
            err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 不是热键文件（它含有零字节），未作修改")).arg(path));
        return std::nullopt;
    }
    HotkeyTable table = LoadHotkeyTable(file);
    // The encoding is detected from the same bytes the table was loaded from.
    const std::optional<int> changed = edit(table, DetectEncoding(file.bytes));
    // When the edit refuses, nothing is saved and nothing is printed here.
    if (!changed) return std::nullopt;
    if (const auto saveError = SaveHotkeyTable(table, keyFilePath)) {
        PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "无法保存 %1：%2"))
                            .arg(path, QString::fromStdString(*saveError)));
        return std::nullopt;
    }
    return changed;
}

int ReportChanged(const std::optional<int>& changed, std::ostream& out, const CommandLineTexts& say) {
    // nullopt, whether from a failure or a refusal, becomes exit code 1; no reason is printed
    // here.
    if (!changed) return 1;
    out << say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 个命令已更改")).arg(*changed).toStdString() << "\n";
    return 0;
}

}  // namespace keycard
