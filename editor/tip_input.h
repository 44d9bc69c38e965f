#pragma once
// What a tip field takes of the text a user types or pastes: whole characters the key file can
// store, no more than the field's character limit and its value's room leave space for.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "editor/tip_codes.h"

namespace keycard {

// Characters a user can type or paste into one tip field; text set by the program is shown whole.
inline constexpr std::size_t kTipMaxCharacters = 64;

// The form in encoding of the characters of UTF-8 text that a tip field takes, judged a whole
// character at a time: no control characters or line breaks, no "," (it separates the levels), "="
// or "\" (they upset the key file), "|" (it starts a code), no private-use character and nothing the
// encoding cannot store, such as emoji in GBK. Bytes that are no valid UTF-8 are dropped. Stops after
// kTipMaxCharacters characters, more than any field takes.
std::string AdmitTipText(std::string_view utf8, TextEncoding encoding = TextEncoding::Gbk);

// Characters of text as the field shows them: one for each character, whatever its bytes.
std::size_t CountTipCharacters(std::string_view text, TextEncoding encoding = TextEncoding::Gbk);

// Whether the bytes are a GBK lead byte alone: a character cut short, which takes whatever byte follows it.
bool IsLoneLeadByte(std::string_view bytes);

// The content with the bytes [begin, end) replaced by inserted text in colour. A lead byte left alone at the
// end of GBK content that text now follows becomes '?', so that it cannot take that text's first byte.
TipContent InsertIntoTip(const TipContent& content, std::size_t begin, std::size_t end, std::string_view inserted,
                         Rgb colour, TextEncoding encoding = TextEncoding::Gbk);

// How many leading bytes (whole characters) of the admitted text `inserted` the field takes in place
// of the bytes [begin, end): the content then holds at most kTipMaxCharacters characters and
// `fits` accepts it (the coded value stays within its room).
std::size_t FittingInsertion(const TipContent& content, std::size_t begin, std::size_t end, std::string_view inserted,
                             Rgb colour, const std::function<bool(const TipContent&)>& fits,
                             TextEncoding encoding = TextEncoding::Gbk);

}  // namespace keycard
