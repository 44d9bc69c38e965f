#pragma once
// The game's BLP1 pictures (JPEG-compressed or paletted), decoded into the button picture the card shows.

#include <cstdint>
#include <optional>
#include <span>

#include "catalog/jpeg_image.h"

namespace keycard {

inline constexpr int kButtonPictureSize = 64;

// The largest picture of a BLP1 file, its alpha laid over black as on the game's dark command card; nullopt for
// anything that isn't one whole, sound BLP1 picture. Never prints and never ends the process.
std::optional<Image> DecodeBlp(std::span<const std::uint8_t> bytes);

// The picture scaled to size x size: each pixel the average of the source pixels it covers (the nearest one when
// the source is smaller).
Image ScaleImage(const Image& image, int size);

// DecodeBlp's picture at the card's 64 x 64.
std::optional<Image> DecodeButtonPicture(std::span<const std::uint8_t> bytes);

}  // namespace keycard
