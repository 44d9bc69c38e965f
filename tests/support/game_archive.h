#pragma once
// Small stand-ins for the game's data that the tests make themselves: BLP1 pictures of one colour and MPQ
// archives written with StormLib.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace keycard::testing {

struct Colour {
    std::uint8_t r, g, b;
};

// A size x size BLP1 picture of one colour, JPEG-compressed as the game's are: blue, green, red and alpha as the
// four components of a JPEG whose header is stored apart from the picture.
std::string JpegBlp(int size, Colour colour);

// A size x size paletted BLP1 picture with 8-bit alpha: the colour, opaque, on the left half of each row; the
// right half fully transparent.
std::string PalettedBlp(int size, Colour colour);

// Writes a new MPQ archive at path holding the files, each a name in the archive and its bytes.
void WriteMpq(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files);

// The pictures of the small game WriteSmallGame makes, each its own colour.
inline constexpr Colour kMoveColour{210, 40, 30};     // CmdMove: a skin name in the command file, JPEG
inline constexpr Colour kAttackColour{30, 200, 60};   // CmdAttack: paletted, its right half transparent
inline constexpr Colour kHealColour{40, 60, 220};   // Ahea: an ability file's, JPEG, 32 x 32

// Writes War3.mpq of a small game into folder (which must exist): the command and Human ability data files, the
// skin file and the three pictures above. CmdStop names a picture the archive lacks, CmdHoldPos a broken one.
void WriteSmallGame(const std::string& folder);

}  // namespace keycard::testing
