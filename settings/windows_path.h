#pragma once
// Windows paths inside a Wine prefix, as the game sees its files, mapped to the Unix files they name.
// Windows paths are GBK text: the second byte of a two-byte character may be 0x5C, which is no backslash.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

// Windows text: a path with a drive letter, or one holding a backslash ("\Games\WC3", "\\server\share").
// A path that starts with "/" is a Unix path whatever characters its names hold.
bool IsWindowsPath(std::string_view path);

// Whether the last character of the GBK text is a backslash.
bool EndsInBackslash(std::string_view gbkPath);

// Position of the last "\" or "/" character of the GBK text, npos when there is none.
std::size_t FindLastSeparator(std::string_view gbkPath);

// Maps a path like "C:\Games\Warcraft III\customkeys.txt" through prefixDir/dosdevices/c: to the Unix path
// (UTF-8, as Wine names files). Each component matches an existing entry ignoring ASCII case, as Windows
// does; a missing last component keeps its name as written. nullopt when the drive or a directory on the way
// doesn't exist, for a Windows path without a drive letter, which names no place in the prefix, and for a name
// holding a zero byte or a byte that is no GBK character before a "/". Any other
// path (a Unix or a relative one) is returned as it is.
std::optional<std::string> MapWindowsPath(const std::string& prefixDir, std::string_view windowsPath);

}  // namespace keycard
