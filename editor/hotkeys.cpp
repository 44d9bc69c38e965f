#include "editor/hotkeys.h"

#include <cstddef>
#include <optional>

#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kGoldOpen = "|cffffcc00";
constexpr std::string_view kClose = "|r";
constexpr std::size_t kOpenLength = 10;        // "|c" and eight digits
constexpr std::size_t kLetterCodeLength = 13;  // opening, the letter, "|r"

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

// Position of the bar opening the first single-letter code met outside any other code.
std::optional<std::size_t> FindHighlight(std::string_view text) {
    bool inCode = false;
    for (std::size_t i = 0; i < text.size(); i += GbkCharLength(text, i)) {
        if (text[i] != '|') continue;
        if (!inCode && IsSingleLetterCode(text, i)) return i;
        inCode = !inCode;
    }
    return std::nullopt;
}

// First character of the visible text (outside codes and coloured runs) equal to key.
std::optional<std::size_t> FindCandidate(std::string_view text, char key) {
    bool inCode = false;
    bool afterClosingBar = false;  // the "r" of a closing "|r" belongs to the code
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = GbkCharLength(text, i);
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

void MakeAutoTip(std::string& text, int vk) {
    const std::optional<std::size_t> bar = FindHighlight(text);
    if (!bar) return;
    const char key = KeyToChar(vk);
    const std::size_t letter = *bar + kOpenLength;
    if (FoldLetter(text[letter]) == key) return;

    text.erase(letter + 1, kClose.size());
    text.erase(*bar, kOpenLength);

    if (const std::optional<std::size_t> at = FindCandidate(text, key)) {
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
