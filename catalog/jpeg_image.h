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

// A JPEG picture's samples with `components` bytes per pixel, rows top to bottom, no padding.
struct JpegSamples {
    int width = 0;
    int height = 0;
    int components = 0;
    std::vector<std::uint8_t> bytes;
};

// As DecodeJpeg, but a four-component picture comes as stored, without any colour conversion: the game's BLP
// pictures keep blue, green, red and alpha there. Others come as RGB.
std::optional<JpegSamples> DecodeJpegSamples(std::span<const std::uint8_t> bytes);

}  // namespace keycard
