// Windows paths: whatever the path text, a path mapped through a drive of the prefix names a place inside
// that drive's folder ("..", ".", separators and two-byte characters included).
//
// Input: the Windows path text (GBK).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "settings/windows_path.h"

namespace {

using namespace keycard;
namespace fs = std::filesystem;

// A prefix with drive C: over drive_c, which holds a few directories to walk through, and a file beside
// the drive that no mapped path may reach.
const std::string& Prefix() {
    static const std::string prefix = [] {
        const std::string dir = fuzz::ScratchDir() + "/prefix";
        fs::create_directories(dir + "/dosdevices");
        fs::create_directories(dir + "/drive_c/Games/Warcraft III");
        fs::create_directories(dir + "/drive_c/\xE9\x81\x8B/x");  // 運, whose GBK form ends in a backslash byte
        fs::create_directory_symlink("../drive_c", dir + "/dosdevices/c:");
        fuzz::WriteBytes(dir + "/drive_c/Games/Warcraft III/CustomKeys.txt", "");
        fuzz::WriteBytes(dir + "/secret.txt", "");
        return dir;
    }();
    return prefix;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> mapped = MapWindowsPath(Prefix(), path);
    if (!IsWindowsPath(path)) {
        fuzz::Require(mapped == std::string(path), "a Unix or relative path is kept as it is");
        return 0;
    }
    if (!mapped) return 0;
    fuzz::Require(path.size() >= 2 && (path[0] == 'c' || path[0] == 'C'), "only a drive the prefix has is mapped");
    const std::string drive = Prefix() + "/dosdevices/c:";
    const fs::path relative = fs::path(*mapped).lexically_relative(drive);
    fuzz::Require(mapped->starts_with(drive) && !relative.empty(), "a mapped path starts at its drive");
    for (const fs::path& component : relative) {
        fuzz::Require(component != ".." && !component.empty(), "a mapped path never climbs out of its drive");
    }
    std::error_code error;
    const fs::path real = fs::weakly_canonical(*mapped, error);
    const fs::path driveFolder = fs::canonical(Prefix() + "/drive_c");
    if (error) return 0;  // a name too long for the file system: only the lexical check above applies
    fuzz::Require(!real.lexically_relative(driveFolder).empty() &&
                      *real.lexically_relative(driveFolder).begin() != "..",
                  "a mapped path names a place inside the drive folder");
    return 0;
}
