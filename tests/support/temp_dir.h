#pragma once
// A fresh directory for one test, removed with everything in it afterwards, and whole-file reads and writes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace keycard::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(std::string_view name) const { return (path_ / name).string(); }
    // Writes bytes to the file name in this directory and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // The names of what this directory holds, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

// Writes bytes to path, making its missing parent directories first.
void WriteFile(const std::string& path, std::string_view bytes);
// The bytes of the file at path; nothing when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace keycard::testing
