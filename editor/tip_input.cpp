#include "editor/tip_input.h"

#include <algorithm>
#include <optional>

#include "keyfile/gbk_codec.h"
#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kRefusedCharacters = ",=\\|";

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

char32_t CodePoint(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(sequence[i])); };
    switch (sequence.size()) {
        case 1: return byte(0);
        case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
}

bool IsRefused(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool privateUse = c >= 0xE000 && c <= 0xF8FF;
    const bool refused = c < 0x80 && kRefusedCharacters.find(static_cast<char>(c)) != std::string_view::npos;
    return control || privateUse || refused;
}

}  // namespace

std::string AdmitTipText(std::string_view utf8) {
    std::string admitted;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size() && count < kTipMaxCharacters;) {
        std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(utf8[pos]));
        if (n == 0 || pos + n > utf8.size()) n = 1;  // a stray byte goes alone; the conversion refuses it
        const std::string_view character = utf8.substr(pos, n);
        pos += n;
        const std::optional<std::string> gbk = Utf8ToGbk(character);
        // The conversion refuses what is no valid UTF-8 (a surrogate half included) and what GBK lacks.
        if (!gbk || gbk->empty() || gbk->size() > 2 || IsRefused(CodePoint(character))) continue;
        admitted += *gbk;
        ++count;
    }
    return admitted;
}

std::size_t CountTipCharacters(std::string_view gbk) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < gbk.size(); pos += GbkCharLength(gbk, pos)) ++count;
    return count;
}

bool IsLoneLeadByte(std::string_view bytes) {
    return bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 0x81 && static_cast<unsigned char>(bytes[0]) <= 0xFE;
}

namespace {

bool EndsInLoneLeadByte(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += GbkCharLength(text, i)) last = i;
    return IsLoneLeadByte(text.substr(last));
}

}  // namespace

TipContent InsertIntoTip(const TipContent& content, std::size_t begin, std::size_t end, std::string_view inserted,
                         Rgb colour) {
    TipContent result = content;
    result.colors.resize(result.text.size(), kWhite);
    end = std::min(end, result.text.size());
    begin = std::min(begin, end);
    if (begin == result.text.size() && !inserted.empty() && EndsInLoneLeadByte(result.text)) result.text.back() = '?';
    result.text.replace(begin, end - begin, inserted);
    const auto at = result.colors.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto after = result.colors.erase(at, at + static_cast<std::ptrdiff_t>(end - begin));
    result.colors.insert(after, inserted.size(), colour);
    return result;
}

std::size_t FittingInsertion(const TipContent& content, std::size_t begin, std::size_t end, std::string_view inserted,
                             Rgb colour, const std::function<bool(const TipContent&)>& fits) {
    // Each further character only adds to the coded length, so the first one that does not fit ends the insertion.
    std::size_t taken = 0;
    while (taken < inserted.size()) {
        const std::size_t next = taken + GbkCharLength(inserted, taken);
        const TipContent candidate = InsertIntoTip(content, begin, end, inserted.substr(0, next), colour);
        if (CountTipCharacters(candidate.text) > kTipMaxCharacters || !fits(candidate)) break;
        taken = next;
    }
    return taken;
}

}  // namespace keycard
