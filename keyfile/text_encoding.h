#pragma once
// The two encodings key files come in: GBK (code page 936), as the game's Chinese edition stores them, and UTF-8,
// as newer versions of the game do. Values stay in their file's encoding; only what is shown, typed, printed or
// taken from another file crosses here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

enum class TextEncoding : std::uint8_t { Gbk, Utf8 };

// UTF-8 for bytes that start with a UTF-8 byte-order mark, or that are valid UTF-8, hold at least one multi-byte
// character and are no valid GBK; GBK for any other (an all-ASCII file reads the same either way).
TextEncoding DetectEncoding(std::string_view fileBytes);

// "GBK" or "UTF-8", as the window's title names it.
const char* EncodingName(TextEncoding encoding);

// Length in bytes of the character at pos (1 for a byte that starts no character of the encoding).
std::size_t CharLength(std::string_view text, std::size_t pos, TextEncoding encoding);

// The UTF-8 form of text in encoding; a byte sequence that is no character becomes U+FFFD.
std::string ToUtf8(std::string_view text, TextEncoding encoding);
// The form in encoding of UTF-8 text; nullopt when the encoding cannot hold one of its characters or the text is
// no valid UTF-8.
std::optional<std::string> FromUtf8(std::string_view utf8, TextEncoding encoding);
// text in encoding from, converted to encoding to; nullopt when to cannot hold it.
std::optional<std::string> ConvertText(std::string_view text, TextEncoding from, TextEncoding to);

}  // namespace keycard
