#pragma once
// Conversion between the key file's GBK text (Windows code page 936) and the UTF-8 that the user
// interface shows and takes. Values stay GBK everywhere else; only what is shown or typed crosses here.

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

}  // namespace keycard
