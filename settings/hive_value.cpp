/*
 * Turns the data text after a value's '=' into a registry type and bytes, and writes dword data
 * back. DecodeValueData reads the prefix (dword:, hex:, hex(N):, str:, str(N): or none) and hands
 * the rest to one parser. Each parser returns nullopt for anything it can't read whole.
 * AnsiValueBytes then turns decoded string data into GBK bytes and leaves other types as stored.
 */
#include "settings/hive_value.h"

#include <cstdio>

#include "keyfile/gbk_codec.h"
#include "settings/hive_text.h"

namespace keycard {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// prefix is removed only when it is there; otherwise text is left as it was.
bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads "(N):" with N in hex, as in hex(7): and str(2):.
std::optional<std::uint32_t> ParseTypeSuffix(std::string_view& text) {
    if (!ConsumePrefix(text, "(")) return std::nullopt;
    std::uint32_t type = 0;
    std::size_t digits = 0;
    // At most eight hex digits, enough for any 32-bit type: "(7):" gives 7.
    while (digits < text.size() && digits < 8 && HexDigitValue(text[digits]) >= 0) {
        type = type * 16 + static_cast<std::uint32_t>(HexDigitValue(text[digits]));
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    if (!ConsumePrefix(text, "):")) return std::nullopt;
    return type;
}

std::optional<std::string> ParseQuotedUtf16(std::string_view text) {
    if (!ConsumePrefix(text, "\"")) return std::nullopt;
    const std::optional<HiveString> parsed = ParseHiveString(text, '"');
    // Only blanks may follow the closing quote.
    if (!parsed || !TrimBlanks(text.substr(parsed->end)).empty()) return std::nullopt;
    std::string bytes;
    for (char16_t unit : parsed->text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    // The bytes are UTF-16LE with a terminating zero unit: "ab" becomes 61 00 62 00 00 00.
    bytes.append(2, '\0');
    return bytes;
}

std::optional<std::string> ParseHexBytes(std::string_view text) {
    std::string bytes;
    text = TrimBlanks(text);
    // Empty data, as in a bare hex:, is a value of no bytes.
    if (text.empty()) return bytes;
    while (true) {
        const std::size_t comma = text.find(',');
        // Blanks around each token are allowed, which covers the indent of continuation lines that
        // Index joins into the data.
        const std::string_view token = TrimBlanks(text.substr(0, comma));
        // Each token is one or two hex digits; an empty one, as between two adjacent commas, fails
        // the whole list.
        if (token.empty() || token.size() > 2) return std::nullopt;
        int value = 0;
        for (char c : token) {
            if (HexDigitValue(c) < 0) return std::nullopt;
            value = value * 16 + HexDigitValue(c);
        }
        bytes += static_cast<char>(value);
        if (comma == std::string_view::npos) return bytes;
        text.remove_prefix(comma + 1);
        // Wine ends a list with a comma before a line break; a trailing comma is allowed.
        if (TrimBlanks(text).empty()) return bytes;
    }
}

std::optional<RegistryData> ParseDword(std::string_view text) {
    text = TrimBlanks(text);
    // One to eight hex digits, stored as four little-endian bytes: dword:00000102 gives 02 01 00
    // 00.
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        if (HexDigitValue(c) < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(c));
    }
    RegistryData data{kRegDword, {}};
    for (int i = 0; i < 4; ++i) data.bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return data;
}

bool IsStringType(std::uint32_t type) {
    return type == kRegString || type == kRegExpandString || type == kRegMultiString;
}

}  // namespace

std::optional<RegistryData> DecodeValueData(std::string_view data) {
    data = TrimBlanks(data);
    std::uint32_t type = kRegString;
    // dword: is tested before hex. Data with no prefix at all is read as a quoted string of type
    // kRegString.
    if (ConsumePrefix(data, "dword:")) return ParseDword(data);
    if (ConsumePrefix(data, "hex")) {
        type = kRegBinary;
        // A bare hex: gives kRegBinary; hex(N): takes N as the type.
        if (!ConsumePrefix(data, ":")) {
            const std::optional<std::uint32_t> suffix = ParseTypeSuffix(data);
            if (!suffix) return std::nullopt;
            type = *suffix;
        }
        std::optional<std::string> bytes = ParseHexBytes(data);
        if (!bytes) return std::nullopt;
        return RegistryData{type, std::move(*bytes)};
    }
    if (ConsumePrefix(data, "str")) {
        // str: keeps kRegString, while str(N): sets type N; in both cases the data is still a
        // quoted string.
        if (!ConsumePrefix(data, ":")) {
            const std::optional<std::uint32_t> suffix = ParseTypeSuffix(data);
            if (!suffix) return std::nullopt;
            type = *suffix;
        }
    }
    std::optional<std::string> bytes = ParseQuotedUtf16(data);
    if (!bytes) return std::nullopt;
    return RegistryData{type, std::move(*bytes)};
}

std::string AnsiValueBytes(const RegistryData& data) {
    if (!IsStringType(data.type)) return data.bytes;
    std::u16string text;
    // Bytes are read back as little-endian units, and an odd last byte is dropped; the terminating
    // zero unit, when stored, is part of the text converted.
    for (std::size_t i = 0; i + 1 < data.bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(data.bytes[i]) |
                                      (static_cast<unsigned char>(data.bytes[i + 1]) << 8));
    }
    return Utf16ToGbk(text);
}

std::string EncodeDword(std::uint32_t value) {
    char buffer[16];
    // The data is always eight lowercase hex digits: 1 gives dword:00000001.
    std::snprintf(buffer, sizeof buffer, "dword:%08x", static_cast<unsigned>(value));
    return buffer;
}

}  // namespace keycard
