#include "app/key_file_command.h"

#include <optional>
#include <ostream>

#include "keyfile/file_lock.h"

namespace keycard {

std::optional<int> EditKeyFile(const std::string& keyFilePath, const std::function<int(HotkeyTable&)>& edit,
                               std::ostream& err) {
    // Held from the load to the save: another writer's save in between would be lost.
    std::string problem;
    const std::optional<FileLock> lock = FileLock::Take(keyFilePath, problem);
    if (!lock) {
        err << "keycard: cannot save " << keyFilePath << ": " << problem << "\n";
        return std::nullopt;
    }
    std::optional<std::string> error;
    HotkeyTable table = LoadHotkeyTable(keyFilePath, error);
    if (error) {
        err << "keycard: cannot read " << keyFilePath << ": " << *error << "\n";
        return std::nullopt;
    }
    const int changed = edit(table);
    if (const auto saveError = SaveHotkeyTable(table, keyFilePath)) {
        err << "keycard: cannot save " << keyFilePath << ": " << *saveError << "\n";
        return std::nullopt;
    }
    return changed;
}

int ReportChanged(const std::optional<int>& changed, std::ostream& out) {
    if (!changed) return 1;
    out << *changed << " commands changed\n";
    return 0;
}

}  // namespace keycard
