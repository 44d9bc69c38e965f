/*
 * Reads and writes the escaped strings of a hive file, and compares registry names.
 * ParseHiveString and EscapeHiveString work in UTF-16 units, one per escape or plain byte. Both
 * take their delimiters as arguments, so the same code serves quoted names and bracketed key
 * paths. Name comparison folds only the ASCII letters a to z, for both equality and ordering.
 */
#include "settings/hive_text.h"

#include <algorithm>
#include <cstdio>

namespace keycard {

namespace {

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

int HexDigitValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char16_t FoldAscii(char16_t c) { return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c - 'a' + 'A') : c; }

char16_t SimpleEscape(char c) {
    switch (c) {
        case 'a': return 0x07;
        case 'b': return 0x08;
        case 'e': return 0x1B;
        case 'f': return 0x0C;
        case 'n': return 0x0A;
        case 'r': return 0x0D;
        case 't': return 0x09;
        case 'v': return 0x0B;
        // Any other character stands for itself, which is how escaped backslashes, quotes and
        // brackets read back.
        default: return static_cast<unsigned char>(c);
    }
}

// Letters of the C escapes for control characters 0-31; '.' where the octal form is used.
constexpr char kControlEscapes[] = ".......abtnvfr.............e....";

}  // namespace

std::optional<HiveString> ParseHiveString(std::string_view text, char closing) {
    HiveString result;
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] != closing) {
        if (text[pos] != '\\') {
            // Unescaped bytes above 127 are not written by Wine; they read as Latin-1.
            result.text += static_cast<char16_t>(static_cast<unsigned char>(text[pos++]));
            continue;
        }
        // A backslash with nothing after it leaves the string without its closing delimiter.
        if (++pos == text.size()) return std::nullopt;
        const char c = text[pos];
        if (IsOctalDigit(c)) {
            char16_t value = 0;
            // At most three octal digits are read, so \1234 is the unit 0123 (83) followed by '4'.
            for (int digits = 0; digits < 3 && pos < text.size() && IsOctalDigit(text[pos]); ++digits) {
                value = static_cast<char16_t>(value * 8 + (text[pos++] - '0'));
            }
            result.text += value;
        } else if (c == 'x') {
            ++pos;
            char16_t value = 0;
            // Up to four hex digits follow \x; reading stops early at the first character that
            // isn't a hex digit.
            for (int digits = 0; digits < 4 && pos < text.size() && HexDigitValue(text[pos]) >= 0; ++digits) {
                value = static_cast<char16_t>(value * 16 + HexDigitValue(text[pos++]));
            }
            result.text += value;
        } else {
            result.text += SimpleEscape(c);
            ++pos;
        }
    }
    if (pos == text.size()) return std::nullopt;
    // end counts from the start of text, so callers that passed the text after the opening
    // delimiter must add that back.
    result.end = pos + 1;
    return result;
}

std::string EscapeHiveString(std::u16string_view text, char opening, char closing) {
    std::string out;
    char buffer[16];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool nextExists = i + 1 < text.size();
        if (c > 127) {
            // Four digits only where a following hex digit would otherwise be read as part of the code.
            const bool padded = nextExists && HexDigitValue(text[i + 1]) >= 0;
            std::snprintf(buffer, sizeof buffer, padded ? "\\x%04x" : "\\x%x", static_cast<unsigned>(c));
            out += buffer;
        } else if (c < 32) {
            if (kControlEscapes[c] != '.') {
                out += '\\';
                out += kControlEscapes[c];
            } else {
                // Octal escapes are likewise padded to three digits before an octal digit: unit 1
                // before '5' becomes \0015, and otherwise \1.
                const bool padded = nextExists && text[i + 1] >= '0' && text[i + 1] <= '7';
                std::snprintf(buffer, sizeof buffer, padded ? "\\%03o" : "\\%o", static_cast<unsigned>(c));
                out += buffer;
            }
        } else {
            // The opening delimiter is escaped as well as the closing one and the backslash.
            if (c == '\\' || c == opening || c == closing) out += '\\';
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool SameRegistryName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

bool RegistryNameLess(std::u16string_view a, std::u16string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return FoldAscii(x) < FoldAscii(y); });
}

}  // namespace keycard
