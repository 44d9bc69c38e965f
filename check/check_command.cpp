#include "check/check_command.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "check/catalog_clashes.h"
#include "keyfile/gbk_codec.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/position_warnings.h"

namespace keycard {

namespace {

constexpr int kExitUnreadable = 2;

// A warning, not a clash: the game places the button at its default, and so does keycard.
std::string DescribeBadPosition(const BadPosition& bad, Language language) {
    const std::string line = "[" + bad.section + "] " + bad.key + "=" + GbkToUtf8(bad.value);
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
        err << "keycard: cannot read " << keyFilePath << ": " << *error << "\n";
        return kExitUnreadable;
    }
    const std::vector<CommandRecord> table = LoadHotkeyTable(file);
    for (const BadPosition& bad : FindBadPositions(file)) out << DescribeBadPosition(bad, language) << "\n";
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
