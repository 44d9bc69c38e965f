/*
 * Decodes a BLP1 picture into plain RGB and scales it to the button size. DecodeBlp checks the
 * magic and the header, bounds the width and height, takes mipmap 0 through Part and passes it to
 * the JPEG or paletted decoder chosen by the compression word. Both decoders blend each pixel's
 * alpha over black, so every result holds three bytes a pixel and no alpha. DecodeButtonPicture
 * decodes first and then box-averages the result to kButtonPictureSize on each side with
 * ScaleImage.
 */
#include "gamedata/blp_image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace keycard {
namespace {

constexpr std::size_t kMipmapCount = 16;
constexpr std::size_t kOffsetsAt = 28;  // after magic, compression, alpha bits, width, height and two flag words
// Sixteen mipmap offsets follow the seven header words, then sixteen sizes, so the header ends at
// 28 + 64 + 64 = 156, where the palette or the JPEG header length begins.
constexpr std::size_t kSizesAt = kOffsetsAt + 4 * kMipmapCount;
constexpr std::size_t kHeaderSize = kSizesAt + 4 * kMipmapCount;
// 256 entries of four bytes, read in blue, green, red, alpha order.
constexpr std::size_t kPaletteSize = 256 * 4;
// At most 4096 x 4096 pixels, so a paletted picture's RGB buffer stays within 48 MiB.
constexpr std::uint32_t kMaxSide = 4096;

enum Compression : std::uint32_t { kJpeg = 0, kPaletted = 1 };

// Little-endian; the caller must have checked that at + 4 bytes are in range, as DecodeBlp does
// with its size check and DecodeJpegContent does through Part.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The bytes [at, at + size) of the file, when they are all in it.
std::optional<std::span<const std::uint8_t>> Part(std::span<const std::uint8_t> bytes, std::uint64_t at, std::uint64_t size) {
    // Compares size against the remaining length instead of forming at + size; a zero size at the
    // very end yields an empty span.
    if (at > bytes.size() || size > bytes.size() - at) return std::nullopt;
    return bytes.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(size));
}

std::uint8_t OverBlack(std::uint8_t colour, std::uint8_t alpha) {
    // Rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

// The alpha of pixel i, stored with `bits` bits a pixel, the lowest bits of a byte first.
std::uint8_t AlphaAt(std::span<const std::uint8_t> alpha, std::uint32_t bits, std::size_t i) {
    switch (bits) {
        case 8: return alpha[i];
        // Low nibble first, and 17 stretches 0..15 onto 0..255.
        case 4: return static_cast<std::uint8_t>(((alpha[i / 2] >> (4 * (i % 2))) & 0x0F) * 17);
        case 1: return (alpha[i / 8] >> (i % 8)) & 1 ? 255 : 0;
        // Only reached with unchecked bit counts; these count as opaque.
        default: return 255;
    }
}

std::optional<Image> DecodeJpegContent(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> mipmap,
                                       std::uint32_t alphaBits) {
    const auto headerSize = Part(bytes, kHeaderSize, 4);
    if (!headerSize) return std::nullopt;
    // The shared JPEG header's length is the word at 156 and its bytes start at 160.
    const auto header = Part(bytes, kHeaderSize + 4, ReadU32(bytes, kHeaderSize));
    if (!header) return std::nullopt;
    // Every mipmap shares one JPEG header, stored once after the file's header.
    std::vector<std::uint8_t> jpeg(header->begin(), header->end());
    jpeg.insert(jpeg.end(), mipmap.begin(), mipmap.end());
    std::optional<JpegSamples> samples = DecodeJpegSamples(jpeg);
    if (!samples) return std::nullopt;
    Image image{samples->width, samples->height, {}};
    // Any other component count has its bytes moved in unchanged.
    if (samples->components != 4) {
        image.rgb = std::move(samples->bytes);
        return image;
    }
    // Stored as blue, green, red, alpha.
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    image.rgb.resize(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* bgra = &samples->bytes[i * 4];
        // With no alpha bits the stored fourth byte is ignored.
        const std::uint8_t alpha = alphaBits == 0 ? 255 : bgra[3];
        image.rgb[i * 3] = OverBlack(bgra[2], alpha);
        image.rgb[i * 3 + 1] = OverBlack(bgra[1], alpha);
        image.rgb[i * 3 + 2] = OverBlack(bgra[0], alpha);
    }
    return image;
}

std::optional<Image> DecodePalettedContent(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> mipmap,
                                           std::uint32_t width, std::uint32_t height, std::uint32_t alphaBits) {
    if (alphaBits != 0 && alphaBits != 1 && alphaBits != 4 && alphaBits != 8) return std::nullopt;
    const auto palette = Part(bytes, kHeaderSize, kPaletteSize);
    if (!palette) return std::nullopt;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Alpha bits are packed across pixels: a 3 x 3 picture with 1-bit alpha needs (9 + 7) / 8 = 2
    // bytes.
    const std::size_t alphaBytes = (pixels * alphaBits + 7) / 8;
    // Indices come first, then alpha; any bytes past them are ignored.
    if (mipmap.size() < pixels + alphaBytes) return std::nullopt;
    const std::span<const std::uint8_t> indices = mipmap.first(pixels);
    const std::span<const std::uint8_t> alpha = mipmap.subspan(pixels, alphaBytes);
    Image image{static_cast<int>(width), static_cast<int>(height), std::vector<std::uint8_t>(pixels * 3)};
    for (std::size_t i = 0; i < pixels; ++i) {
        // An index is at most 255, so the offset of at most 1020 stays inside the 1024-byte
        // palette.
        const std::uint8_t* bgra = &(*palette)[indices[i] * 4u];
        const std::uint8_t a = AlphaAt(alpha, alphaBits, i);
        image.rgb[i * 3] = OverBlack(bgra[2], a);
        image.rgb[i * 3 + 1] = OverBlack(bgra[1], a);
        image.rgb[i * 3 + 2] = OverBlack(bgra[0], a);
    }
    return image;
}

}  // namespace

std::optional<Image> DecodeBlp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || bytes[0] != 'B' || bytes[1] != 'L' || bytes[2] != 'P' || bytes[3] != '1') {
        return std::nullopt;
    }
    const std::uint32_t compression = ReadU32(bytes, 4);
    const std::uint32_t alphaBits = ReadU32(bytes, 8);
    const std::uint32_t width = ReadU32(bytes, 12);
    const std::uint32_t height = ReadU32(bytes, 16);
    // Checked before any buffer is sized from these values.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // Mipmap 0 is the whole picture; the smaller ones the card never needs.
    const auto mipmap = Part(bytes, ReadU32(bytes, kOffsetsAt), ReadU32(bytes, kSizesAt));
    if (!mipmap || mipmap->empty()) return std::nullopt;
    switch (compression) {
        case kJpeg: return DecodeJpegContent(bytes, *mipmap, alphaBits);
        case kPaletted: return DecodePalettedContent(bytes, *mipmap, width, height, alphaBits);
        default: return std::nullopt;
    }
}

Image ScaleImage(const Image& image, int size) {
    if (image.width == size && image.height == size) return image;
    Image scaled{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 3)};
    const std::size_t w = static_cast<std::size_t>(image.width);
    const std::size_t h = static_cast<std::size_t>(image.height);
    const std::size_t n = static_cast<std::size_t>(size);
    for (std::size_t y = 0; y < n; ++y) {
        // Output row y averages source rows y*h/n up to (y+1)*h/n, at least one: with h = 128 and
        // n = 64, row 3 takes rows 6 and 7; with h = 32, rows repeat.
        const std::size_t y0 = y * h / n;
        const std::size_t y1 = std::max(y0 + 1, (y + 1) * h / n);
        for (std::size_t x = 0; x < n; ++x) {
            const std::size_t x0 = x * w / n;
            const std::size_t x1 = std::max(x0 + 1, (x + 1) * w / n);
            std::array<std::size_t, 3> sum{};
            for (std::size_t sy = y0; sy < y1; ++sy) {
                for (std::size_t sx = x0; sx < x1; ++sx) {
                    for (std::size_t c = 0; c < 3; ++c) sum[c] += image.rgb[(sy * w + sx) * 3 + c];
                }
            }
            const std::size_t count = (y1 - y0) * (x1 - x0);
            // Integer division truncates the average.
            for (std::size_t c = 0; c < 3; ++c) scaled.rgb[(y * n + x) * 3 + c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return scaled;
}

std::optional<Image> DecodeButtonPicture(std::span<const std::uint8_t> bytes) {
    std::optional<Image> image = DecodeBlp(bytes);
    if (!image) return std::nullopt;
    return ScaleImage(*image, kButtonPictureSize);
}

}  // namespace keycard
