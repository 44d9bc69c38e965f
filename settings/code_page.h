#pragma once
// Conversions between the game's 8-bit text (GBK, Windows code page 936) and the UTF-16 that the registry
// stores. Characters that have no equivalent become '?', as the Windows conversions do.

#include <string>
#include <string_view>

namespace keycard {

std::string Utf16ToAnsi(std::u16string_view text);
std::u16string AnsiToUtf16(std::string_view text);

}  // namespace keycard
