#include "keyfile/key_file_import.h"

#include "keyfile/atomic_file.h"

namespace keycard {

std::optional<HotkeyTable> LoadNamedKeyFile(const std::string& path, std::string& problem) {
    const FileContents file = ReadWholeFile(path);
    if (!file.exists) {
        problem = "No such file or directory";
        return std::nullopt;
    }
    if (std::optional<std::string> unusable = UnusableKeyFile(file)) {
        problem = std::move(*unusable);
        return std::nullopt;
    }
    return LoadHotkeyTable(file);
}

std::optional<std::string> UnusableKeyFile(const FileContents& file) {
    if (file.error) return file.error;
    // A key file is text; a zero byte says it is something else (a picture, a program, an archive).
    if (file.bytes.find('\0') != std::string::npos) return "not a text file";
    return std::nullopt;
}

int ImportHotkeys(HotkeyTable& table, const HotkeyTable& other) {
    int changed = 0;
    for (std::size_t i = 0; i < table.size() && i < other.size(); ++i) {
        if (table[i].values == other[i].values && table[i].positions == other[i].positions) continue;
        table[i].values = other[i].values;
        table[i].positions = other[i].positions;
        table[i].modified = true;
        ++changed;
    }
    return changed;
}

}  // namespace keycard
