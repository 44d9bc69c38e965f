#pragma once
// Whole-file reads and all-or-nothing writes for the small text files the editor keeps (key file, settings).

#include <optional>
#include <string>
#include <string_view>

namespace keycard {

struct FileContents {
    std::string bytes;
    bool exists = false;               // false for a missing file, which reads as empty and is no error
    std::optional<std::string> error;  // why an existing (or unreachable) file could not be read
};

// Reads the whole regular file at path.
FileContents ReadWholeFile(const std::string& path);

// Replaces the file at path (the target, when path is a symbolic link) with bytes: a temporary file in the same
// directory is written, flushed to disk and renamed over the original, keeping the original's permissions.
// Returns the reason on failure, in which case the original is untouched; nullopt on success.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// Deletes the file at path. A file that is already missing is no failure; otherwise returns the reason it stayed.
std::optional<std::string> RemoveFile(const std::string& path);

}  // namespace keycard
