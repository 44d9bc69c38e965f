#pragma once
// Which picture the game gives each command button, as its own data files in the archives name them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyfile/profile_file.h"

namespace keycard {

// A file of the game's archives by its name there; nullopt when it has none.
using GameFileReader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

// The data files whose sections name the command buttons' pictures, in the order they are searched.
const std::vector<std::string>& ButtonDataFiles();

class ButtonArt {
public:
    // Reads the data files (and the skin file that names the common commands' pictures) once.
    explicit ButtonArt(const GameFileReader& read);

    // The archive path of the picture the section's button shows: its Art (the first picture of an upgrade's
    // list, one for each level), else ResearchArt, else Unart; a skin name without a path, as the common
    // commands have, is looked up in UI\war3skins.txt. Empty when the game names none.
    std::string PicturePath(std::string_view section);

    // None of the data files was found.
    bool empty() const { return dataFiles_.empty(); }

private:
    std::vector<ProfileFile> dataFiles_;
    ProfileFile skins_;
};

}  // namespace keycard
