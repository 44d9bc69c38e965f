#pragma once
// The earlier versions a key file can go back to: those its history keeps (keyfile/version_history.h), numbered
// from 1 for the newest, and its backup "NAME.bak" (keyfile/backup.h), named "bak".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keyfile/hotkey_table.h"

namespace keycard {

struct RestorePoint {
    std::string name;          // "1", "2", ... or "bak"
    std::string path;          // the file that holds its bytes
    std::int64_t timeNs = 0;   // a version's moment, the backup's time of change; nanoseconds since 1970 (UTC)
    std::uintmax_t size = 0;   // bytes
};

// The versions, newest first, then the backup when there is one.
std::vector<RestorePoint> RestorePoints(const std::string& keyFile);

// The point of that name; nullopt when there is none.
std::optional<RestorePoint> FindRestorePoint(const std::string& keyFile, const std::string& name);

// Puts the point's bytes in place of the key file, as a save does: the file as it is now becomes a version first.
// For a writer that holds the file's lock. The reason when it fails, the file then untouched.
std::optional<std::string> RestoreKeyFile(const std::string& keyFile, const RestorePoint& point);

// How many of the commands have other values in b than in a.
int CountDifferingCommands(const HotkeyTable& a, const HotkeyTable& b);

}  // namespace keycard
