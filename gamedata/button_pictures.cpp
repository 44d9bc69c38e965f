/*
 * Chooses each command's picture: the game's own when game pictures are on and one is found, else
 * the IconTable drawing. Game() settles the folder lazily, keeping the first candidate that holds
 * archives until ForgetGameFolder clears folderKnown_.
 */
#include "gamedata/button_pictures.h"

#include "gamedata/game_archives.h"

namespace keycard {

ButtonPictures::ButtonPictures(const IconTable& drawings, std::function<std::vector<std::string>()> gameFolders)
    : drawings_(drawings), gameFolders_(std::move(gameFolders)) {}

ButtonPictures::~ButtonPictures() = default;

GamePictures* ButtonPictures::Game() {
    if (!folderKnown_) {
        folderKnown_ = true;
        std::string folder;
        // The folder list is asked for only once per ForgetGameFolder, and the earlier candidates
        // are preferred.
        for (const std::string& candidate : gameFolders_()) {
            if (!FindGameArchives(candidate).empty()) {
                folder = candidate;
                break;
            }
        }
        // The same folder keeps its open archives and decoded pictures.
        if (folder.empty()) {
            game_.reset();
        } else if (!game_ || game_->folder() != folder) {
            game_ = std::make_unique<GamePictures>(folder);
        }
    }
    return game_.get();
}

const Image* ButtonPictures::picture(int commandNumber) {
    if (useGame_) {
        if (GamePictures* game = Game()) {
            // When the game has no picture for this command, only this command falls back to the
            // drawing.
            if (const Image* own = game->picture(commandNumber)) return own;
        }
    }
    return drawings_.picture(commandNumber);
}

std::string ButtonPictures::PictureFolder() {
    GamePictures* game = useGame_ ? Game() : nullptr;
    // A folder whose archives hold none of the data files reports empty, though game_ is kept.
    return game && game->usable() ? game->folder() : std::string();
}

}  // namespace keycard
