#pragma once
// Windows paths inside a Wine prefix, as the game sees its files, mapped to the Unix files they name.

#include <optional>
#include <string>
#include <string_view>

namespace keycard {

// Maps a path like "C:\Games\Warcraft III\customkeys.txt" (GBK text) through prefixDir/dosdevices/c: to the
// Unix path (UTF-8, as Wine names files). Each component matches an existing entry ignoring ASCII case, as
// Windows does; a missing last component keeps its name as written. nullopt when the drive or a directory
// on the way doesn't exist. A path without a drive letter (a Unix or a relative path) is returned as it is.
std::optional<std::string> MapWindowsPath(const std::string& prefixDir, std::string_view windowsPath);

}  // namespace keycard
