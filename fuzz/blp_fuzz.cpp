// BLP pictures: any bytes decode to nothing or to one whole picture of the size it says, and the button picture
// made of it is always the card's 64 x 64.
//
// Input: the picture file's bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "fuzz/fuzz_support.h"
#include "gamedata/blp_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keycard;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<Image> picture = DecodeBlp(bytes);
    const std::optional<Image> button = DecodeButtonPicture(bytes);
    fuzz::Require(picture.has_value() == button.has_value(), "a picture decodes for the card exactly when it decodes");
    if (!picture) return 0;
    fuzz::Require(picture->width > 0 && picture->height > 0, "a decoded picture has a size");
    fuzz::Require(picture->rgb.size() == static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 3,
                  "a decoded picture has three bytes for every pixel");
    fuzz::Require(button->width == kButtonPictureSize && button->height == kButtonPictureSize &&
                      button->rgb.size() == static_cast<std::size_t>(kButtonPictureSize * kButtonPictureSize * 3),
                  "a button picture is 64 x 64");
    return 0;
}
