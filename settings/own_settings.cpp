/*
 * Reads and writes keycard's game-pictures switch as a dword in its own hive. Each call opens a
 * fresh RegistryKey on the hive path, opens the key, does one read or write, and closes it. A
 * missing value, or a key that fails to open, reads as the default 1, which means on.
 */
#include "settings/own_settings.h"

#include "settings/registry_key.h"

namespace keycard {

bool ReadGamePicturesSwitch(const std::string& ownHivePath) {
    RegistryKey key(ownHivePath);
    key.OpenKey(kOwnKeyPath);
    const bool on = key.ReadIntegerValue(kGamePicturesValue, 1) != 0;
    key.CloseKey();
    return on;
}

bool WriteGamePicturesSwitch(const std::string& ownHivePath, bool on, std::string* failure) {
    RegistryKey key(ownHivePath);
    key.OpenKey(kOwnKeyPath);
    const bool written = key.WriteIntegerValue(kGamePicturesValue, on ? 1 : 0);
    if (!written && failure != nullptr) *failure = key.failure();
    key.CloseKey();
    return written;
}

}  // namespace keycard
