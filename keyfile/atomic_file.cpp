#include "keyfile/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

namespace keycard {

namespace {

// Far above any key or settings file; keeps a wrong path (a disk image, a device) from exhausting memory.
constexpr off_t kMaxFileSize = 64 * 1024 * 1024;
constexpr int kMaxLinkHops = 40;

std::string ErrorText(int error) { return std::generic_category().message(error); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that a failing close (a deferred write error) can be reported.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

std::optional<std::string> KindError(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return ErrorText(EISDIR);
    if (!S_ISREG(st.st_mode)) return std::string("Not a regular file");
    return std::nullopt;
}

// The file a write to path really changes: symbolic links are followed so that the link itself stays.
std::optional<std::string> FollowLinks(std::filesystem::path& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return error.message();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ErrorText(ELOOP);
}

// A file that exists must be a regular file we may write; a read-only file is refused even for root.
std::optional<std::string> CheckWritable(const std::filesystem::path& target, struct stat& st, bool& exists) {
    exists = ::stat(target.c_str(), &st) == 0;
    if (!exists) return errno == ENOENT ? std::nullopt : std::optional<std::string>(ErrorText(errno));
    if (auto error = KindError(st)) return error;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return ErrorText(EACCES);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return ErrorText(errno);
    return std::nullopt;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// ".NAME.<kind>-": the start of the names of the files a save puts beside NAME for a while.
std::string SideFilePrefix(const std::filesystem::path& target, std::string_view kind) {
    return "." + target.filename().string().substr(0, 100) + "." + std::string(kind) + "-";
}

// A fresh name ".NAME.<kind>-PID-N" beside target; the PID tells a later save whether its writer is gone.
std::string SideFileName(const std::filesystem::path& target, std::string_view kind) {
    static unsigned counter = 0;
    return (DirectoryOf(target) / (SideFilePrefix(target, kind) + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++)))
        .string();
}

int CreateSideFile(const std::filesystem::path& target, std::string_view kind, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = SideFileName(target, kind);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The PID of a side file name "<prefix>PID-N", or 0 when the name is not of that form.
pid_t SideFileOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || dash + 1 == name.size()) return 0;
    const auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

// Temporaries that writers killed before their rename left beside target. Only those of processes that are
// gone: a live writer's file is still on its way in.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = SideFilePrefix(target, "tmp");
    std::error_code error;
    std::filesystem::directory_iterator entry(DirectoryOf(target), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        const pid_t owner = SideFileOwner(path.filename().string(), prefix);
        if (owner <= 0 || owner == ::getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new contents are already complete, so a failure here changes nothing.
void SyncDirectory(const std::filesystem::path& target) {
    Descriptor dir(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Reads the open regular file from its start into out.bytes, within the size limit.
void ReadOpened(int fd, FileContents& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = ErrorText(errno);
        return;
    }
    out.size = st.st_size;
    out.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    if ((out.error = KindError(st))) return;
    if (st.st_size > kMaxFileSize) {
        out.error = ErrorText(EFBIG);
        return;
    }
    out.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.error = ErrorText(errno);
            out.bytes.clear();
            return;
        }
        if (got == 0) return;
        if (out.bytes.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileSize)) {
            out.error = ErrorText(EFBIG);
            out.bytes.clear();
            return;
        }
        out.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

// Puts bytes at the start of the open file and cuts it there, durably.
bool Overwrite(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// Rewrites target itself, for a file whose owner, group or other names a replacement would not keep. The old
// bytes wait in a copy beside it until the new ones are on disk, and go back in when the write fails; a writer
// killed meanwhile leaves that copy (".NAME.old-PID-N") for the user.
std::optional<std::string> WriteInPlace(const std::filesystem::path& target, std::string_view bytes) {
    Descriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return ErrorText(errno);
    FileContents old;
    ReadOpened(file.get(), old);
    if (old.error) return old.error;

    std::string copyName;
    Descriptor copy(CreateSideFile(target, "old", 0600, copyName));
    if (copy.get() < 0) return ErrorText(errno);
    if (!WriteAll(copy.get(), old.bytes) || ::fsync(copy.get()) != 0 || copy.close() != 0) {
        const int error = errno;
        ::unlink(copyName.c_str());
        return ErrorText(error);
    }
    SyncDirectory(target);
    if (!Overwrite(file.get(), bytes)) {
        const int error = errno;
        if (!Overwrite(file.get(), old.bytes)) return ErrorText(error) + "; the old contents are in " + copyName;
        ::unlink(copyName.c_str());
        return ErrorText(error);
    }
    if (file.close() != 0) return ErrorText(errno) + "; the old contents are in " + copyName;
    ::unlink(copyName.c_str());
    return std::nullopt;
}

// Writes bytes to a new file beside target, with the original's owner and mode, and names it (name) so that a
// rename can put it in place. Unnamed while it is written where the file system allows, so that a writer killed
// meanwhile leaves nothing behind. ownerLost: it could not be given the original's owner or group; then nothing
// is left and no error given.
std::optional<std::string> Stage(const std::filesystem::path& target, const struct stat* original,
                                 std::string_view bytes, std::string& name, bool& ownerLost) {
    // Naming an unnamed file goes through /proc; without it the file could never be linked in.
    const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    int fd = canName ? ::open(DirectoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed) fd = CreateSideFile(target, "tmp", 0666, name);
    Descriptor file(fd);
    if (file.get() < 0) return ErrorText(errno);
    auto fail = [&](int error) {
        if (file.get() >= 0) file.close();
        if (!name.empty()) ::unlink(name.c_str());
        name.clear();
        return std::optional<std::string>(ErrorText(error));
    };
    if (original) {
        struct stat mine {};
        if (::fstat(file.get(), &mine) != 0) return fail(errno);
        if ((mine.st_uid != original->st_uid || mine.st_gid != original->st_gid) &&
            ::fchown(file.get(), original->st_uid, original->st_gid) != 0) {
            ownerLost = true;
            fail(errno);
            return std::nullopt;
        }
        if (::fchmod(file.get(), original->st_mode & 07777) != 0) return fail(errno);
    }
    if (!WriteAll(file.get(), bytes)) return fail(errno);
    if (::fsync(file.get()) != 0) return fail(errno);
    if (unnamed) {
        // linkat cannot replace a name: the file gets a unique one, and the caller's rename puts it in place.
        const std::string self = "/proc/self/fd/" + std::to_string(file.get());
        for (int attempt = 0; name.empty(); ++attempt) {
            std::string fresh = SideFileName(target, "tmp");
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, fresh.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name = std::move(fresh);
            } else if (errno != EEXIST || attempt == 100) {
                return fail(errno);
            }
        }
    }
    if (file.close() != 0) return fail(errno);
    return std::nullopt;
}

}  // namespace

FileContents ReadWholeFile(const std::string& path) {
    FileContents out;
    // Non-blocking so that a path naming a pipe cannot hang the open; regular files ignore the flag.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (errno != ENOENT) out.error = ErrorText(errno);
        return out;
    }
    out.exists = true;
    ReadOpened(file.get(), out);
    return out;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::filesystem::path target(path);
    if (auto error = FollowLinks(target)) return error;
    struct stat original {};
    bool exists = false;
    if (auto error = CheckWritable(target, original, exists)) return error;
    RemoveStaleTemporaries(target);

    // A replacement is a new inode: other names of the file would keep the old contents.
    if (exists && original.st_nlink > 1) return WriteInPlace(target, bytes);
    std::string staged;
    bool ownerLost = false;
    if (auto error = Stage(target, exists ? &original : nullptr, bytes, staged, ownerLost)) return error;
    if (ownerLost) return WriteInPlace(target, bytes);
    if (::rename(staged.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return ErrorText(error);
    }
    SyncDirectory(target);
    return std::nullopt;
}

std::optional<std::string> CreateFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    const std::filesystem::path target(path);
    std::string staged;
    bool ownerLost = false;
    if (auto error = Stage(target, nullptr, bytes, staged, ownerLost)) return error;
    // link, unlike rename, refuses a name that is taken, so a file that appeared meanwhile stays as it is.
    const bool created = ::chmod(staged.c_str(), mode & 07777) == 0 && ::link(staged.c_str(), target.c_str()) == 0;
    const int error = errno;
    ::unlink(staged.c_str());
    if (!created) return ErrorText(error);
    SyncDirectory(target);
    return std::nullopt;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<std::string> RemoveFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::nullopt : std::optional<std::string>(ErrorText(errno));
    // A read-only file stays, as it does for the game's own platform, even for a user who could unlink it.
    if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return ErrorText(EACCES);
    if (::unlink(path.c_str()) != 0) return ErrorText(errno);
    return std::nullopt;
}

}  // namespace keycard
