/*
 * Reads the game's button pictures on demand. Open runs once, at the first usable() call, and
 * leaves art_ null unless a data file was found. picture() maps a command to its icon owner and
 * decodes that owner's picture once, so commands sharing an owner share one Image.
 */
#include "gamedata/game_pictures.h"

#include "catalog/command_catalog.h"
#include "gamedata/blp_image.h"
#include "gamedata/button_art.h"
#include "gamedata/game_archives.h"

namespace keycard {

GamePictures::GamePictures(std::string folder)
    : folder_(std::move(folder)), decoded_(kCommandCount, false), owners_(kCommandCount) {}

GamePictures::~GamePictures() = default;

void GamePictures::Open() {
    opened_ = true;
    archives_ = std::make_unique<GameArchives>(folder_);
    if (archives_->empty()) return;
    art_ = std::make_unique<ButtonArt>([this](std::string_view name) { return archives_->Read(name); });
    if (art_->empty()) art_.reset();
}

bool GamePictures::usable() {
    if (!opened_) Open();
    return art_ != nullptr;
}

const Image* GamePictures::picture(int commandNumber) {
    const int owner = IconOwner(commandNumber);
    if (!IsCommandNumber(owner) || !usable()) return nullptr;
    if (!decoded_[owner]) {
        // It is marked before decoding, so a failed lookup or decode is not tried again.
        decoded_[owner] = true;
        const std::string path = art_->PicturePath(CommandCatalog()[owner].sectionName);
        if (!path.empty()) {
            if (const auto bytes = archives_->Read(path)) owners_[owner] = DecodeButtonPicture(*bytes);
        }
    }
    return owners_[owner] ? &*owners_[owner] : nullptr;
}

}  // namespace keycard
