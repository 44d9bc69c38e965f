#pragma once
// The picture each command button shows: the game's own when its archives are found and the player wants them,
// else our drawing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/icon_pictures.h"
#include "gamedata/game_pictures.h"

namespace keycard {

class ButtonPictures {
public:
    // gameFolders gives the folders that may hold the game's archives, the preferred first; it is asked when a
    // picture is first needed, and again after ForgetGameFolder.
    ButtonPictures(const IconTable& drawings, std::function<std::vector<std::string>()> gameFolders);
    ~ButtonPictures();

    // The picture command n shows, nullptr when it shows none.
    const Image* picture(int commandNumber);

    bool usingGamePictures() const { return useGame_; }
    void UseGamePictures(bool on) { useGame_ = on; }

    // The folders may have changed (another key file was opened): they are asked again at the next picture.
    void ForgetGameFolder() { folderKnown_ = false; }

    // The game folder whose archives the pictures come from; empty when they come from our drawings. Opens the
    // archives when they aren't yet.
    std::string PictureFolder();

private:
    // The game's pictures of the first folder holding archives; nullptr when none does.
    GamePictures* Game();

    const IconTable& drawings_;
    std::function<std::vector<std::string>()> gameFolders_;
    bool useGame_ = true;
    bool folderKnown_ = false;
    std::unique_ptr<GamePictures> game_;
};

}  // namespace keycard
