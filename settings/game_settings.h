#pragma once
// The game's two registry settings: its installation directory and the switch that makes it use customkeys.txt.
// Each call opens and closes its own key; failed reads give the defaults (empty path, switch off) without a message.

#include <cstddef>
#include <string>

namespace keycard {

inline constexpr char kGameKeyPath[] = "Software\\Blizzard Entertainment\\Warcraft III";
inline constexpr char kGamePlayKeyPath[] = "Software\\Blizzard Entertainment\\Warcraft III\\GamePlay";
inline constexpr char kInstallPathValue[] = "InstallPathX";
inline constexpr char kCustomKeysValue[] = "customkeys";
inline constexpr std::size_t kInstallPathBufferSize = 260;  // bytes, including the terminating zero

// "InstallPathX" as GBK text; empty when missing, unreadable or longer than 259 bytes.
std::string ReadInstallPath(const std::string& hivePath);

// True when "customkeys" holds a non-zero value; false when it is zero, missing or unreadable.
bool ReadCustomKeysSwitch(const std::string& hivePath);

// Stores "customkeys" as the dword 1 or 0; false when the hive couldn't be written, with the
// reason in *failure when given.
bool WriteCustomKeysSwitch(const std::string& hivePath, bool on, std::string* failure = nullptr);

}  // namespace keycard
