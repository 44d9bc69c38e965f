#include "keyfile/text_encoding.h"

#include "keyfile/gbk_codec.h"
#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

TextEncoding DetectEncoding(std::string_view fileBytes) {
    if (fileBytes.starts_with(kBom)) return TextEncoding::Utf8;
    bool multiByte = false;
    for (std::size_t pos = 0; pos < fileBytes.size();) {
        const std::optional<Utf8Char> character = Utf8CharAt(fileBytes, pos);
        if (!character) return TextEncoding::Gbk;
        multiByte = multiByte || character->length > 1;
        pos += character->length;
    }
    if (!multiByte) return TextEncoding::Gbk;
    // Short GBK text can be valid UTF-8 too (停止 is): bytes that read as either stay GBK, as they always did, so
    // that no file that reads right today reads wrong now. Real UTF-8 files are no valid GBK.
    return ConvertText(fileBytes, TextEncoding::Gbk, TextEncoding::Utf8) ? TextEncoding::Gbk : TextEncoding::Utf8;
}

const char* EncodingName(TextEncoding encoding) { return encoding == TextEncoding::Utf8 ? "UTF-8" : "GBK"; }

std::size_t CharLength(std::string_view text, std::size_t pos, TextEncoding encoding) {
    if (encoding == TextEncoding::Gbk) return GbkCharLength(text, pos);
    if (pos >= text.size()) return 1;
    const std::optional<Utf8Char> character = Utf8CharAt(text, pos);
    return character ? character->length : 1;
}

std::string ToUtf8(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Gbk) return GbkToUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<Utf8Char> character = Utf8CharAt(text, pos);
        if (character) {
            out.append(text, pos, character->length);
            pos += character->length;
        } else {
            out += kReplacementCharacter;
            ++pos;
        }
    }
    return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Gbk) return Utf8ToGbk(utf8);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<Utf8Char> character = Utf8CharAt(utf8, pos);
        if (!character) return std::nullopt;
        pos += character->length;
    }
    return std::string(utf8);
}

std::optional<std::string> ConvertText(std::string_view text, TextEncoding from, TextEncoding to) {
    if (from == to) return std::string(text);
    std::optional<std::string> converted = FromUtf8(ToUtf8(text, from), to);
    // A byte that was no character of from would arrive as U+FFFD: such a value is not carried over either.
    if (!converted || FromUtf8(ToUtf8(*converted, to), from) != text) return std::nullopt;
    return converted;
}

}  // namespace keycard
