#include "app/grid_command.h"

#include <optional>
#include <ostream>

#include "keyfile/hotkey_table.h"

namespace keycard {

int RunGrid(const std::string& keyFilePath, const GridKeys& keys, bool keepTips, std::ostream& out, std::ostream& err) {
    std::optional<std::string> error;
    HotkeyTable table = LoadHotkeyTable(keyFilePath, error);
    if (error) {
        err << "keycard: cannot read " << keyFilePath << ": " << *error << "\n";
        return 1;
    }
    const int changed = ApplyGridLayout(table, keys, keepTips);
    if (const auto saveError = SaveHotkeyTable(table, keyFilePath)) {
        err << "keycard: cannot save " << keyFilePath << ": " << *saveError << "\n";
        return 1;
    }
    out << changed << " commands changed\n";
    return 0;
}

}  // namespace keycard
