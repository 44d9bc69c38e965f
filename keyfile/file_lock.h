#pragma once
// The lock a writer of a file holds from loading the file to saving it, so that two saves cannot lose each
// other's edits: "NAME.lock" beside the file, created exclusively and holding the writer's process id.

#include <optional>
#include <string>

namespace keycard {

class FileLock {
public:
    // Takes the lock of the file at path (of its target, when path is a symbolic link). A lock whose process is
    // gone is taken over; one that a live process holds, or a lock file that cannot be made, gives nullopt and
    // problem says why.
    static std::optional<FileLock> Take(const std::string& path, std::string& problem);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Removes the lock file.
    ~FileLock();

private:
    explicit FileLock(std::string lockPath) : lockPath_(std::move(lockPath)) {}
    std::string lockPath_;  // empty once moved from
};

}  // namespace keycard
