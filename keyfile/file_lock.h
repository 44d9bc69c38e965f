#pragma once
// The lock a writer of a file holds from loading the file to saving it, so that two saves cannot lose each
// other's edits: an operating-system lock on "NAME.lock" beside the file. The kernel lets go of it when its
// holder ends, however it ends, so a lock file left behind never blocks anyone. The file names its holder
// (process id and program) for the message of a writer that has to give up.

#include <chrono>
#include <optional>
#include <string>

namespace keycard {

// Who held a lock a writer gave up on waiting for; pid 0 and an empty name when its holder had not said yet.
struct LockHolder {
    long pid = 0;
    std::string program;
};

// How long a writer waits for the lock before it gives up.
inline constexpr std::chrono::milliseconds kLockWait{5000};

class FileLock {
public:
    // Takes the lock of the file at path (of its target, when path is a symbolic link), waiting up to wait while
    // another writer holds it. nullopt when it could not be had, problem saying why; holder (when given) is then
    // set when another writer held it all that time.
    static std::optional<FileLock> Take(const std::string& path, std::string& problem,
                                        std::optional<LockHolder>* holder = nullptr,
                                        std::chrono::milliseconds wait = kLockWait);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Removes the lock file and lets go of the lock.
    ~FileLock();

private:
    FileLock(std::string lockPath, int fd) : lockPath_(std::move(lockPath)), fd_(fd) {}
    void Release();
    std::string lockPath_;
    int fd_ = -1;  // -1 once moved from
};

}  // namespace keycard
