#include "app/terminal_text.h"

#include <cstdio>

#include "keyfile/gbk_codec.h"
#include "keyfile/gbk_text.h"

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

}  // namespace

namespace {

std::string EscapeGbk(std::string_view gbk, bool raw) {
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
        const bool pair =
            IsGbkLeadByte(byte) && i + 1 < gbk.size() && IsGbkTrailByte(static_cast<unsigned char>(gbk[i + 1]));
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

std::string EscapeUtf8(std::string_view utf8, bool raw) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            AppendAscii(out, byte);
            ++i;
            continue;
        }
        const std::optional<Utf8Char> character = Utf8CharAt(utf8, i);
        const std::size_t length = character ? character->length : 1;
        // A C1 control stays escaped even in raw: a terminal may act on it.
        const bool shown = character ? character->code >= 0xA0 : raw;
        for (std::size_t k = 0; k < length; ++k) {
            if (shown) {
                out += utf8[i + k];
            } else {
                AppendHexByte(out, static_cast<unsigned char>(utf8[i + k]));
            }
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string EscapeForTerminal(std::string_view text, TextEncoding encoding, bool raw) {
    return encoding == TextEncoding::Utf8 ? EscapeUtf8(text, raw) : EscapeGbk(text, raw);
}

std::optional<std::string> ArgumentIn(std::string_view utf8, TextEncoding encoding, std::string& character) {
    character.clear();
    if (std::optional<std::string> converted = FromUtf8(utf8, encoding)) return converted;
    // Name the first character at fault.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto found = Utf8CharAt(utf8, pos);
        if (!found) return std::nullopt;
        const std::string_view bytes = utf8.substr(pos, found->length);
        if (!FromUtf8(bytes, encoding)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(found->code));
            const std::string shown = found->code < 0xA0 ? "" : "'" + std::string(bytes) + "' ";
            character = shown + "(" + code + ")";
            return std::nullopt;
        }
        pos += found->length;
    }
    return std::nullopt;
}

}  // namespace keycard
