#include "keyfile/file_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "keyfile/atomic_file.h"

namespace keycard {

namespace {

// A lock file without a process id is being written by its taker for a moment; one older than this was left
// by a taker that died before writing it.
constexpr std::time_t kUnfinishedLockSeconds = 10;
constexpr int kAttempts = 5;

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string LockPathOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return (error ? path : target.string()) + ".lock";
}

// The process id a lock file holds: its first line, in decimal; 0 when there is none.
pid_t OwnerOf(const std::string& text) {
    pid_t owner = 0;
    for (char c : text) {
        if (c == '\n') break;
        if (c < '0' || c > '9' || owner > 99'999'999) return 0;
        owner = owner * 10 + (c - '0');
    }
    return owner;
}

bool IsAlive(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

bool IsOld(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > kUnfinishedLockSeconds;
}

}  // namespace

std::optional<FileLock> FileLock::Take(const std::string& path, std::string& problem) {
    const std::string lockPath = LockPathOf(path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const std::string text = std::to_string(::getpid()) + "\n";
            const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            const int error = errno;
            ::close(fd);
            if (written) return FileLock(lockPath);
            ::unlink(lockPath.c_str());
            problem = "cannot write the lock file " + lockPath + ": " + ErrorText(error);
            return std::nullopt;
        }
        if (errno != EEXIST) {
            problem = "cannot create the lock file " + lockPath + ": " + ErrorText(errno);
            return std::nullopt;
        }
        const FileContents held = ReadWholeFile(lockPath);
        if (!held.exists) continue;  // released in the meantime
        if (held.error) {
            problem = "cannot read the lock file " + lockPath + ": " + *held.error;
            return std::nullopt;
        }
        const pid_t owner = OwnerOf(held.bytes);
        if (owner > 0 ? IsAlive(owner) : !IsOld(lockPath)) {
            problem = "another program" + (owner > 0 ? " (process " + std::to_string(owner) + ")" : std::string()) +
                      " is saving this file; try again when it is done (lock file " + lockPath + ")";
            return std::nullopt;
        }
        // Left by a writer that is gone. Removed only while it still is that lock, not one just taken anew.
        const FileContents again = ReadWholeFile(lockPath);
        if (again.exists && again.bytes == held.bytes) ::unlink(lockPath.c_str());
    }
    problem = "cannot take the lock file " + lockPath + ": others keep taking it";
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : lockPath_(std::move(other.lockPath_)) { other.lockPath_.clear(); }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this == &other) return *this;
    if (!lockPath_.empty()) ::unlink(lockPath_.c_str());
    lockPath_ = std::move(other.lockPath_);
    other.lockPath_.clear();
    return *this;
}

FileLock::~FileLock() {
    if (!lockPath_.empty()) ::unlink(lockPath_.c_str());
}

}  // namespace keycard
