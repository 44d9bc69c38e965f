/*
 * Byte-level GBK helpers that walk text one character at a time with GbkCharLength. This way ASCII
 * case rules touch only single-byte characters, and cuts never split a two-byte one.
 */
#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t GbkCharLength(std::string_view text, std::size_t pos) {
    // A lead byte in the last position counts as one byte, so no loop reads past the end.
    if (pos < text.size() && IsGbkLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) return 2;
    return 1;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t n = GbkCharLength(a, i);
        if (n == 2) {
            // The sizes are equal, so b[i + 1] exists. A two-byte character must match exactly:
            // 0x81 0x61 does not equal 0x81 0x41.
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
        } else if (AsciiUpper(a[i]) != AsciiUpper(b[i])) {
            return false;
        }
        i += n;
    }
    return true;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t n = GbkCharLength(out, i);
        if (n == 1) out[i] = AsciiUpper(out[i]);
        i += n;
    }
    return out;
}

std::string CutToCapacity(std::string_view text, std::size_t capacity, TextEncoding encoding) {
    // capacity counts a terminating byte, so capacity 1 or 0 gives an empty result.
    const std::size_t limit = capacity == 0 ? 0 : capacity - 1;
    if (text.size() <= limit) return std::string(text);
    std::size_t end = 0;
    while (end < limit) {
        const std::size_t n = CharLength(text, end, encoding);
        // Stops before a character that would cross the limit. For example, capacity 4 gives limit
        // 3, and "ab" followed by a two-byte character yields "ab".
        if (end + n > limit) break;
        end += n;
    }
    return std::string(text.substr(0, end));
}

}  // namespace keycard
