#include "app/window_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace keycard::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "keycard-window-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string HiveText(const std::string& gameValues, const std::string& gamePlayValues) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win32\n";
    if (!gameValues.empty()) text += "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1700000000\n" + gameValues;
    if (!gamePlayValues.empty()) {
        text += "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] 1700000000\n" + gamePlayValues;
    }
    return text;
}

}  // namespace keycard::testing
