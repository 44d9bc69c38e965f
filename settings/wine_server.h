#pragma once
// Whether Wine's server runs for a prefix. While it does, it holds the prefix's registry in memory and writes it
// back later, so a direct edit of the hive file would be silently lost.

#include <optional>
#include <string>

namespace keycard {

// Where Wine puts the user's server directories.
inline constexpr char kWineTempRoot[] = "/tmp";

// The directory of the prefix's server: TEMPROOT/.wine-UID/server-DEV-INODE, with the prefix directory's device
// and inode numbers in hex. nullopt when the prefix directory cannot be examined.
std::optional<std::string> WineServerDirectory(const std::string& prefixDir, const std::string& tempRoot = kWineTempRoot);

// True when a server runs for the prefix: its directory holds the server's socket, and the server's lock file,
// when there is one, is locked (a server that died leaves its socket behind, but no lock held).
bool WineServerRunning(const std::string& prefixDir, const std::string& tempRoot = kWineTempRoot);

}  // namespace keycard
