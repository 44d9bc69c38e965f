/*
 * Derives the key file's path from the game's install path, from a place the user picked, or from
 * the registry settings, then maps it to a file on this system. Windows-style paths keep their own
 * form and are mapped through the prefix directory. Unix paths are converted from GBK to UTF-8 and
 * matched against existing files, ignoring ASCII case. FindKeyFileFromSettings chains the steps:
 * locate the hive, read the install path, build the key file path, then locate it.
 */
#include "app/key_file_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/dialogs.h"
#include "keyfile/gbk_codec.h"
#include "settings/game_settings.h"
#include "settings/hive_location.h"
#include "settings/windows_path.h"

namespace keycard {

namespace fs = std::filesystem;

namespace {

// Only A-Z are folded; bytes of multibyte characters are left unchanged, so non-ASCII letters must
// match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// An existing file of the same name in other case, the smallest such name, so the choice doesn't hang
// on the directory's order.
std::string ExistingSpelling(const fs::path& path) {
    // The exact spelling wins when it exists. Otherwise a directory scan, stopped by any error,
    // keeps the smallest matching name: if keys.txt is asked and Keys.txt and KEYS.TXT exist,
    // KEYS.TXT is returned, since 'E' sorts before 'e'.
    std::error_code error;
    if (fs::exists(path, error)) return path.string();
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    std::optional<std::string> found;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (SameIgnoringAsciiCase(entry, name) && (!found || entry < *found)) found = std::move(entry);
    }
    // With no match the path comes back unchanged, so a file not yet created keeps the name it was
    // given.
    return found ? (path.parent_path() / *found).string() : path.string();
}

}  // namespace

std::string KeyFilePathFromInstallPath(const std::string& installPath) {
    if (IsWindowsPath(installPath)) {
        std::string path = installPath;
        if (!EndsInBackslash(path)) path += '\\';
        return path + kKeyFileName;
    }
    // The registry gives its text in the game's code page; Unix names the file in UTF-8.
    std::string path = GbkToUtf8(installPath);
    if (path.back() != '/') path += '/';
    return path + kKeyFileName;
}

// Replaces the last path component with kKeyFileName, so /games/wc3/war3.exe becomes /games/wc3/
// followed by kKeyFileName; text with no separator is returned as chosen.
std::string KeyFilePathFromChosenFile(const std::string& chosenPath) {
    // A backslash separates only in Windows text; in a Unix name it is an ordinary character.
    const std::size_t separator = IsWindowsPath(chosenPath) ? FindLastSeparator(chosenPath) : chosenPath.rfind('/');
    if (separator == std::string::npos) return chosenPath;
    return chosenPath.substr(0, separator + 1) + kKeyFileName;
}

std::optional<std::string> KeyFileInFolder(const std::string& path) {
    std::error_code error;
    // Windows text is never treated as a folder here, so KeyFilePathFromChosenPlace falls back to
    // the file rule for it.
    if (IsWindowsPath(path) || !fs::is_directory(path, error)) return std::nullopt;
    return (fs::path(path) / kKeyFileName).string();
}

std::string KeyFilePathFromChosenPlace(const std::string& chosenPath) {
    // value_or evaluates KeyFilePathFromChosenFile even in the folder case; its result is then
    // discarded.
    return KeyFileInFolder(chosenPath).value_or(KeyFilePathFromChosenFile(chosenPath));
}

std::string OwnKeyFilePath() { return (fs::path(KeycardConfigDir(SystemEnvironment)) / kKeyFilePreset).string(); }

// A Windows path can only be located through a prefix directory, and without one no file is found;
// an empty Unix path also gives none.
std::optional<std::string> LocateKeyFile(const std::string& keyFilePath, const std::optional<std::string>& prefixDir) {
    if (IsWindowsPath(keyFilePath)) {
        if (!prefixDir) return std::nullopt;
        return MapWindowsPath(*prefixDir, keyFilePath);
    }
    if (keyFilePath.empty()) return std::nullopt;
    return ExistingSpelling(fs::path(keyFilePath));
}

std::string KeyFileDisplayPath(const std::string& keyFilePath, const std::optional<std::string>& file) {
    return file ? *file : GbkToUtf8(keyFilePath);
}

KeyFileFromSettings FindKeyFileFromSettings(const std::optional<std::string>& registryOption) {
    const HiveLocation hive = LocateHive(registryOption, SystemEnvironment);
    const std::string installPath = ReadInstallPath(hive.path);
    // Each failure gives no file and an English reason naming the hive path or the key file path;
    // success gives the file and an empty reason.
    if (installPath.empty()) return {std::nullopt, "the game's installation path is not in " + hive.path};
    const std::string keyFilePath = KeyFilePathFromInstallPath(installPath);
    std::optional<std::string> file = LocateKeyFile(keyFilePath, hive.prefixDir);
    if (!file) return {std::nullopt, GbkToUtf8(keyFilePath) + " names no directory here"};
    return {std::move(file), {}};
}

}  // namespace keycard
