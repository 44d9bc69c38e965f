#include "settings/wine_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace keycard {

namespace {

// Another process holds a lock on the open file; false when none does or it cannot be examined.
bool IsLockedByOthers(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

}  // namespace

std::optional<std::string> WineServerDirectory(const std::string& prefixDir, const std::string& tempRoot) {
    struct stat st {};
    if (::stat(prefixDir.c_str(), &st) != 0) return std::nullopt;
    char name[64];
    std::snprintf(name, sizeof name, "/server-%llx-%llx", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return tempRoot + "/.wine-" + std::to_string(::getuid()) + name;
}

bool WineServerRunning(const std::string& prefixDir, const std::string& tempRoot) {
    const std::optional<std::string> dir = WineServerDirectory(prefixDir, tempRoot);
    if (!dir) return false;
    struct stat st {};
    if (::lstat((*dir + "/socket").c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return false;
    const int lock = ::open((*dir + "/lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0) return true;  // a socket alone: better a refused write than a lost one
    const bool held = IsLockedByOthers(lock);
    ::close(lock);
    return held;
}

}  // namespace keycard
