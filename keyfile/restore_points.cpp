/*
 * Lists the points a key file can be restored from and puts one point's bytes back in place of the
 * key file. The kept versions come first, numbered by their place in the list, followed by the
 * backup. FindRestorePoint rebuilds that list on each call, so a number names whichever version
 * holds that place at that moment.
 */
#include "keyfile/restore_points.h"

#include <sys/stat.h>

#include "keyfile/atomic_file.h"
#include "keyfile/backup.h"
#include "keyfile/version_history.h"

namespace keycard {

std::vector<RestorePoint> RestorePoints(const std::string& keyFile) {
    std::vector<RestorePoint> points;
    for (const KeptVersion& version : ListVersions(keyFile)) {
        // Names are 1-based places in ListVersions' order: "1" is the newest version.
        points.push_back({std::to_string(points.size() + 1), version.path, version.takenNs, version.size});
    }
    const std::string backup = BackupPath(keyFile);
    struct stat st {};
    // The backup counts only as a regular file; its modification time is turned into nanoseconds
    // to match the versions' moments.
    if (::stat(backup.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        const std::int64_t changed = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        points.push_back({"bak", backup, changed, static_cast<std::uintmax_t>(st.st_size)});
    }
    return points;
}

std::optional<RestorePoint> FindRestorePoint(const std::string& keyFile, const std::string& name) {
    for (RestorePoint& point : RestorePoints(keyFile)) {
        if (point.name == name) return std::move(point);
    }
    return std::nullopt;
}

std::optional<std::string> RestoreKeyFile(const std::string& keyFile, const RestorePoint& point) {
    const FileContents saved = ReadWholeFile(point.path);
    // A point whose file has vanished since listing fails with the same wording a read error gets.
    if (!saved.exists) return "cannot read " + point.path + ": No such file or directory";
    if (saved.error) return "cannot read " + point.path + ": " + *saved.error;
    return ReplaceKeepingBackup(keyFile, saved.bytes);
}

int CountDifferingCommands(const HotkeyTable& a, const HotkeyTable& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Only values are compared; positions are ignored, and commands past the shorter table are
        // not counted.
        if (a[i].values != b[i].values) ++differing;
    }
    return differing;
}

}  // namespace keycard
