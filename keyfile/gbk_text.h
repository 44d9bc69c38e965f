#pragma once
// Byte-level text rules for GBK values: a byte from 0x81 to 0xFE starts a two-byte character,
// whose second byte may look like an ASCII letter and must never be treated as one.

#include <cstddef>
#include <string>
#include <string_view>

#include "keyfile/text_encoding.h"

namespace keycard {

// A byte that starts a two-byte character.
inline bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
// A byte that can end one.
inline bool IsGbkTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFE); }
// Length in bytes of the character starting at pos (2 for a lead byte followed by another byte, else 1).
std::size_t GbkCharLength(std::string_view text, std::size_t pos);

// Equal when the texts differ at most in the case of single-byte ASCII letters.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// Upper-cases the single-byte letters a-z; trail bytes of two-byte characters stay as they are.
std::string UpperCaseAscii(std::string_view text);

// The longest prefix of at most capacity - 1 bytes that does not end inside a character of the encoding.
std::string CutToCapacity(std::string_view text, std::size_t capacity, TextEncoding encoding = TextEncoding::Gbk);

}  // namespace keycard
