#pragma once
// A throw-away directory for a window test: the registry hive and key files it reads.

#include <filesystem>
#include <string>
#include <string_view>

namespace keycard::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);

// A Wine hive holding the game's two keys with the given value lines (each ending in "\n", escaped as
// the hive file escapes them); a key whose lines are empty is left out.
std::string HiveText(const std::string& gameValues, const std::string& gamePlayValues);

}  // namespace keycard::testing
