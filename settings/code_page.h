#pragma once
// Conversions between the game's 8-bit text (GBK, Windows code page 936), the UTF-16 that the registry
// stores, and the UTF-8 that Unix file names use. Characters that have no equivalent become '?', as the
// Windows conversions do.

#include <string>
#include <string_view>

namespace keycard {

std::string Utf16ToAnsi(std::u16string_view text);
std::u16string AnsiToUtf16(std::string_view text);
std::string AnsiToUtf8(std::string_view text);

}  // namespace keycard
