#pragma once
// Conversion between the game's GBK text (Windows code page 936) and the UTF-8 that the user interface
// shows and takes, or the UTF-16 that the game's registry settings store. Values stay GBK everywhere
// else; only what is shown, typed or kept in the registry crosses here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

// The UTF-8 form of GBK bytes. A byte sequence that is no GBK character becomes U+FFFD (a lead byte
// with a byte from the trail range counts as one such character, any other bad byte alone), so
// nothing disappears from what is shown.
std::string GbkToUtf8(std::string_view gbk);

// The GBK form of UTF-8 text; nullopt when the text holds a character GBK lacks or is no valid UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// One well-formed UTF-8 character: its length in bytes and its code point.
struct Utf8Char {
    std::size_t length;
    char32_t code;
};
// The UTF-8 character at pos; nullopt for a byte sequence UTF-8 does not allow (stray continuation, cut off,
// overlong, surrogate, beyond U+10FFFF).
std::optional<Utf8Char> Utf8CharAt(std::string_view text, std::size_t pos);
// The registry's conversions, as Windows makes them: what has no equivalent (a character GBK lacks, a byte
// sequence that is no GBK character) becomes '?'.
std::string Utf16ToGbk(std::u16string_view text);
std::u16string GbkToUtf16(std::string_view gbk);

}  // namespace keycard
