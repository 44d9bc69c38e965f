#include "app/terminal_text.h"

#include <cstdio>
#include <utility>

#include "keyfile/gbk_codec.h"

namespace keycard {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // what the decoder gives for a bad sequence

void AppendHexByte(std::string& out, unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    out += text;
}

void AppendAscii(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                AppendHexByte(out, byte);
            } else {
                out += static_cast<char>(byte);
            }
    }
}

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// The length of the well-formed UTF-8 character at pos and its code point; nullopt for a byte
// sequence UTF-8 does not allow (stray continuation, cut off, overlong, surrogate, beyond U+10FFFF).
std::optional<std::pair<std::size_t, char32_t>> Utf8CharAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) return std::pair<std::size_t, char32_t>{1, lead};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return std::pair<std::size_t, char32_t>{length, code};
}

}  // namespace

std::string EscapeForTerminal(std::string_view gbk, bool raw) {
    std::string out;
    out.reserve(gbk.size() * 2);
    for (std::size_t i = 0; i < gbk.size();) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        if (byte < 0x80) {
            AppendAscii(out, byte);
            ++i;
            continue;
        }
        // A lead byte pairs only with a trail byte: a control byte after it stays a control byte, and
        // a second byte of 0x5C is no backslash.
        const bool pair = IsLeadByte(byte) && i + 1 < gbk.size() && IsTrailByte(static_cast<unsigned char>(gbk[i + 1]));
        const std::string_view character = gbk.substr(i, pair ? 2 : 1);
        if (raw) {
            out += character;
            i += character.size();
            continue;
        }
        const std::string text = GbkToUtf8(character);
        if (text == kReplacementCharacter) {
            // Only the first byte is bad for sure; the next one is looked at on its own.
            AppendHexByte(out, byte);
            ++i;
        } else {
            out += text;
            i += character.size();
        }
    }
    return out;
}

std::optional<std::string> ArgumentToGbk(std::string_view utf8, std::string& problem) {
    if (std::optional<std::string> gbk = Utf8ToGbk(utf8)) return gbk;
    // Name the first character at fault.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto character = Utf8CharAt(utf8, pos);
        if (!character) {
            problem = "is not valid UTF-8";
            return std::nullopt;
        }
        const std::string_view bytes = utf8.substr(pos, character->first);
        if (!Utf8ToGbk(bytes)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character->second));
            // C1 control characters are named by number only: a terminal may act on them.
            const std::string shown = character->second < 0xA0 ? "" : "'" + std::string(bytes) + "' ";
            problem = "holds " + shown + "(" + code + "), which GBK cannot store";
            return std::nullopt;
        }
        pos += character->first;
    }
    problem = "cannot be converted to GBK";
    return std::nullopt;
}

}  // namespace keycard
