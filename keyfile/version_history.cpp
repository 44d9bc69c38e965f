/*
 * Keeps earlier versions of a key file as timestamped copies in a per-file folder under the user's
 * data directory. HistoryFolderOf derives that folder from the file's resolved absolute path, so
 * names that resolve alike share one history. KeepVersion skips bytes equal to the newest version.
 * Otherwise it writes a copy named by a moment later than every kept one, then prunes by count and
 * total size, always sparing the newest. KeepVersionBeforeChange reads the key file as it stands
 * and hands its bytes to KeepVersion.
 */
#include "keyfile/version_history.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "keyfile/atomic_file.h"

namespace keycard {

namespace fs = std::filesystem;

namespace {

constexpr char kVersionSuffix[] = ".txt";
// Bound on how many successive one-nanosecond-later names are tried while names are already taken.
constexpr int kNameAttempts = 1000;

std::optional<std::string> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset or relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, and
    // the default under the home directory is used.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

std::string HomeDirectory() {
    // An empty HOME counts as unset; the password database comes next and "/" last.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return "/";
}

fs::path HistoryRoot() {
    const std::optional<std::string> data = AbsoluteVariable("XDG_DATA_HOME");
    // For example, XDG_DATA_HOME=/data gives /data/keycard/history.
    const fs::path base = data ? fs::path(*data) : fs::path(HomeDirectory()) / ".local" / "share";
    return base / "keycard" / "history";
}

// FNV-1a: a stable short name for a path too long or too odd to be a folder name itself.
std::uint64_t PathHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        // Bytes are widened as unsigned so that a non-ASCII path hashes the same whatever the
        // signedness of char.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string AbsolutePathOf(const std::string& keyFile) {
    std::error_code error;
    fs::path absolute = fs::absolute(keyFile, error);
    // If no absolute path can be formed, the path as given is used.
    if (error) absolute = keyFile;
    const fs::path target = fs::weakly_canonical(absolute, error);
    // weakly_canonical resolves links and dot segments in the part that exists; on failure a
    // purely lexical normalization stands in.
    return (error ? absolute.lexically_normal() : target).string();
}

// "YYYYMMDDTHHMMSS.NNNNNNNNNZ.txt": sorts as the moments do.
std::string VersionName(std::int64_t takenNs) {
    // For example, takenNs 1'500'000'000 splits into 1 whole second, formatted as UTC, and
    // 500000000 nanoseconds, padded to nine digits.
    const std::time_t seconds = static_cast<std::time_t>(takenNs / 1'000'000'000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02dT%02d%02d%02d.%09lldZ%s", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(takenNs % 1'000'000'000),
                  kVersionSuffix);
    return name;
}

std::optional<std::int64_t> TakenNsOf(const std::string& name) {
    int year, month, day, hour, minute, second;
    long long nanos;
    char zone = 0;
    int length = 0;
    // All eight fields must be filled, the letter after the nanoseconds must be Z, and what
    // follows (%n) must be exactly ".txt"; any other file in the folder is not a version.
    if (std::sscanf(name.c_str(), "%4d%2d%2dT%2d%2d%2d.%9lld%c%n", &year, &month, &day, &hour, &minute, &second,
                    &nanos, &zone, &length) != 8 ||
        zone != 'Z' || name.substr(static_cast<std::size_t>(length)) != kVersionSuffix) {
        return std::nullopt;
    }
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    // timegm reads the fields as UTC, undoing gmtime_r in VersionName, so a name gives back the
    // moment it was made from.
    return static_cast<std::int64_t>(::timegm(&utc)) * 1'000'000'000 + nanos;
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Prune(const std::vector<KeptVersion>& newestFirst, const HistoryLimits& limits) {
    std::uintmax_t total = 0;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        total += newestFirst[i].size;
        // Sizes add up from the newest version. A version goes once it is at or past the count
        // limit or the running total passes the byte limit. With 100-byte versions and a 250-byte
        // limit, indexes 0 and 1 stay and 2 onward go. Index 0 always stays.
        if (i == 0 || (i < limits.versions && total <= limits.bytes)) continue;
        std::error_code ignored;  // a version that stays is only a little more history
        fs::remove(newestFirst[i].path, ignored);
    }
}

}  // namespace

std::string HistoryFolderOf(const std::string& keyFile) {
    const std::string absolute = AbsolutePathOf(keyFile);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(absolute)));
    // Up to 100 bytes of the file name plus the path's 16-digit hash: same-named files in
    // different folders get different histories.
    return (HistoryRoot() / (fs::path(absolute).filename().string().substr(0, 100) + "-" + hash)).string();
}

std::vector<KeptVersion> ListVersions(const std::string& keyFile) {
    std::vector<KeptVersion> versions;
    std::error_code error;
    // A missing folder yields no versions; an error while iterating stops at what was listed so
    // far.
    for (fs::directory_iterator it(HistoryFolderOf(keyFile), error), end; !error && it != end; it.increment(error)) {
        const std::optional<std::int64_t> taken = TakenNsOf(it->path().filename().string());
        std::error_code sizeError;
        const std::uintmax_t size = it->is_regular_file(sizeError) ? it->file_size(sizeError) : 0;
        // Entries whose names do not parse or whose size cannot be read are skipped; an entry that
        // is no regular file counts as size 0.
        if (taken && !sizeError) versions.push_back({it->path().string(), *taken, size});
    }
    std::sort(versions.begin(), versions.end(),
              [](const KeptVersion& a, const KeptVersion& b) { return a.takenNs > b.takenNs; });
    return versions;
}

std::optional<std::string> KeepVersion(const std::string& keyFile, std::string_view bytes, const HistoryLimits& limits) {
    const std::vector<KeptVersion> kept = ListVersions(keyFile);
    // Sizes are compared first, so the newest version is read only when it could match.
    if (!kept.empty() && kept.front().size == bytes.size()) {
        const FileContents newest = ReadWholeFile(kept.front().path);
        // An unreadable newest version does not block keeping a fresh copy.
        if (!newest.error && newest.bytes == bytes) return std::nullopt;
    }
    const fs::path folder = HistoryFolderOf(keyFile);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot keep the earlier version in " + folder.string() + ": " + error.message();
    // A later moment than every kept one, so that the order stays when the clock was set back.
    std::int64_t taken = std::max(NowNs(), kept.empty() ? 0 : kept.front().takenNs + 1);
    std::optional<std::string> failure;
    // Each retry moves the moment one nanosecond later, which keeps the names in order.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt, ++taken) {
        const fs::path path = folder / VersionName(taken);
        failure = CreateFileAtomically(path.string(), bytes, 0600);
        if (!failure) {
            std::vector<KeptVersion> all = kept;
            // The new version is put first so that Prune gets the list newest first without
            // listing the folder again.
            all.insert(all.begin(), {path.string(), taken, bytes.size()});
            Prune(all, limits);
            return std::nullopt;
        }
        // Another name is tried only while the failed path exists; any other failure is reported
        // at once.
        if (!fs::exists(path, error)) break;
    }
    return "cannot keep the earlier version in " + folder.string() + ": " + failure.value_or("File exists");
}

std::optional<std::string> KeepVersionBeforeChange(const std::string& keyFile) {
    const FileContents file = ReadWholeFile(keyFile);
    // A key file that does not exist yet has no earlier version to keep, and that is no error.
    if (!file.exists) return std::nullopt;
    if (file.error) return "cannot read " + keyFile + " to keep its earlier version: " + *file.error;
    return KeepVersion(keyFile, file.bytes);
}

}  // namespace keycard
