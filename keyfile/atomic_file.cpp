#include "keyfile/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

int CreateTemporary(const std::filesystem::path& target, std::string& name) {
    static unsigned counter = 0;
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    const std::string base = target.filename().string().substr(0, 100);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (directory / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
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
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) {
        out.error = ErrorText(errno);
        return out;
    }
    if ((out.error = KindError(st))) return out;
    if (st.st_size > kMaxFileSize) {
        out.error = ErrorText(EFBIG);
        return out;
    }
    out.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.error = ErrorText(errno);
            out.bytes.clear();
            return out;
        }
        if (got == 0) return out;
        if (out.bytes.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileSize)) {
            out.error = ErrorText(EFBIG);
            out.bytes.clear();
            return out;
        }
        out.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::filesystem::path target(path);
    if (auto error = FollowLinks(target)) return error;
    struct stat original {};
    bool exists = false;
    if (auto error = CheckWritable(target, original, exists)) return error;

    std::string temporaryName;
    Descriptor temporary(CreateTemporary(target, temporaryName));
    if (temporary.get() < 0) return ErrorText(errno);
    auto fail = [&](int error) {
        if (temporary.get() >= 0) temporary.close();
        ::unlink(temporaryName.c_str());
        return std::optional<std::string>(ErrorText(error));
    };
    if (exists) {
        if (::fchmod(temporary.get(), original.st_mode & 07777) != 0) return fail(errno);
        // Keeps the owner when we may (root editing a user's file); anyone else owns what they write anyway.
        [[maybe_unused]] const int kept = ::fchown(temporary.get(), original.st_uid, original.st_gid);
    }
    if (!WriteAll(temporary.get(), bytes)) return fail(errno);
    if (::fsync(temporary.get()) != 0) return fail(errno);
    if (temporary.close() != 0) return fail(errno);
    if (::rename(temporaryName.c_str(), target.c_str()) != 0) return fail(errno);
    SyncDirectory(target);
    return std::nullopt;
}

}  // namespace keycard

namespace keycard {

std::optional<std::string> RemoveFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::nullopt : std::optional<std::string>(ErrorText(errno));
    // A read-only file stays, as it does for the game's own platform, even for a user who could unlink it.
    if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return ErrorText(EACCES);
    if (::unlink(path.c_str()) != 0) return ErrorText(errno);
    return std::nullopt;
}

}  // namespace keycard
