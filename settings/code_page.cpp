/*
 * Converts text between UTF-16 and the GBK charset through iconv, skipping iconv for pure ASCII
 * text. Convert works on bytes, so UTF-16 text is first laid out as little-endian byte pairs, and
 * converted output is read back the same way. Input that can't be converted is replaced one unit
 * at a time instead of failing the whole call.
 */
#include "settings/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace keycard {

namespace {

constexpr char kAnsiCharset[] = "GBK";

// Only text with no byte of 0x80 or above maps one to one onto UTF-16 units.
bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts input between two iconv charsets; an input sequence that cannot be converted is replaced by
// replacement and skipped by unitSize bytes.
std::string Convert(const char* to, const char* from, std::string_view input, std::size_t unitSize,
                    std::string_view replacement) {
    std::string out;
    iconv_t converter = iconv_open(to, from);
    // When iconv can't open the conversion, each unit of input becomes one replacement: 6 bytes
    // with unitSize 2 give three.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (std::size_t i = 0; i < input.size(); i += unitSize) out += replacement;
        return out;
    }
    std::string inputCopy(input);
    char* in = inputCopy.data();
    std::size_t inLeft = inputCopy.size();
    // Room for four output bytes per input byte, plus slack.
    std::string chunk(4 * input.size() + 16, '\0');
    while (inLeft > 0) {
        char* outPos = chunk.data();
        std::size_t outLeft = chunk.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &outPos, &outLeft);
        out.append(chunk.data(), outPos);
        if (result != static_cast<std::size_t>(-1)) break;
        // E2BIG only means the buffer filled; what it held is already appended, so the loop
        // converts the rest into the emptied buffer.
        if (errno == E2BIG) continue;
        // EILSEQ or a truncated sequence at the end: replace one unit and go on.
        const std::size_t skip = std::min(unitSize, inLeft);
        in += skip;
        inLeft -= skip;
        out += replacement;
    }
    iconv_close(converter);
    return out;
}

std::string ToUtf16LeBytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string FromUtf16LeBytes(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
}

}  // namespace

std::string Utf16ToAnsi(std::u16string_view text) {
    // Every unit below 0x80 narrows to the same single byte, so no conversion is needed.
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
        return std::string(text.begin(), text.end());
    }
    return Convert(kAnsiCharset, "UTF-16LE", ToUtf16LeBytes(text), 2, "?");
}

std::u16string AnsiToUtf16(std::string_view text) {
    if (IsAscii(text)) return std::u16string(text.begin(), text.end());
    // The replacement is the two bytes of '?' in UTF-16LE, so each GBK byte that can't be decoded
    // yields one '?' unit.
    return FromUtf16LeBytes(Convert("UTF-16LE", kAnsiCharset, text, 1, std::string_view("?\0", 2)));
}

}  // namespace keycard
