#pragma once
// Every earlier version of a key file, kept in keycard's own data folder: just before a key file is replaced or
// deleted, its bytes become the newest version, so that any of the last saves can be brought back.
// $XDG_DATA_HOME/keycard/history/ (default ~/.local/share/keycard/history/) holds one folder per key file, named
// after its absolute path; each version is a file named after the moment it was taken.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keycard {

struct KeptVersion {
    std::string path;          // the version's own file
    std::int64_t takenNs = 0;  // when it was taken, nanoseconds since 1970 (UTC)
    std::uintmax_t size = 0;   // bytes
};

// How much of a key file's history stays: the newest versions within both limits, the newest one always.
struct HistoryLimits {
    std::size_t versions = 20;
    std::uintmax_t bytes = 50ull * 1024 * 1024;
};

// The folder that holds the versions of the key file at keyFile (of its target, when it is a symbolic link).
std::string HistoryFolderOf(const std::string& keyFile);

// The versions of the key file, newest first.
std::vector<KeptVersion> ListVersions(const std::string& keyFile);

// Keeps bytes as the key file's newest version, unless they equal the newest one already kept, then drops the
// oldest versions beyond limits. nullopt when kept (or nothing needed keeping); otherwise why not.
std::optional<std::string> KeepVersion(const std::string& keyFile, std::string_view bytes,
                                       const HistoryLimits& limits = {});

// For a writer about to replace or delete the key file: keeps the file as it is now as a version, when it exists.
// The reason when that fails, and the writer must then leave the file alone.
std::optional<std::string> KeepVersionBeforeChange(const std::string& keyFile);

}  // namespace keycard
