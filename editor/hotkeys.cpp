#include "editor/hotkeys.h"

#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kGoldOpen = "|cffffcc00";
constexpr std::string_view kClose = "|r";
constexpr std::size_t kOpenLength = 10;        // "|c" and eight digits

char FoldLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// "|c", eight characters, one letter X, "|r": a gold highlight of exactly one character.
// The eight characters and X must be single bytes, so that removing the code never splits a
// two-byte character.
bool IsSingleLetterCode(std::string_view text, std::size_t bar) {
    if (bar + kLetterCodeLength > text.size()) return false;
    if (text[bar + 1] != 'c' && text[bar + 1] != 'C') return false;
    for (std::size_t i = bar + 2; i <= bar + kOpenLength; ++i) {
        if (!IsAscii(text[i])) return false;
    }
    const char close = text[bar + kOpenLength + 2];
    return text[bar + kOpenLength + 1] == '|' && (close == 'r' || close == 'R');
}

// First character of the visible text (outside codes and coloured runs) equal to key.
std::optional<std::size_t> FindCandidate(std::string_view text, char key, TextEncoding encoding) {
    bool inCode = false;
    bool afterClosingBar = false;  // the "r" of a closing "|r" belongs to the code
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i, encoding);
        if (n == 1 && text[i] == '|') {
            inCode = !inCode;
            afterClosingBar = !inCode;
            ++i;
            continue;
        }
        const bool candidate = n == 1 && !inCode && !afterClosingBar;
        afterClosingBar = false;
        if (candidate && key != 0 && FoldLetter(text[i]) == key) return i;
        i += n;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> FindHighlight(std::string_view text, TextEncoding encoding) {
    bool inCode = false;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i, encoding)) {
        if (text[i] != '|') continue;
        if (!inCode && IsSingleLetterCode(text, i)) return i;
        inCode = !inCode;
    }
    return std::nullopt;
}

char KeyToChar(int vk) { return FoldLetter(static_cast<char>(vk & 0xFF)); }

int KeyOfPiece(std::string_view piece) { return piece.empty() ? 0 : static_cast<unsigned char>(piece.front()); }

std::string JoinHotkeys(int k1, int k2, int k3) {
    std::string list;
    const char first = KeyToChar(k1);
    if (first == 0) return list;
    list += first;
    for (int k : {k2, k3}) {
        const char c = KeyToChar(k);
        if (c == 0) continue;
        list += ',';
        list += c;
    }
    return list;
}

void MakeAutoTip(std::string& text, int vk, TextEncoding encoding) {
    const std::optional<std::size_t> bar = FindHighlight(text, encoding);
    if (!bar) return;
    const char key = KeyToChar(vk);
    const std::size_t letter = *bar + kOpenLength;
    if (FoldLetter(text[letter]) == key) return;

    text.erase(letter + 1, kClose.size());
    text.erase(*bar, kOpenLength);
    MarkKey(text, vk, encoding);
}

void MarkKey(std::string& text, int vk, TextEncoding encoding) {
    const char key = KeyToChar(vk);
    if (const std::optional<std::size_t> at = FindCandidate(text, key, encoding)) {
        text.insert(*at + 1, kClose);
        text.insert(*at, kGoldOpen);
        return;
    }
    text += " -- (";
    text += kGoldOpen;
    if (key != 0) text += key;
    text += kClose;
    text += ')';
}

}  // namespace keycard
