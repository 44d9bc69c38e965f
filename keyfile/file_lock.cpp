#include "keyfile/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "keyfile/atomic_file.h"

namespace keycard {

namespace {

constexpr std::chrono::milliseconds kPoll{50};

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string LockPathOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return (error ? path : target.string()) + ".lock";
}

// The lock file's text: "PID\nPROGRAM\n".
LockHolder HolderOf(const std::string& lockPath) {
    const std::string text = ReadWholeFile(lockPath).bytes;
    LockHolder holder;
    const std::size_t line = text.find('\n');
    if (line == std::string::npos) return holder;
    holder.pid = std::strtol(text.substr(0, line).c_str(), nullptr, 10);
    const std::size_t end = text.find('\n', line + 1);
    if (end != std::string::npos) holder.program = text.substr(line + 1, std::min<std::size_t>(end - line - 1, 64));
    return holder;
}

std::string ProgramName() {
    const std::string name = ReadWholeFile("/proc/self/comm").bytes;
    return name.empty() ? std::string("keycard") : name.substr(0, name.find('\n'));
}

// The lock just taken is on the file that has the lock's name: a holder that was letting go removed the file
// the taker had opened, and a lock on that file locks nothing.
bool IsStillNamed(int fd, const std::string& lockPath) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

std::optional<FileLock> FileLock::Take(const std::string& path, std::string& problem, std::optional<LockHolder>* holder,
                                       std::chrono::milliseconds wait) {
    const std::string lockPath = LockPathOf(path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            problem = "cannot create the lock file " + lockPath + ": " + ErrorText(errno);
            return std::nullopt;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (!IsStillNamed(fd, lockPath)) {
                ::close(fd);
                continue;
            }
            // Only for the message of a writer that waits in vain; the lock itself is the kernel's.
            const std::string text = std::to_string(::getpid()) + "\n" + ProgramName() + "\n";
            // A lock file that cannot say who holds it still locks.
            [[maybe_unused]] const bool said =
                ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
            return FileLock(lockPath, fd);
        }
        const int error = errno;
        ::close(fd);
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) {
            problem = "cannot lock " + lockPath + ": " + ErrorText(error);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPoll);
    }
    const LockHolder heldBy = HolderOf(lockPath);
    std::string who = "another program";
    if (heldBy.pid > 0) {
        who = (heldBy.program.empty() ? std::string("a program") : heldBy.program) + " (process " +
              std::to_string(heldBy.pid) + ")";
    }
    problem = who + " is saving this file; try again when it is done (lock file " + lockPath + ")";
    if (holder) *holder = heldBy;
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : lockPath_(std::move(other.lockPath_)), fd_(other.fd_) {
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this == &other) return *this;
    Release();
    lockPath_ = std::move(other.lockPath_);
    fd_ = other.fd_;
    other.fd_ = -1;
    return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
    if (fd_ < 0) return;
    // Removed while still held, so that no taker can lock the name after we let go and then lose it to us.
    ::unlink(lockPath_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace keycard
