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

std::optional<std::string> ArgumentToGbk(std::string_view utf8, std::string& problem) {
    if (std::optional<std::string> gbk = Utf8ToGbk(utf8)) return gbk;
    // Name the first character at fault.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto character = Utf8CharAt(utf8, pos);
        if (!character) {
            problem = "is not valid UTF-8";
            return std::nullopt;
        }
        const std::string_view bytes = utf8.substr(pos, character->length);
        if (!Utf8ToGbk(bytes)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character->code));
            // C1 control characters are named by number only: a terminal may act on them.
            const std::string shown = character->code < 0xA0 ? "" : "'" + std::string(bytes) + "' ";
            problem = "holds " + shown + "(" + code + "), which GBK cannot store";
            return std::nullopt;
        }
        pos += character->length;
    }
    problem = "cannot be converted to GBK";
    return std::nullopt;
}

}  // namespace keycard
