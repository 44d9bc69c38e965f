#pragma once
// The MPQ archives of the player's installed game, opened read-only through StormLib.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keycard {

struct StormLibrary;

// In the order the game opens them: a later archive's file overrides an earlier one's.
inline constexpr std::array<const char*, 3> kGameArchiveNames{"War3.mpq", "War3x.mpq", "War3Patch.mpq"};

// The folder's archive files that are there, in kGameArchiveNames order, each name matched ignoring ASCII case as
// Windows would; empty when it holds none (Reforged keeps its data in another kind of storage).
std::vector<std::string> FindGameArchives(const std::string& folder);

class GameArchives {
public:
    // Opens those of the folder's archives that are there and open as MPQ archives.
    explicit GameArchives(const std::string& folder);
    ~GameArchives();
    GameArchives(const GameArchives&) = delete;
    GameArchives& operator=(const GameArchives&) = delete;

    // No archive of the folder could be opened (nor StormLib loaded).
    bool empty() const { return handles_.empty(); }

    // The bytes of the named file ("Units\\CommandFunc.txt", matched ignoring case) from the last archive that holds
    // it and can read it whole; nullopt when none does.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;

private:
    const StormLibrary* storm_ = nullptr;
    std::vector<void*> handles_;  // StormLib's archive handles, in opening order
};

}  // namespace keycard
