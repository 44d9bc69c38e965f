#include "settings/windows_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "keyfile/gbk_codec.h"
#include "keyfile/gbk_text.h"

namespace keycard {

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool HasDriveLetter(std::string_view path) { return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':'; }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Position of the first character at or after pos that is a separator, or of the text's end; pos must
// start a character.
std::size_t FindSeparator(std::string_view gbkPath, std::size_t pos) {
    while (pos < gbkPath.size() && !IsSeparator(gbkPath[pos])) pos += GbkCharLength(gbkPath, pos);
    return pos;
}

// The components after the drive, with "." dropped and ".." taking back the one before.
std::vector<std::string_view> SplitComponents(std::string_view path) {
    std::vector<std::string_view> components;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        const std::size_t end = FindSeparator(path, pos);
        const std::string_view component = path.substr(pos, end - pos);
        if (component == "..") {
            if (!components.empty()) components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        pos = end + 1;
    }
    return components;
}

// The entry of dir named name: exactly, else ignoring ASCII case (the smallest such name, so the choice
// doesn't depend on the directory's order).
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& name) {
    std::error_code error;
    if (fs::exists(dir / name, error)) return name;
    std::optional<std::string> found;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (SameIgnoringAsciiCase(entry, name) && (!found || entry < *found)) found = std::move(entry);
    }
    return found;
}

}  // namespace

bool IsWindowsPath(std::string_view path) {
    if (HasDriveLetter(path)) return true;
    if (path.empty() || path.front() == '/') return false;
    for (std::size_t pos = 0; pos < path.size(); pos += GbkCharLength(path, pos)) {
        if (path[pos] == '\\') return true;
    }
    return false;
}

bool EndsInBackslash(std::string_view gbkPath) {
    const std::size_t last = FindLastSeparator(gbkPath);
    return last != std::string_view::npos && last + 1 == gbkPath.size() && gbkPath[last] == '\\';
}

std::size_t FindLastSeparator(std::string_view gbkPath) {
    std::size_t last = std::string_view::npos;
    for (std::size_t pos = FindSeparator(gbkPath, 0); pos < gbkPath.size(); pos = FindSeparator(gbkPath, pos + 1)) {
        last = pos;
    }
    return last;
}

std::optional<std::string> MapWindowsPath(const std::string& prefixDir, std::string_view windowsPath) {
    if (!IsWindowsPath(windowsPath)) return std::string(windowsPath);
    if (!HasDriveLetter(windowsPath)) return std::nullopt;
    const std::string drive{LowerAscii(windowsPath[0]), ':'};
    fs::path current = fs::path(prefixDir) / "dosdevices" / drive;
    std::error_code error;
    if (!fs::is_directory(current, error)) return std::nullopt;

    const std::vector<std::string_view> components = SplitComponents(windowsPath.substr(2));
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        const std::string name = GbkToUtf8(components[i]);
        // No Windows name holds either; a "/" (from a lead byte before a slash, which the conversion gives back)
        // would split the name, and a zero byte end the path, on this side.
        if (name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) return std::nullopt;
        const std::optional<std::string> entry = FindEntry(current, name);
        if (!entry && !last) return std::nullopt;
        current /= entry.value_or(name);
        if (!last && !fs::is_directory(current, error)) return std::nullopt;
    }
    return current.string();
}

}  // namespace keycard
