#pragma once
// Automatic tips: a tip follows its button's new key, starting from the text it holds now, so that a player's
// own tip (in any language) keeps its words. The column and the grid both make their tips here.

#include <optional>
#include <string>
#include <string_view>

#include "catalog/command_record.h"
#include "keyfile/text_encoding.h"

namespace keycard {

// One tip text made for key vk:
// - an automatic note " -- (K)" at its end is taken off first and the key marked anew, never noted twice;
// - a single-letter code standing alone, outside any Latin word ("|cffffcc00S|r停止", "(S)"), gets the new letter
//   in its place;
// - a code inside a word moves to the key's letter in the same text, or gives way to the note (MakeAutoTip);
// - a text without such a code stays as it is.
std::string AutoTip(std::string_view tip, int vk, TextEncoding encoding);

// The record's value `field` (a tip) with every level made for vk, however many it lists, a value that is one text
// as one level; nullopt when the result would not fit the field.
std::optional<std::string> AutoTipValue(const CommandRecord& record, Field field, int vk, TextEncoding encoding);

}  // namespace keycard
