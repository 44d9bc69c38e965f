#pragma once
// Tip texts with the game's colour codes ("|c" AARRGGBB … "|r") and the content of a tip
// field: the plain text, in its key file's encoding, with one colour per byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keyfile/text_encoding.h"

namespace keycard {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The uncoloured default; never written as a code.
inline constexpr Rgb kWhite{255, 255, 255};

struct TipContent {
    std::string text;         // plain bytes in the key file's encoding, codes removed
    std::vector<Rgb> colors;  // one per byte; the bytes of a multi-byte character share one
    friend bool operator==(const TipContent&, const TipContent&) = default;
};

// Plain text and colours of a coded tip. Only well-formed marks count: an opening is "|c" or
// "|C" with eight single-byte characters after it (non-hex digits read as 0), a closing is
// "|r" or "|R" while a run is open; every other bar is plain text. A new opening ends the
// open run. A run still open at the end keeps its characters but not its colour. Two-byte
// characters are copied whole, so a trail byte 0x7C is never taken for a bar.
TipContent RenderTip(std::string_view coded, TextEncoding encoding = TextEncoding::Gbk);

// Coded text of a content: each run of one non-white colour wrapped in a lower-case
// "|cffRRGGBB" … "|r"; white text carries no codes. Plain text that would read as a mark
// ("|cABCDEFGH", or "|r" inside a run) stays plain: an opening of its own colour follows the bar.
// A lead byte ending the text without its second byte is no character and is written white.
std::string ReadTip(const TipContent& content, TextEncoding encoding = TextEncoding::Gbk);

// At most capacity - 1 bytes of a coded text, cut at a character boundary: an opening code
// left without text is dropped and a run left open is closed with "|r" inside the limit.
std::string FitTipToCapacity(std::string coded, std::size_t capacity, TextEncoding encoding = TextEncoding::Gbk);

// Gives the bytes [begin, end) the colour, widened to whole characters; white makes them plain.
void ColourRange(TipContent& content, std::size_t begin, std::size_t end, Rgb colour,
                 TextEncoding encoding = TextEncoding::Gbk);

}  // namespace keycard
