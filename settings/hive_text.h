#pragma once
// The escaped text of key paths and value names and strings in a Wine registry hive file:
// "\\" and the delimiters are escaped with a backslash, control characters as C escapes or octal,
// characters above 127 as \x and their UTF-16 code.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

struct HiveString {
    std::u16string text;
    std::size_t end = 0;  // position just after the closing delimiter
};

// Decodes text up to the first unescaped closing delimiter; nullopt when there is none.
std::optional<HiveString> ParseHiveString(std::string_view text, char closing);

// Escapes text for writing between the delimiters opening and closing.
std::string EscapeHiveString(std::u16string_view text, char opening, char closing);

// Equal when the texts differ at most in the case of ASCII letters, as Windows compares key and value names.
bool SameRegistryName(std::u16string_view a, std::u16string_view b);

// Orders names as the hive file sorts values: ASCII letters without case.
bool RegistryNameLess(std::u16string_view a, std::u16string_view b);

}  // namespace keycard
