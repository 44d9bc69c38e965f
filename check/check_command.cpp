#include "check/check_command.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "check/catalog_clashes.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/position_warnings.h"
#include "keyfile/text_encoding.h"

namespace keycard {

namespace {

constexpr int kExitUnreadable = 2;

// A warning, not a clash: the game places the button at its default, and so does keycard.
std::string DescribeBadPosition(const BadPosition& bad, TextEncoding encoding, Language language) {
    const std::string line = "[" + bad.section + "] " + bad.key + "=" + ToUtf8(bad.value, encoding);
    if (language == Language::English) return "warning: " + line + " is no card position; the default applies";
    return "警告：" + line + " 不是命令卡上的位置，按默认位置处理";
}

// A file that exists but cannot be read never passes for the defaults; a missing one does only when
// missingMeansDefaults, for a path the user typed is more likely mistyped than meant to be empty.
int Check(const std::string& keyFilePath, bool missingMeansDefaults, std::ostream& out, std::ostream& err,
          Language language) {
    const FileContents file = ReadWholeFile(keyFilePath);
    std::optional<std::string> error = file.error;
    std::error_code ignored;
    if (!error && !missingMeansDefaults && !std::filesystem::exists(keyFilePath, ignored)) {
        error = std::generic_category().message(ENOENT);
    }
    if (error) {
        const bool english = language == Language::English;
        err << "keycard: " << (english ? "cannot read " : "无法读取 ") << keyFilePath << (english ? ": " : "：")
            << *error << "\n";
        return kExitUnreadable;
    }
    const std::vector<CommandRecord> table = LoadHotkeyTable(file);
    const TextEncoding encoding = DetectEncoding(file.bytes);
    for (const BadPosition& bad : FindBadPositions(file)) out << DescribeBadPosition(bad, encoding, language) << "\n";
    const std::vector<CardClash> clashes = FindAllClashes(table);
    for (const CardClash& clash : clashes) out << DescribeClash(clash, table, language) << "\n";
    out << SummarizeClashes(clashes, language) << "\n";
    return clashes.empty() ? 0 : 1;
}

}  // namespace

int RunCheck(const std::string& keyFilePath, std::ostream& out, std::ostream& err, Language language) {
    return Check(keyFilePath, false, out, err, language);
}

int RunCheckOfGameKeyFile(const std::string& keyFilePath, std::ostream& out, std::ostream& err, Language language) {
    return Check(keyFilePath, true, out, err, language);
}

}  // namespace keycard
