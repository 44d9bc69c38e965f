#pragma once
// The game's own picture of every command button, read from the player's installed game.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/jpeg_image.h"

namespace keycard {

class ButtonArt;
class GameArchives;

// The archives are opened and the data files read when the first picture is asked for; each picture is decoded
// the first time it is asked for and kept. For one thread.
class GamePictures {
public:
    // folder: the game's folder, which holds its archives.
    explicit GamePictures(std::string folder);
    ~GamePictures();

    const std::string& folder() const { return folder_; }

    // Whether the folder's archives open and hold any of the data files; opens them when they aren't yet.
    bool usable();

    // The game's picture of command n's picture owner, 64 x 64; nullptr when the archives can't be opened, the
    // game names no picture for that section, or its picture is missing or no sound BLP.
    const Image* picture(int commandNumber);

private:
    void Open();

    std::string folder_;
    bool opened_ = false;
    std::unique_ptr<GameArchives> archives_;
    std::unique_ptr<ButtonArt> art_;
    std::vector<bool> decoded_;                 // by command number: decoding was tried
    std::vector<std::optional<Image>> owners_;  // by command number; set once decoded
};

}  // namespace keycard
