#include "editor/tip_codes.h"

#include <algorithm>

#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::size_t kOpeningLength = 10;  // "|c" and AARRGGBB
constexpr std::string_view kClosing = "|r";

enum class TokenKind { Opening, Closing, Character };

struct Token {
    TokenKind kind;
    std::size_t length;
};

bool IsOpening(std::string_view coded, std::size_t pos) {
    if (pos + kOpeningLength > coded.size()) return false;
    if (coded[pos] != '|' || (coded[pos + 1] != 'c' && coded[pos + 1] != 'C')) return false;
    for (std::size_t i = pos + 2; i < pos + kOpeningLength; ++i) {
        const char c = coded[i];
        if (c == '|' || static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

bool IsClosing(std::string_view coded, std::size_t pos) {
    return pos + 1 < coded.size() && coded[pos] == '|' && (coded[pos + 1] == 'r' || coded[pos + 1] == 'R');
}

Token NextToken(std::string_view coded, std::size_t pos, bool runOpen, TextEncoding encoding) {
    if (IsOpening(coded, pos)) return {TokenKind::Opening, kOpeningLength};
    if (runOpen && IsClosing(coded, pos)) return {TokenKind::Closing, kClosing.size()};
    return {TokenKind::Character, CharLength(coded, pos, encoding)};
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// RR GG BB stand at offsets 4 to 9 of an opening; the alpha is ignored.
Rgb ColourOfOpening(std::string_view coded, std::size_t pos) {
    auto byteAt = [&](std::size_t offset) {
        return static_cast<std::uint8_t>(HexValue(coded[pos + offset]) * 16 + HexValue(coded[pos + offset + 1]));
    };
    return {byteAt(4), byteAt(6), byteAt(8)};
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    out += kDigits[value >> 4];
    out += kDigits[value & 0x0F];
}

std::string OpeningOf(Rgb colour) {
    std::string code = "|cff";
    AppendHexByte(code, colour.r);
    AppendHexByte(code, colour.g);
    AppendHexByte(code, colour.b);
    return code;
}

}  // namespace

TipContent RenderTip(std::string_view coded, TextEncoding encoding) {
    TipContent content;
    bool runOpen = false;
    std::size_t runStart = 0;
    Rgb runColour;
    auto colourRun = [&] {
        std::fill(content.colors.begin() + static_cast<std::ptrdiff_t>(runStart), content.colors.end(), runColour);
    };
    for (std::size_t pos = 0; pos < coded.size();) {
        const Token token = NextToken(coded, pos, runOpen, encoding);
        switch (token.kind) {
            case TokenKind::Opening:
                if (runOpen) colourRun();
                runColour = ColourOfOpening(coded, pos);
                runStart = content.text.size();
                runOpen = true;
                break;
            case TokenKind::Closing:
                colourRun();
                runOpen = false;
                break;
            case TokenKind::Character:
                content.text.append(coded.substr(pos, token.length));
                content.colors.insert(content.colors.end(), token.length, kWhite);
                break;
        }
        pos += token.length;
    }
    return content;
}

std::string ReadTip(const TipContent& content, TextEncoding encoding) {
    const std::string& text = content.text;
    std::string coded;
    Rgb current = kWhite;
    bool runOpen = false;  // a white run is opened only to keep a bar plain
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i, encoding);
        // A character takes the colour of its first byte, so no code ever splits it. A lead byte that ends the
        // text without its second byte is written plain: the bar of a closing code after it would become that
        // second byte.
        const bool loneLead = encoding == TextEncoding::Gbk && n == 1 && i + 1 == text.size() &&
                              IsGbkLeadByte(static_cast<unsigned char>(text[i]));
        const Rgb colour = i < content.colors.size() && !loneLead ? content.colors[i] : kWhite;
        if (colour != current) {
            if (runOpen) coded += kClosing;
            runOpen = colour != kWhite;
            if (runOpen) coded += OpeningOf(colour);
            current = colour;
        }
        coded.append(text, i, n);
        // A plain bar that would read as a mark is followed by an opening of its own colour, which
        // changes nothing shown. Judging by the plain text is safe: any code written between the bar
        // and the text after it starts with a bar itself and so breaks the mark too.
        if (n == 1 && (IsOpening(text, i) || (runOpen && IsClosing(text, i)))) {
            coded += OpeningOf(current);
            runOpen = true;
        }
        i += n;
    }
    if (runOpen && current != kWhite) coded += kClosing;
    return coded;
}

std::string FitTipToCapacity(std::string coded, std::size_t capacity, TextEncoding encoding) {
    const std::size_t limit = capacity == 0 ? 0 : capacity - 1;
    if (coded.size() <= limit) return coded;

    struct Kept {
        std::size_t start;
        bool opening;
        bool openBefore;
    };
    std::vector<Kept> kept;
    std::string out;
    bool runOpen = false;
    for (std::size_t pos = 0; pos < coded.size();) {
        const Token token = NextToken(coded, pos, runOpen, encoding);
        const bool openAfter = token.kind == TokenKind::Opening || (token.kind == TokenKind::Character && runOpen);
        // Room for the closing of a run that is open after this token stays reserved.
        if (out.size() + token.length + (openAfter ? kClosing.size() : 0) > limit) break;
        kept.push_back({out.size(), token.kind == TokenKind::Opening, runOpen});
        out.append(coded, pos, token.length);
        runOpen = openAfter;
        pos += token.length;
    }
    while (!kept.empty() && kept.back().opening) {
        out.resize(kept.back().start);
        runOpen = kept.back().openBefore;
        kept.pop_back();
    }
    if (runOpen) out += kClosing;
    return out;
}

void ColourRange(TipContent& content, std::size_t begin, std::size_t end, Rgb colour, TextEncoding encoding) {
    const std::string& text = content.text;
    content.colors.resize(text.size(), kWhite);
    end = std::min(end, text.size());
    for (std::size_t i = 0; i < end;) {
        const std::size_t n = CharLength(text, i, encoding);
        if (i + n > begin) std::fill_n(content.colors.begin() + static_cast<std::ptrdiff_t>(i), n, colour);
        i += n;
    }
}

}  // namespace keycard
