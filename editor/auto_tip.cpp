#include "editor/auto_tip.h"

#include <algorithm>

#include "catalog/one_text_values.h"
#include "editor/hotkeys.h"

namespace keycard {

namespace {

constexpr std::string_view kNoteStart = " -- (";
constexpr std::size_t kOpeningLength = 10;  // "|c" and eight digits

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Where the automatic note at the end of the text starts: " -- (", an opening, at most one letter, "|r", ")".
std::optional<std::size_t> NoteStart(std::string_view tip) {
    const std::size_t start = tip.rfind(kNoteStart);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view code = tip.substr(start + kNoteStart.size());
    const std::size_t letters = code.size() >= kOpeningLength + 3 ? code.size() - kOpeningLength - 3 : 2;
    if (letters > 1 || code[0] != '|' || (code[1] != 'c' && code[1] != 'C') || !code.ends_with(")")) {
        return std::nullopt;
    }
    for (std::size_t i = 2; i < kOpeningLength + letters; ++i) {
        if (!IsAscii(code[i]) || code[i] == '|') return std::nullopt;
    }
    const std::string_view closing = code.substr(kOpeningLength + letters, 2);
    if (closing != "|r" && closing != "|R") return std::nullopt;
    return start;
}

// Whether the code at bar has a Latin letter right before or after it: it is then part of a word.
bool InsideWord(std::string_view tip, std::size_t bar, TextEncoding encoding) {
    const std::size_t after = bar + kLetterCodeLength;
    if (after < tip.size() && IsLatinLetter(tip[after])) return true;
    std::size_t previous = std::string_view::npos;
    for (std::size_t i = 0; i < bar; i += CharLength(tip, i, encoding)) previous = i;
    if (previous == std::string_view::npos || CharLength(tip, previous, encoding) != 1) return false;
    // The "r" of a closing code just before is no letter of the text.
    const bool closingCode = previous > 0 && tip[previous - 1] == '|';
    return IsLatinLetter(tip[previous]) && !closingCode;
}

std::optional<std::string> Fitting(std::string value, Field field) {
    if (value.size() >= fieldInfo(field).capacity) return std::nullopt;
    return value;
}

}  // namespace

std::string AutoTip(std::string_view tip, int vk, TextEncoding encoding) {
    std::string text(tip);
    if (const std::optional<std::size_t> note = NoteStart(text)) {
        text.erase(*note);
        if (!FindHighlight(text, encoding)) {
            MarkKey(text, vk, encoding);
            return text;
        }
    }
    const char key = KeyToChar(vk);
    if (const std::optional<std::size_t> bar = FindHighlight(text, encoding);
        bar && key != 0 && !InsideWord(text, *bar, encoding)) {
        // The letter already shown for the key, in either case, stays as the player wrote it.
        char& letter = text[*bar + kOpeningLength];
        if (KeyToChar(static_cast<unsigned char>(letter)) != key) letter = key;
        return text;
    }
    MakeAutoTip(text, vk, encoding);
    return text;
}

std::optional<std::string> AutoTipValue(const CommandRecord& record, Field field, int vk, TextEncoding encoding) {
    const std::string& tips = record.value(field);
    if (IsOneText(record, field)) return Fitting(AutoTip(tips, vk, encoding), field);
    // Every level, also those beyond the three the column shows: a file may list more.
    std::string value;
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(tips.find(',', start), tips.size());
        value += AutoTip(std::string_view(tips).substr(start, comma - start), vk, encoding);
        if (comma == tips.size()) break;
        value += ',';
        start = comma + 1;
    }
    return Fitting(std::move(value), field);
}

}  // namespace keycard
