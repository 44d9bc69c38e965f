/*
 * Implements the history and restore commands on top of a key file's restore points. RunHistory
 * only lists and returns 0 on every path. RunRestore takes the key file's lock, finds the named
 * version and restores it, returning 1 for a lock or restore failure and 2 for an unknown name.
 */
#include "app/history_command.h"

#include <ctime>
#include <optional>
#include <ostream>

#include "keyfile/file_lock.h"
#include "keyfile/restore_points.h"

namespace keycard {

namespace {

// Integer division drops the sub-second part: 1'700'000'000'500'000'000 ns gives 1'700'000'000 s
// before the conversion to local time.
std::string LocalTime(std::int64_t timeNs) {
    const std::time_t seconds = static_cast<std::time_t>(timeNs / 1'000'000'000);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

int RunHistory(const std::string& keyFilePath, std::ostream& out, std::ostream& err) {
    const std::vector<RestorePoint> points = RestorePoints(keyFilePath);
    // An empty list is reported on err, yet the exit code stays 0.
    if (points.empty()) err << "keycard: no earlier version of " << keyFilePath << " is kept\n";
    for (const RestorePoint& point : points) {
        out << point.name << '\t' << LocalTime(point.timeNs) << '\t' << point.size << " bytes\n";
    }
    return 0;
}

int RunRestore(const std::string& keyFilePath, const std::string& name, std::ostream& out, std::ostream& err) {
    std::string problem;
    const std::optional<FileLock> lock = FileLock::Take(keyFilePath, problem);
    if (!lock) {
        err << "keycard: cannot restore " << keyFilePath << ": " << problem << "\n";
        return 1;
    }
    // Looked up under the lock: a save renumbers the versions.
    const std::optional<RestorePoint> point = FindRestorePoint(keyFilePath, name);
    if (!point) {
        err << "keycard: no version '" << name << "' of " << keyFilePath << "; see keycard history\n";
        return 2;
    }
    if (const std::optional<std::string> failure = RestoreKeyFile(keyFilePath, *point)) {
        err << "keycard: cannot restore " << keyFilePath << ": " << *failure << "\n";
        return 1;
    }
    out << "restored " << keyFilePath << " from version " << name << " (" << LocalTime(point->timeNs) << ")\n";
    return 0;
}

}  // namespace keycard
