#include "check/check_command.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "catalog/unit_catalog.h"
#include "check/conflicts.h"
#include "keyfile/hotkey_table.h"

namespace keycard {

namespace {

constexpr int kExitUnreadable = 2;

std::string_view ListName(Field list) {
    switch (list) {
        case Field::Hotkey: return "热键";
        case Field::UnHotkey: return "反置热键";
        default: return "研究热键";
    }
}

// A stored key is one byte of a virtual-key code: printable ASCII as itself, anything else (punctuation
// keys are bytes above 0x7F) in hexadecimal so the output stays valid UTF-8.
std::string KeyName(char key) {
    const auto byte = static_cast<unsigned char>(key);
    if (byte > 0x20 && byte < 0x7F) return std::string(1, key);
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

// A file that exists but cannot be read never passes for the defaults; a missing one does only when
// missingMeansDefaults, for a path the user typed is more likely mistyped than meant to be empty.
int Check(const std::string& keyFilePath, bool missingMeansDefaults, std::ostream& out, std::ostream& err) {
    std::optional<std::string> error;
    const std::vector<CommandRecord> table = LoadHotkeyTable(keyFilePath, error);
    std::error_code ignored;
    if (!error && !missingMeansDefaults && !std::filesystem::exists(keyFilePath, ignored)) {
        error = std::generic_category().message(ENOENT);
    }
    if (error) {
        err << "keycard: cannot read " << keyFilePath << ": " << *error << "\n";
        return kExitUnreadable;
    }
    int clashes = 0;
    int cards = 0;
    for (int node = 0; node < kNodeCount; ++node) {
        const UnitNode& unit = UnitCatalog()[node];
        const int before = clashes;
        ScanCardConflicts(node, table, [&](int check, int a, int b) {
            const ConflictCheck& row = kConflictChecks[check - 1];
            const std::string key = KeyName(*FirstSharedKey(table[a].value(row.higherList), table[b].value(row.lowerList)));
            out << unit.chineseName << " (" << unit.englishName << "): " << table[a].displayName << " ["
                << ListName(row.higherList) << ' ' << key << "] 与 " << table[b].displayName << " ["
                << ListName(row.lowerList) << ' ' << key << "]\n";
            ++clashes;
            return false;
        });
        if (clashes > before) ++cards;
    }
    if (clashes == 0) {
        out << "检测通过：" << kNodeCount << " 张命令卡均无热键冲突\n";
        return 0;
    }
    out << "共 " << clashes << " 处热键冲突，涉及 " << cards << " 张命令卡\n";
    return 1;
}

}  // namespace

int RunCheck(const std::string& keyFilePath, std::ostream& out, std::ostream& err) {
    return Check(keyFilePath, false, out, err);
}

int RunCheckOfGameKeyFile(const std::string& keyFilePath, std::ostream& out, std::ostream& err) {
    return Check(keyFilePath, true, out, err);
}

}  // namespace keycard
