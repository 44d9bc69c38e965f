#pragma once
// A decoded picture and the JPEG decoder that makes one, free of any user-interface toolkit.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace keycard {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height pixels, 3 bytes (R, G, B) each, rows top to bottom, no padding
};

// Decodes a JPEG file held in memory; nullopt for anything that isn't one whole, sound JPEG picture.
// Never prints and never ends the process.
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace keycard
