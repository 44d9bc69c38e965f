#pragma once
// The pictures compiled into the program: the command buttons' icons, the card background and the banner.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/jpeg_image.h"
#include "catalog/language.h"

namespace keycard {

// The JPEG file compiled in under `name`, the file name without ".jpg" ("0017", "card", "banner");
// empty when there is none.
std::span<const std::uint8_t> EmbeddedJpeg(std::string_view name);

// The picture of every command: each picture owner's own, decoded when it is first asked for and kept, so
// that a start-up pays only for the pictures its first screen shows. For one thread.
class IconTable {
public:
    IconTable();

    // The picture command `commandNumber` shows (its owner's), or nullptr when it has none
    // or the number names no command.
    const Image* picture(int commandNumber) const;

private:
    mutable std::vector<bool> decoded_;                      // by command number: decoding was tried
    mutable std::vector<std::optional<Image>> ownPictures_;  // by command number; set once decoded
};

// The dark frame grid drawn behind the twelve card slots, 353 x 277.
std::optional<Image> CardBackground();

// The program's banner for the contact box, 209 x 49, its subtitle in the language.
std::optional<Image> BannerPicture(Language language);

}  // namespace keycard
