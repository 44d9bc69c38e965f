/*
 * Checks decoded pictures: command icons through IconTable, the card background, the per-language
 * banners, and the JPEG decoder's handling of damaged input. One IconTable is built on first use
 * and shared by all tests, so pictures can be compared by pointer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"

namespace keycard {
namespace {

const IconTable& Table() {
    // Function-local static: built once, on the first call, and kept for the rest of the run; the
    // pointer comparisons rely on every test getting this same table.
    static const IconTable table;
    return table;
}

TEST(IconTable, EveryPictureOwnerDecodesToAnIcon) {
    int owners = 0;
    for (int n = 0; n < kCommandCount; ++n) {
        // Only owners are checked here; each must give a 64×64 image with three bytes per pixel.
        if (IconOwner(n) != n) continue;
        ++owners;
        const Image* picture = Table().picture(n);
        ASSERT_NE(picture, nullptr) << "command " << n;
        EXPECT_EQ(picture->width, 64) << "command " << n;
        EXPECT_EQ(picture->height, 64) << "command " << n;
        EXPECT_EQ(picture->rgb.size(), 64u * 64u * 3u) << "command " << n;
    }
    EXPECT_EQ(owners, 352);
}

TEST(IconTable, SharersShowTheirOwnersPictureAndSomeShowNone) {
    struct Sharing {
        int sharer, owner;
    };
    for (const Sharing s : {Sharing{18, 17}, {235, 17}, {291, 17}, {23, 22}, {26, 71}, {201, 22}, {341, 332}, {397, 280}}) {
        // Equal pointers mean a sharer receives the owner's very image, not a separately decoded
        // copy.
        EXPECT_EQ(Table().picture(s.sharer), Table().picture(s.owner)) << "command " << s.sharer;
        EXPECT_NE(Table().picture(s.sharer), nullptr) << "command " << s.sharer;
    }
    EXPECT_NE(Table().picture(17), Table().picture(19));
    // Commands without a picture and numbers outside the catalog all give nullptr.
    for (const int none : {3, 8, 9, 10, 11, -1, -2, kCommandCount}) EXPECT_EQ(Table().picture(none), nullptr) << none;
    // Only owners are compiled in: a sharer has no file of its own.
    EXPECT_TRUE(EmbeddedJpeg("0018").empty());
    // Embedded pictures are looked up by a four-digit command number; a command without a picture
    // and an empty name both yield an empty span.
    EXPECT_TRUE(EmbeddedJpeg("0003").empty());
    EXPECT_TRUE(EmbeddedJpeg("").empty());
}

TEST(IconTable, ColoursComeOutInRedGreenBlueOrder) {
    // A background pixel left of the name: human buttons are blue, orc buttons red-brown.
    auto pixel = [](int command) {
        const Image* picture = Table().picture(command);
        // Offset of pixel x 6, y 40 in the row-major RGB buffer: (40 × 64 + 6) × 3 = 7698, with
        // green and blue in the next two bytes.
        const std::size_t at = (40u * 64u + 6u) * 3u;
        return std::vector<int>{picture->rgb[at], picture->rgb[at + 1], picture->rgb[at + 2]};
    };
    const std::vector<int> human = pixel(27);
    const std::vector<int> orc = pixel(114);
    // Blue above red on the human button and red above blue on the orc one fail if the channels
    // come out swapped.
    EXPECT_GT(human[2], human[0]);
    EXPECT_GT(orc[0], orc[2]);
}

TEST(CatalogPictures, CardBackgroundAndBannerHaveTheirSizes) {
    const std::optional<Image> card = CardBackground();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->width, 353);
    EXPECT_EQ(card->height, 277);
    EXPECT_EQ(card->rgb.size(), 353u * 277u * 3u);
    for (Language language : {Language::Chinese, Language::English}) {
        const std::optional<Image> banner = BannerPicture(language);
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->width, 209);
        EXPECT_EQ(banner->height, 49);
    }
    // The two banners must differ in their pixels, not only in which language asked for them.
    EXPECT_NE(BannerPicture(Language::Chinese)->rgb, BannerPicture(Language::English)->rgb);
}

TEST(DecodeJpeg, DamagedInputGivesNoPictureQuietly) {
    const std::span<const std::uint8_t> card = EmbeddedJpeg("card");
    ASSERT_GT(card.size(), 1000u);
    std::vector<std::uint8_t> garbage(4000);
    // Deterministic filler, so a failing case reproduces.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 131 + 7);
    std::vector<std::uint8_t> garbageAfterStart = garbage;
    // Writing the JPEG start-of-image marker over the first two bytes gets the filler past the
    // decoder's first check.
    garbageAfterStart[0] = 0xFF;
    garbageAfterStart[1] = 0xD8;
    std::vector<std::uint8_t> brokenHeader(card.begin(), card.end());
    brokenHeader[2] = 0x00;  // the first marker after the start of image is gone

    const std::vector<std::span<const std::uint8_t>> cases{
        {},
        card.first(2),                // start of image only
        card.first(300),              // cut inside the tables
        card.first(card.size() / 2),  // cut inside the picture data
        card.first(card.size() - 2),  // only the end marker missing
        garbage,
        garbageAfterStart,
        brokenHeader,
    };
    // Stderr is captured across all damaged cases: a failed decode must return nothing and print
    // nothing.
    testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(DecodeJpeg(cases[i])) << "case " << i;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Decoding the whole file afterwards shows the failures left no state behind.
    EXPECT_TRUE(DecodeJpeg(card));  // and the whole file still decodes afterwards
}

}  // namespace
}  // namespace keycard
