/*
 * Builds the tests' game data by hand: one-colour BLP1 pictures, either JPEG-compressed or
 * paletted, and MPQ archives of named files written through StormLib. WriteSmallGame combines them
 * into a War3.mpq with command and ability data, a skin file and pictures, one of them truncated.
 */
#include "support/game_archive.h"

#include <StormLib.h>

#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace keycard::testing {
namespace {

constexpr std::size_t kMipmapCount = 16;

// Appends value as four bytes, least significant first.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The BLP1 header for one mipmap of mipmapSize bytes at mipmapOffset.
std::string BlpHeader(std::uint32_t compression, std::uint32_t alphaBits, int size, std::uint32_t mipmapOffset,
                      std::uint32_t mipmapSize) {
    // The header is 156 bytes: four for the magic, six 32-bit fields, then 16 mipmap offsets and
    // 16 mipmap sizes, of which only the first of each is set.
    std::string out = "BLP1";
    PutU32(out, compression);
    PutU32(out, alphaBits);
    PutU32(out, static_cast<std::uint32_t>(size));
    PutU32(out, static_cast<std::uint32_t>(size));
    PutU32(out, alphaBits ? 4 : 5);  // the picture kind the game writes: with alpha, without
    PutU32(out, 0);                  // no smaller mipmaps
    for (std::size_t i = 0; i < kMipmapCount; ++i) PutU32(out, i == 0 ? mipmapOffset : 0);
    for (std::size_t i = 0; i < kMipmapCount; ++i) PutU32(out, i == 0 ? mipmapSize : 0);
    return out;
}

// A four-component JPEG of size x size pixels, each the given samples, stored without colour transform.
std::string FourComponentJpeg(int size, const std::uint8_t (&samples)[4]) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates the output buffer and sets buffer and length when compression
    // finishes; the buffer is released with free after the compressor is destroyed.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(size);
    info.image_height = static_cast<JDIMENSION>(size);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);
    info.write_Adobe_marker = FALSE;  // as the game's pictures: nothing says how to read the four components
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size) * 4);
    // Every pixel of the row repeats the same four samples, and the same row is written for each
    // scan line.
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = samples[i % 4];
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(buffer), length);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

}  // namespace

std::string JpegBlp(int size, Colour colour) {
    // The samples go in blue, green, red, alpha order, with alpha fully opaque.
    const std::uint8_t bgra[4] = {colour.b, colour.g, colour.r, 255};
    const std::string jpeg = FourComponentJpeg(size, bgra);
    // The shared header runs up to the start of the scan.
    const std::size_t scan = jpeg.find("\xFF\xDA");
    // FF DA is the JPEG start-of-scan marker; everything before it becomes the BLP's shared JPEG
    // header and the rest the mipmap's data.
    if (scan == std::string::npos) throw std::runtime_error("no scan in the JPEG");
    const std::string header = jpeg.substr(0, scan);
    const std::string picture = jpeg.substr(scan);
    const std::uint32_t headerBytes = 156;
    // The mipmap follows the 156-byte header, the four-byte length of the JPEG header and that
    // header itself, so its offset is 160 plus the header's size.
    std::string out = BlpHeader(0, 8, size, static_cast<std::uint32_t>(headerBytes + 4 + header.size()),
                                static_cast<std::uint32_t>(picture.size()));
    PutU32(out, static_cast<std::uint32_t>(header.size()));
    return out + header + picture;
}

std::string PalettedBlp(int size, Colour colour) {
    const std::size_t pixels = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    // With compression 1, 1024 bytes of 256 four-byte palette entries follow the header, so the
    // pixels start at 1180; the mipmap holds one index byte and one alpha byte per pixel, 8192
    // bytes for size 64.
    std::string out = BlpHeader(1, 8, size, 156 + 1024, static_cast<std::uint32_t>(pixels * 2));
    // Entry 0 is white, so that a wrong index or a lost alpha shows; entry 7 is the colour.
    for (int entry = 0; entry < 256; ++entry) {
        const Colour c = entry == 7 ? colour : Colour{255, 255, 255};
        // Entries are blue, green, red and a zero fourth byte.
        out += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r), 0};
    }
    // Every pixel uses entry 7; the alpha bytes that follow are 0xFF on the left half of each row
    // and 0 on the right, so for size 64 columns 0 to 31 are opaque.
    out.append(pixels, '\x07');
    const auto width = static_cast<std::size_t>(size);
    for (std::size_t i = 0; i < pixels; ++i) out.push_back(i % width < width / 2 ? '\xFF' : '\0');
    return out;
}

void WriteMpq(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files) {
    HANDLE archive = nullptr;
    // Room for every file, the list of names and some to spare.
    const auto room = static_cast<DWORD>(files.size() + 16);
    if (!SFileCreateArchive(path.c_str(), MPQ_CREATE_ARCHIVE_V1 | MPQ_CREATE_LISTFILE, room, &archive)) {
        throw std::runtime_error("cannot create " + path);
    }
    for (const auto& [name, bytes] : files) {
        HANDLE file = nullptr;
        // An empty file is created and finished without a write call; any failing step closes the
        // archive before throwing.
        const bool written =
            SFileCreateFile(archive, name.c_str(), 0, static_cast<DWORD>(bytes.size()), 0,
                            MPQ_FILE_COMPRESS | MPQ_FILE_REPLACEEXISTING, &file) &&
            (bytes.empty() || SFileWriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), MPQ_COMPRESSION_ZLIB)) &&
            SFileFinishFile(file);
        if (!written) {
            SFileCloseArchive(archive);
            throw std::runtime_error("cannot write " + name + " into " + path);
        }
    }
    SFileCloseArchive(archive);
}

void WriteSmallGame(const std::string& folder) {
    // CmdMove names its picture through the skin name CommandMove, which war3skins.txt maps to
    // BTNMove.blp; CmdStop's BTNStop.blp is never put into the archive.
    const std::string commands =
        "[CmdMove]\r\nArt=CommandMove\r\nButtonpos=0,0\r\n"
        "[CmdAttack]\r\nArt=ReplaceableTextures\\CommandButtons\\BTNAttack.blp\r\n"
        "[CmdStop]\r\nArt=ReplaceableTextures\\CommandButtons\\BTNStop.blp\r\n"
        "[CmdHoldPos]\r\nArt=ReplaceableTextures\\CommandButtons\\BTNHoldPosition.blp\r\n";
    const std::string abilities = "[Ahea]\r\nArt=ReplaceableTextures\\CommandButtons\\BTNHeal.blp\r\n";
    const std::string skins = "[Default]\r\nCommandMove=ReplaceableTextures\\CommandButtons\\BTNMove.blp\r\n";
    // The broken picture is a valid JPEG BLP cut to half its length.
    std::string broken = JpegBlp(64, kMoveColour);
    broken.resize(broken.size() / 2);
    WriteMpq(folder + "/War3.mpq", {{"Units\\CommandFunc.txt", commands},
                                    {"Units\\HumanAbilityFunc.txt", abilities},
                                    {"UI\\war3skins.txt", skins},
                                    {"ReplaceableTextures\\CommandButtons\\BTNMove.blp", JpegBlp(64, kMoveColour)},
                                    {"ReplaceableTextures\\CommandButtons\\BTNAttack.blp", PalettedBlp(64, kAttackColour)},
                                    {"ReplaceableTextures\\CommandButtons\\BTNHeal.blp", JpegBlp(32, kHealColour)},
                                    {"ReplaceableTextures\\CommandButtons\\BTNHoldPosition.blp", broken}});
}

}  // namespace keycard::testing
