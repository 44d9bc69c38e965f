#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace keycard::fuzz {

namespace {

struct Scratch {
    std::string path;
    Scratch() {
        // /dev/shm when there is one: thousands of small writes a second would otherwise reach the disk.
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/keycard-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) Require(false, "scratch directory");
        path = pattern;
        // Every save keeps the file it replaces as a version in the data folder: here, not in the home.
        ::setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& ScratchDir() {
    static const Scratch scratch;
    return scratch.path;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(static_cast<bool>(out), "scratch file written");
}

void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

}  // namespace keycard::fuzz
