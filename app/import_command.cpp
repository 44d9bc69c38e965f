/*
 * Loads the other key file first, then runs ImportHotkeys as a TableEdit inside EditKeyFile, which
 * locks, loads and saves the key file around it. The lambda passes the left-out commands and the
 * key file's encoding back through captured locals. These are reported only after a successful
 * save.
 */
#include "app/import_command.h"

#include <QStringList>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/key_file_command.h"
#include "keyfile/key_file_import.h"

namespace keycard {

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitMissing = 2;

}  // namespace

int RunImport(const std::string& keyFilePath, const std::string& otherPath, std::ostream& out, std::ostream& err,
              const CommandLineTexts& say) {
    std::string problem;
    const std::optional<NamedKeyFile> other = LoadNamedKeyFile(otherPath, problem);
    if (!other) {
        PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "无法导入 %1：%2"))
                            .arg(QString::fromStdString(otherPath), QString::fromStdString(problem)));
        std::error_code error;
        // The exit code depends on whether the path exists: 2 only when it surely does not, and 1
        // when it exists or the existence check itself fails.
        return std::filesystem::exists(otherPath, error) || error ? kExitFailed : kExitMissing;
    }
    std::vector<std::string> leftOut;
    // Only a starting value; the lambda overwrites it with the encoding detected from the key
    // file's bytes.
    TextEncoding targetEncoding = TextEncoding::Gbk;
    const TableEdit import = [&](HotkeyTable& table, TextEncoding encoding) -> std::optional<int> {
        ImportResult result = ImportHotkeys(table, encoding, *other);
        leftOut = std::move(result.leftOut);
        targetEncoding = encoding;
        return result.changed;
    };
    const std::optional<int> changed = EditKeyFile(keyFilePath, import, err, say);
    // The left-out commands are named only when the save succeeded.
    if (changed && !leftOut.empty()) {
        QStringList sections;
        for (const std::string& section : leftOut) sections << QString::fromStdString(section);
        PrintError(err,
                   say(QT_TRANSLATE_NOOP("keycard::CommandLine", "这些命令的值无法以 %1 保存，未导入：%2"))
                       .arg(QString::fromLatin1(EncodingName(targetEncoding)), sections.join(QStringLiteral(", "))));
    }
    return ReportChanged(changed, out, say);
}

}  // namespace keycard
