#pragma once
// Whole-file reads and all-or-nothing writes for the small text files the editor keeps (key file, settings).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

struct FileContents {
    std::string bytes;
    bool exists = false;               // false for a missing file, which reads as empty and is no error
    std::optional<std::string> error;  // why an existing (or unreachable) file could not be read
    std::int64_t size = 0;             // as the file system gave them, so that a later read can tell a change
    std::int64_t modifiedNs = 0;       // that a coarse clock or an equal length hides

    // Two reads found the file the same: there or not, equal size, time of change and bytes.
    bool operator==(const FileContents&) const = default;
};

// Reads the whole regular file at path.
FileContents ReadWholeFile(const std::string& path);

// Replaces the file at path (the target, when path is a symbolic link) with bytes: a temporary file in the same
// directory is written, flushed to disk and renamed over the original, keeping the original's permissions, owner
// and group. Temporaries that killed writers left beside it are removed first. A file whose owner or group the
// replacement could not keep, or that has other names, is rewritten in place instead, its old bytes kept in a
// copy beside it until the write succeeded. Returns the reason on failure, in which case the original is
// untouched; nullopt on success.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// Puts a new file with bytes and the permission bits mode at path, all at once: a reader sees no file or the
// whole one. A file already there is never replaced: that is a failure ("File exists"). Returns the reason on
// failure, with nothing left behind; nullopt on success.
std::optional<std::string> CreateFileAtomically(const std::string& path, std::string_view bytes, unsigned mode);

// Makes a write over the process's file-size limit fail with "File too large" instead of ending the process.
// For the program's start; it changes the whole process.
void IgnoreFileSizeSignal();

// Deletes the file at path. A file that is already missing is no failure; otherwise returns the reason it stayed.
std::optional<std::string> RemoveFile(const std::string& path);

}  // namespace keycard
