/*
 * Converts between GBK and UTF-8 or UTF-16LE through iconv descriptors that are opened once per
 * direction and kept as function statics. Each conversion first copies all-ASCII input straight
 * across. Otherwise Converter::Append converts as far as iconv allows, and the caller handles the
 * rejected sequence itself, with U+FFFD for display, '?' for registry text, or nullopt for UTF-8
 * typed in. When iconv_open failed, the fallback paths still pass ASCII through byte by byte.
 */
#include "keyfile/gbk_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
// At most 3 UTF-8 bytes come of one GBK byte, and at most 2 GBK bytes of one UTF-8 byte.
constexpr std::size_t kGrowthPerByte = 3;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One iconv direction, opened once: the tip fields convert on every show.
class Converter {
public:
    // A failed iconv_open leaves (iconv_t)-1 here; nothing throws, and callers ask usable()
    // instead.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (usable()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Appends the conversion of input from pos on to out, up to the first sequence that cannot be
    // converted; returns where it stopped (input.size() when everything went through).
    std::size_t Append(std::string_view input, std::size_t pos, std::string& out) {
        // Resets the shift state, so that a conversion stopped partway earlier does not carry into
        // this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // iconv's signature wants char**, but it only reads the input.
        char* in = const_cast<char*>(input.data() + pos);
        std::size_t inLeft = input.size() - pos;
        while (inLeft > 0) {
            const std::size_t used = out.size();
            // Room for the worst case of the input left, plus 4 bytes: for example, 10 bytes left
            // gives 34 bytes of room.
            out.resize(used + inLeft * kGrowthPerByte + 4);
            char* outPos = out.data() + used;
            std::size_t outLeft = out.size() - used;
            const std::size_t result = iconv(cd_, &in, &inLeft, &outPos, &outLeft);
            // Trims out back to the bytes iconv actually wrote.
            out.resize(out.size() - outLeft);
            // Goes round again only when iconv stopped for lack of room; a rejected or cut-off
            // sequence ends the loop at its offset.
            if (result != static_cast<std::size_t>(-1) || errno != E2BIG) break;
        }
        return input.size() - inLeft;
    }

private:
    iconv_t cd_;
};

Converter& GbkDecoder() {
    // Function statics: opened on first use and closed at exit by the destructor.
    static Converter converter("UTF-8", "GBK");
    return converter;
}

Converter& GbkEncoder() {
    static Converter converter("GBK", "UTF-8");
    return converter;
}

Converter& Utf16Encoder() {
    static Converter converter("GBK", "UTF-16LE");
    return converter;
}

Converter& Utf16Decoder() {
    static Converter converter("UTF-16LE", "GBK");
    return converter;
}

// Low byte first, to match the "UTF-16LE" that iconv is told; each code unit, a surrogate
// included, is written on its own.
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
    // An odd trailing byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
}

// Bytes taken by a sequence the decoder rejected at pos.
std::size_t RejectedLength(std::string_view gbk, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(gbk[pos]);
    // Two bytes only when a trail byte really follows: for 0x81 0x30 it gives 1, so the '0' is
    // converted on the next pass.
    const bool pair = IsGbkLeadByte(lead) && pos + 1 < gbk.size() && IsGbkTrailByte(static_cast<unsigned char>(gbk[pos + 1]));
    return pair ? 2 : 1;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) return std::string(gbk);
    Converter& decoder = GbkDecoder();
    std::string out;
    out.reserve(gbk.size() * 2);
    for (std::size_t pos = 0; pos < gbk.size();) {
        if (decoder.usable()) pos = decoder.Append(gbk, pos, out);
        if (pos == gbk.size()) break;
        if (static_cast<unsigned char>(gbk[pos]) < 0x80) {
            // Only reached without a decoder: ASCII is ASCII in GBK.
            out += gbk[pos++];
            continue;
        }
        out += kReplacementCharacter;
        pos += RejectedLength(gbk, pos);
    }
    return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    Converter& encoder = GbkEncoder();
    if (!encoder.usable()) return std::nullopt;
    std::string out;
    out.reserve(utf8.size());
    // Stopping short, whether on an unmapped character or a cut-off sequence, makes the whole text
    // fail.
    if (encoder.Append(utf8, 0, out) != utf8.size()) return std::nullopt;
    return out;
}

std::optional<Utf8Char> Utf8CharAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) return Utf8Char{1, lead};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of text.
    if (pos + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms fail here: C0 80 decodes to 0, which is below least 0x80.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return Utf8Char{length, code};
}

std::string Utf16ToGbk(std::u16string_view text) {
    // Units below 0x80 are ASCII in GBK, so the narrowing copy is exact.
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
        return std::string(text.begin(), text.end());
    }
    Converter& encoder = Utf16Encoder();
    const std::string bytes = ToUtf16LeBytes(text);
    std::string out;
    // After the fallback below writes one byte for the rejected unit, the step of 2 skips that
    // unit.
    for (std::size_t pos = 0; pos < bytes.size(); pos += 2) {
        if (encoder.usable()) pos = encoder.Append(bytes, pos, out);
        if (pos >= bytes.size()) break;
        const auto unit = static_cast<unsigned char>(bytes[pos]) | (static_cast<unsigned char>(bytes[pos + 1]) << 8);
        out += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk) {
    if (IsAscii(gbk)) return std::u16string(gbk.begin(), gbk.end());
    Converter& decoder = Utf16Decoder();
    std::string bytes;
    for (std::size_t pos = 0; pos < gbk.size();) {
        if (decoder.usable()) pos = decoder.Append(gbk, pos, bytes);
        if (pos == gbk.size()) break;
        const auto byte = static_cast<unsigned char>(gbk[pos]);
        // The fallback is one UTF-16LE unit, the byte or '?' followed by a zero high byte.
        bytes += byte < 0x80 ? static_cast<char>(byte) : '?';
        bytes += '\0';
        pos += byte < 0x80 ? 1 : RejectedLength(gbk, pos);
    }
    return FromUtf16LeBytes(bytes);
}

}  // namespace keycard
