/*
 * Reads and writes the game's two registry settings; each call opens its own RegistryKey on the
 * hive file and closes it before returning.
 */
#include "settings/game_settings.h"

#include "settings/registry_key.h"

namespace keycard {

std::string ReadInstallPath(const std::string& hivePath) {
    RegistryKey key(hivePath);
    std::string path;
    key.OpenKey(kGameKeyPath);
    key.ReadStringValue(kInstallPathValue, path, kInstallPathBufferSize);
    key.CloseKey();
    return path;
}

bool ReadCustomKeysSwitch(const std::string& hivePath) {
    RegistryKey key(hivePath);
    key.OpenKey(kGamePlayKeyPath);
    const bool on = key.ReadIntegerValue(kCustomKeysValue, 0) != 0;
    key.CloseKey();
    return on;
}

bool WriteCustomKeysSwitch(const std::string& hivePath, bool on, std::string* failure) {
    RegistryKey key(hivePath);
    key.OpenKey(kGamePlayKeyPath);
    const bool written = key.WriteIntegerValue(kCustomKeysValue, on ? 1 : 0);
    // The reason is taken from the key before CloseKey, and only when the write failed and a place
    // for it was given.
    if (!written && failure != nullptr) *failure = key.failure();
    key.CloseKey();
    return written;
}

}  // namespace keycard
