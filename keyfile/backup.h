#pragma once
// The copy of a key file as it was before keycard first changed it, kept beside it as "NAME.bak", so that a
// player can always go back to the file they had.

#include <optional>
#include <string>
#include <string_view>

namespace keycard {

// "NAME.bak" beside the file at path.
std::string BackupPath(const std::string& path);

// For a writer about to replace or delete the file at path: copies it byte for byte, with its permission bits, to
// BackupPath(path) when it exists and has no backup yet. A backup already there is never replaced, so it keeps the
// file as it was before keycard first touched it. nullopt when the backup is there (or there is nothing to back
// up); otherwise why it could not be made, and the writer must then leave the file alone.
// made: set when this call wrote the backup, so that a writer whose change then fails can take it back.
std::optional<std::string> BackUpBeforeChange(const std::string& path, bool* made = nullptr);

// Keeps the file as it is now in its history (keyfile/version_history.h) and backs it up as BackUpBeforeChange
// does, then replaces it with bytes atomically; a backup made here goes again when the replacement fails, so a
// failed write leaves the directory as it was. A version or backup that cannot be made stops the write.
std::optional<std::string> ReplaceKeepingBackup(const std::string& path, std::string_view bytes);

// The same for deleting the file.
std::optional<std::string> RemoveKeepingBackup(const std::string& path);

}  // namespace keycard
