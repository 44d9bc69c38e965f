#pragma once
// Where customkeys.txt is: the path text the start-up derives, and the file that text names here.
// A path with a drive letter or a backslash is Windows text (GBK) as the game's registry holds it
// (IsWindowsPath); any other path is a Unix path (UTF-8).

#include <optional>
#include <string>

namespace keycard {

inline constexpr char kKeyFileName[] = "customkeys.txt";

// The key file of a (non-empty) installation directory: a Windows path gets a backslash unless it already ends in one,
// a Unix path a slash unless it ends in one; then the file name.
std::string KeyFilePathFromInstallPath(const std::string& installPath);

// The key file beside a file the user picked: everything after the last separator ("\" or "/" in Windows
// text, "/" in a Unix path) becomes the file name. A bare name without one stays as it is.
std::string KeyFilePathFromChosenFile(const std::string& chosenPath);

// The key file of a folder (the game's); nullopt when path names no folder here.
std::optional<std::string> KeyFileInFolder(const std::string& path);

// The key file of the place picked at start-up: a folder's own key file, else the one beside the picked file.
std::string KeyFilePathFromChosenPlace(const std::string& chosenPath);

// keycard's own key file, beside its settings: for a player who named no game folder.
std::string OwnKeyFilePath();

// The file the path names on this machine: a Windows path through the Wine prefix's drives, a Unix path
// as it is, its file name matched ignoring ASCII case when no file has it exactly, as Windows would.
// nullopt for a Windows path with no prefix, without a drive letter, or whose drive or directories don't exist.
std::optional<std::string> LocateKeyFile(const std::string& keyFilePath, const std::optional<std::string>& prefixDir);

struct KeyFileFromSettings {
    std::optional<std::string> file;  // the key file here, when the settings name one
    std::string problem;              // why not, otherwise
};

// The key file the editor opens at start-up, found without asking: through the game's installation path in
// the settings hive (the --registry option, else the usual places).
KeyFileFromSettings FindKeyFileFromSettings(const std::optional<std::string>& registryOption);

// The key file as the user knows it, in UTF-8: the file here, else the path text, which is in the game's code page.
std::string KeyFileDisplayPath(const std::string& keyFilePath, const std::optional<std::string>& file);

}  // namespace keycard
