#pragma once
// The accessor for the game's registry settings under the current user. The store is a Wine registry
// hive file (user.reg), which is where the game running under Wine looks; the hive's root stands for
// HKEY_CURRENT_USER. At most one key is open; nothing is cached between calls, so every read sees the
// file as it is now and every write rewrites it whole and atomically.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

class RegistryKey {
public:
    explicit RegistryKey(std::string hivePath);

    // Opens the key at path (backslash-separated, relative to the root), creating it and any missing keys on
    // its path. A key without values needs no entry in the file, so nothing is written here. False, with no
    // key open, for an empty path or a hive file that exists but can't be read or isn't a hive.
    bool OpenKey(std::string_view path);
    void CloseKey();

    // On success text holds the value's bytes as the ANSI registry functions give them (GBK), up to the first
    // zero byte. The value must fit bufferSize bytes including its terminating zero. On any failure (no key
    // open, value missing, too large or unreadable) text holds defaultText, cut to the buffer, and the
    // result is false.
    bool ReadStringValue(std::string_view name, std::string& text, std::size_t bufferSize,
                         std::string_view defaultText = {}) const;

    // The value's bytes as a little-endian integer when they fit 4 bytes (bytes it doesn't fill read as zero),
    // whatever type it is stored with; otherwise defaultValue.
    std::int32_t ReadIntegerValue(std::string_view name, std::int32_t defaultValue) const;

    // Stores value as a dword. False, with nothing written, when no key is open, the hive can't be written or
    // its text can't take the value where it belongs.
    bool WriteIntegerValue(std::string_view name, std::int32_t value);

    // Why the last OpenKey or WriteIntegerValue failed, for the user; empty after a success.
    const std::string& failure() const { return failure_; }

private:
    std::optional<std::string> ReadValueBytes(std::string_view name) const;

    std::string hivePath_;
    std::optional<std::u16string> openKey_;
    std::string failure_;
};

}  // namespace keycard
