/*
 * Makes a one-time ".bak" copy of a file before keycard replaces or deletes it, and wraps both
 * changes so that a failed change takes back a copy made for it. BackUpBeforeChange does nothing
 * when any backup entry already exists, so the copy keeps the oldest state. ChangeKeepingBackup
 * runs the steps in order: keep a version, make the backup, then change; the first failure stops
 * the rest.
 */
#include "keyfile/backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "keyfile/atomic_file.h"
#include "keyfile/version_history.h"

namespace keycard {

std::string BackupPath(const std::string& path) { return path + ".bak"; }

std::optional<std::string> BackUpBeforeChange(const std::string& path, bool* made) {
    const std::string backup = BackupPath(path);
    struct stat st {};
    // lstat, so that a backup name that is a symbolic link also counts as present and is neither
    // followed nor replaced.
    if (::lstat(backup.c_str(), &st) == 0) return std::nullopt;
    if (errno != ENOENT) return "cannot check the backup " + backup + ": " + std::generic_category().message(errno);
    const FileContents file = ReadWholeFile(path);
    if (!file.exists) return std::nullopt;
    if (file.error) return "cannot read " + path + " to back it up: " + *file.error;
    // stat follows a link to take the target's permission bits; when it fails the copy gets 0644.
    const unsigned mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0644;
    const std::optional<std::string> error = CreateFileAtomically(backup, file.bytes, mode);
    // A backup another writer made in the same moment is as good as ours.
    if (error && ::lstat(backup.c_str(), &st) == 0) return std::nullopt;
    if (error) return "cannot write the backup " + backup + ": " + *error;
    if (made) *made = true;
    return std::nullopt;
}

namespace {

template <class Change>
std::optional<std::string> ChangeKeepingBackup(const std::string& path, Change change) {
    if (auto error = KeepVersionBeforeChange(path)) return error;
    bool made = false;
    if (auto error = BackUpBeforeChange(path, &made)) return error;
    // Only a backup this call made is unlinked, never one that was already there.
    std::optional<std::string> error = change();
    // Our own copy: unlinked even when it took over a read-only file's mode.
    if (error && made) ::unlink(BackupPath(path).c_str());
    return error;
}

}  // namespace

std::optional<std::string> ReplaceKeepingBackup(const std::string& path, std::string_view bytes) {
    return ChangeKeepingBackup(path, [&] { return WriteFileAtomically(path, bytes); });
}

std::optional<std::string> RemoveKeepingBackup(const std::string& path) {
    return ChangeKeepingBackup(path, [&] { return RemoveFile(path); });
}

}  // namespace keycard
