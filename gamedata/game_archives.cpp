#include "gamedata/game_archives.h"

#include <StormLib.h>
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace keycard {

// StormLib's functions. The library (with the cryptography and compression libraries it needs) is loaded when the
// archives are first opened, not at every start, which would pay for it in time and memory without a card shown.
struct StormLibrary {
    decltype(&SFileOpenArchive) openArchive;
    decltype(&SFileCloseArchive) closeArchive;
    decltype(&SFileOpenFileEx) openFile;
    decltype(&SFileGetFileSize) fileSize;
    decltype(&SFileReadFile) readFile;
    decltype(&SFileCloseFile) closeFile;
};

namespace {

namespace fs = std::filesystem;

// The data and picture files the card reads are small; a larger size means a damaged archive.
constexpr DWORD kMaxFileSize = 16 * 1024 * 1024;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Loaded once and kept; nullptr when the library or one of its functions can't be found.
const StormLibrary* LoadStorm() {
    static const std::optional<StormLibrary> storm = []() -> std::optional<StormLibrary> {
        void* library = dlopen(KEYCARD_STORMLIB, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return std::nullopt;
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        StormLibrary found{};
        if (find(found.openArchive, "SFileOpenArchive") && find(found.closeArchive, "SFileCloseArchive") &&
            find(found.openFile, "SFileOpenFileEx") && find(found.fileSize, "SFileGetFileSize") &&
            find(found.readFile, "SFileReadFile") && find(found.closeFile, "SFileCloseFile")) {
            return found;
        }
        return std::nullopt;
    }();
    return storm ? &*storm : nullptr;
}

std::optional<std::vector<std::uint8_t>> ReadFrom(const StormLibrary& storm, HANDLE archive, const std::string& name) {
    HANDLE file = nullptr;
    if (!storm.openFile(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &file)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    DWORD high = 0;
    const DWORD size = storm.fileSize(file, &high);
    if (size != SFILE_INVALID_SIZE && high == 0 && size <= kMaxFileSize) {
        std::vector<std::uint8_t> read(size);
        DWORD got = 0;
        // An empty file needs no read; StormLib reports the end of one as a failure.
        if (size == 0 || (storm.readFile(file, read.data(), size, &got, nullptr) && got == size)) bytes = std::move(read);
    }
    storm.closeFile(file);
    return bytes;
}

}  // namespace

std::vector<std::string> FindGameArchives(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return found;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    for (const char* name : kGameArchiveNames) {
        for (const fs::path& entry : entries) {
            if (EqualIgnoringCase(entry.filename().string(), name) && fs::is_regular_file(entry, error)) {
                found.push_back(entry.string());
                break;
            }
        }
    }
    return found;
}

GameArchives::GameArchives(const std::string& folder) {
    const std::vector<std::string> paths = FindGameArchives(folder);
    if (paths.empty() || (storm_ = LoadStorm()) == nullptr) return;
    for (const std::string& path : paths) {
        HANDLE archive = nullptr;
        // Neither the list of names nor the attributes are needed to read a file by name, and both cost time.
        if (storm_->openArchive(path.c_str(), 0, MPQ_OPEN_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES, &archive)) {
            handles_.push_back(archive);
        }
    }
}

GameArchives::~GameArchives() {
    for (void* archive : handles_) storm_->closeArchive(archive);
}

std::optional<std::vector<std::uint8_t>> GameArchives::Read(std::string_view name) const {
    // Archives name their files with backslashes; the data files may use either.
    std::string zeroEnded(name);
    std::replace(zeroEnded.begin(), zeroEnded.end(), '/', '\\');
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) {
        if (auto bytes = ReadFrom(*storm_, *it, zeroEnded)) return bytes;
    }
    return std::nullopt;
}

}  // namespace keycard
