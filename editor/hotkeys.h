#pragma once
// Hot keys as the key file stores them (one character per key, a list per level) and the
// automatic tips that mark a key's letter in gold inside a default tip text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "keyfile/text_encoding.h"

namespace keycard {

// Stored character of a virtual-key code: its low byte, with a-z (the keypad and F-key codes)
// folded to A-Z. 0 means no key.
char KeyToChar(int vk);

// Key code a hot-key field takes for one list piece: the byte value of its first character, 0 if empty.
int KeyOfPiece(std::string_view piece);

// The hot-key list of three fields: no first key gives an empty list; a missing second or
// third key is skipped, so keys A, none, C give "A,C".
std::string JoinHotkeys(int k1, int k2, int k3);

// Moves the gold highlight of one tip piece to the letter of vk, or appends a gold note
// " -- (X)" when the visible text has no such letter. A piece without a single-letter
// highlight stays as it is. The result is at most 7 bytes longer than the input.
void MakeAutoTip(std::string& text, int vk, TextEncoding encoding = TextEncoding::Gbk);

// Gives the first visible letter of vk in a text without highlight the gold code, or appends the gold note.
void MarkKey(std::string& text, int vk, TextEncoding encoding);

// Position of the bar opening the first single-letter code met outside any other code.
std::optional<std::size_t> FindHighlight(std::string_view text, TextEncoding encoding);

// Length of a single-letter code: "|c", eight digits, the letter and "|r".
inline constexpr std::size_t kLetterCodeLength = 13;

}  // namespace keycard
