/*
 * Tests DecodeBlp and DecodeButtonPicture on BLP files built in memory by testing::JpegBlp and
 * testing::PalettedBlp. Each check decodes bytes into an Image whose rgb holds three bytes per
 * pixel, row by row. It then compares sizes and colours, allowing a small tolerance for JPEG
 * rounding. A table of damaged variants must make both decoders give no image at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "gamedata/blp_image.h"
#include "support/game_archive.h"

namespace keycard {
namespace {

using testing::Colour;

// The span only views the string's bytes, so the string must outlive every use of the span.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The pixel's colour within the few steps a JPEG's rounding takes.
void ExpectPixel(const Image& image, int x, int y, Colour colour) {
    // Row-major RGB offset. For x=63, y=63 and width 64, this is (63*64+63)*3 = 12285, the last
    // pixel's red byte.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    // Each channel may differ by at most 4 from the expected value.
    EXPECT_LE(std::abs(image.rgb[at] - colour.r), 4) << x << "," << y;
    EXPECT_LE(std::abs(image.rgb[at + 1] - colour.g), 4) << x << "," << y;
    EXPECT_LE(std::abs(image.rgb[at + 2] - colour.b), 4) << x << "," << y;
}

TEST(Blp, JpegPictureReadsBlueGreenRedAlphaComponents) {
    // The colour passed in must come back unchanged, which requires the decoder to read the JPEG's
    // components in the blue, green, red, alpha order.
    const std::optional<Image> image = DecodeBlp(Bytes(testing::JpegBlp(64, {210, 40, 30})));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    ExpectPixel(*image, 0, 0, {210, 40, 30});
    ExpectPixel(*image, 63, 63, {210, 40, 30});
}

TEST(Blp, PalettedPictureLaysItsAlphaOverBlack) {
    const std::optional<Image> image = DecodeBlp(Bytes(testing::PalettedBlp(64, {30, 200, 60})));
    ASSERT_TRUE(image);
    // Columns 0 to 31 keep the palette colour and columns 32 to 63 decode as black, which is the
    // alpha laid over a black ground.
    ExpectPixel(*image, 0, 10, {30, 200, 60});
    ExpectPixel(*image, 31, 10, {30, 200, 60});
    ExpectPixel(*image, 32, 10, {0, 0, 0});
    ExpectPixel(*image, 63, 10, {0, 0, 0});
}

TEST(Blp, ButtonPictureIsScaledToTheCard) {
    // A smaller source (32) and a larger one (128) must both come out at kButtonPictureSize. The
    // rgb size check shows that size is 64 by 64.
    for (const int size : {32, 128}) {
        const std::optional<Image> button = DecodeButtonPicture(Bytes(testing::JpegBlp(size, {40, 60, 220})));
        ASSERT_TRUE(button) << size;
        EXPECT_EQ(button->width, kButtonPictureSize);
        EXPECT_EQ(button->height, kButtonPictureSize);
        EXPECT_EQ(button->rgb.size(), 64u * 64u * 3u);
        ExpectPixel(*button, 63, 63, {40, 60, 220});
    }
    // A picture's halves stay apart when it shrinks.
    const std::optional<Image> halves = DecodeButtonPicture(Bytes(testing::PalettedBlp(128, {30, 200, 60})));
    ASSERT_TRUE(halves);
    ExpectPixel(*halves, 31, 0, {30, 200, 60});
    ExpectPixel(*halves, 32, 0, {0, 0, 0});
}

// Writes value little-endian over four existing bytes. For example, 2 at offset 4 becomes bytes 02
// 00 00 00. The string must already be at least at+4 long.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Every damaged variant must make both DecodeBlp and DecodeButtonPicture return nothing.
TEST(Blp, DamagedPicturesAreNone) {
    const std::string jpeg = testing::JpegBlp(64, {210, 40, 30});
    const std::string paletted = testing::PalettedBlp(64, {30, 200, 60});
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::vector<Damage> damages{
        {"empty", ""},
        {"header cut", paletted.substr(0, 100)},
        {"palette cut", paletted.substr(0, 600)},
        {"alpha cut", paletted.substr(0, paletted.size() - 1)},
        {"JPEG cut", jpeg.substr(0, jpeg.size() - 40)},
        {"JPEG header cut", jpeg.substr(0, 170)},
        {"BLP2", "BLP2" + paletted.substr(4)},
    };
    // Copies the source bytes, overwrites one 32-bit field at the given offset, and adds the
    // result under its label.
    auto patched = [&](const char* what, const std::string& from, std::size_t at, std::uint32_t value) {
        std::string bytes = from;
        PutU32(bytes, at, value);
        damages.push_back({what, bytes});
    };
    patched("unknown compression", paletted, 4, 2);
    patched("alpha of 3 bits", paletted, 8, 3);
    patched("no width", paletted, 12, 0);
    patched("huge height", paletted, 16, 0x10000000);
    patched("mipmap past the end", paletted, 28, 0xFFFFFFF0);
    patched("mipmap too long", jpeg, 92, 0x7FFFFFFF);
    patched("no mipmap", jpeg, 92, 0);
    patched("JPEG header past the end", jpeg, 156, 0xFFFFFFFF);
    std::string scrambled = jpeg;
    // The last 60 bytes are overwritten with the pattern i*37, truncated to a char.
    for (std::size_t i = scrambled.size() - 60; i < scrambled.size(); ++i) scrambled[i] = static_cast<char>(i * 37);
    damages.push_back({"JPEG data scrambled", scrambled});
    for (const Damage& damage : damages) {
        EXPECT_FALSE(DecodeBlp(Bytes(damage.bytes))) << damage.what;
        EXPECT_FALSE(DecodeButtonPicture(Bytes(damage.bytes))) << damage.what;
    }
}

}  // namespace
}  // namespace keycard
