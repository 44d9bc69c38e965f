/*
 * Turns typed or pasted UTF-8 into the bytes a tip field stores, and works out how much of it the
 * field can take. AdmitTipText converts one UTF-8 character at a time into the target encoding,
 * skipping refused or unstorable characters and stopping after kTipMaxCharacters. InsertIntoTip
 * splices bytes and their colours into a copy of the content. FittingInsertion grows the inserted
 * prefix one character at a time through InsertIntoTip until the character count or the caller's
 * fits test fails. Throughout, colours stay one per byte of text.
 */
#include "editor/tip_input.h"

#include <algorithm>
#include <optional>

#include "keyfile/gbk_codec.h"
#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kRefusedCharacters = ",=\\|";

bool IsRefused(char32_t c) {
    // C0 controls, which include tab and line breaks, and the DEL and C1 range 0x7F to 0x9F are
    // refused.
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool privateUse = c >= 0xE000 && c <= 0xF8FF;
    // Only ASCII code points are looked up, since the cast to char would cut a wider code point
    // such as 0x12C down to a listed byte (0x2C, ",").
    const bool refused = c < 0x80 && kRefusedCharacters.find(static_cast<char>(c)) != std::string_view::npos;
    return control || privateUse || refused;
}

}  // namespace

std::string AdmitTipText(std::string_view utf8, TextEncoding encoding) {
    std::string admitted;
    std::size_t count = 0;
    // Refused or unstorable characters don't count toward the limit; only admitted ones do.
    for (std::size_t pos = 0; pos < utf8.size() && count < kTipMaxCharacters;) {
        const std::optional<Utf8Char> character = Utf8CharAt(utf8, pos);
        // A byte that starts no valid UTF-8 character (a surrogate half included) is dropped alone.
        if (!character) {
            ++pos;
            continue;
        }
        const std::optional<std::string> bytes = FromUtf8(utf8.substr(pos, character->length), encoding);
        pos += character->length;
        // In GBK a stored character is one or two bytes, so a conversion giving more bytes is
        // dropped like one that fails.
        const bool overlong = encoding == TextEncoding::Gbk && bytes && bytes->size() > 2;
        if (!bytes || bytes->empty() || overlong || IsRefused(character->code)) continue;
        admitted += *bytes;
        ++count;
    }
    return admitted;
}

std::size_t CountTipCharacters(std::string_view text, TextEncoding encoding) {
    std::size_t count = 0;
    // CharLength steps over a whole character, so "a" followed by one two-byte GBK character is 3
    // bytes but counts 2.
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, encoding)) ++count;
    return count;
}

bool IsLoneLeadByte(std::string_view bytes) {
    return bytes.size() == 1 && IsGbkLeadByte(static_cast<unsigned char>(bytes[0]));
}

namespace {

bool EndsInLoneLeadByte(std::string_view text) {
    std::size_t last = 0;
    // last ends on the start of the final character: for "ab" followed by a lone lead byte it is
    // 2, and the check sees that single byte. For empty text substr(0) is empty, so the result is
    // false.
    for (std::size_t i = 0; i < text.size(); i += GbkCharLength(text, i)) last = i;
    return IsLoneLeadByte(text.substr(last));
}

}  // namespace

TipContent InsertIntoTip(const TipContent& content, std::size_t begin, std::size_t end, std::string_view inserted,
                         Rgb colour, TextEncoding encoding) {
    TipContent result = content;
    // Colours are padded with white to the text's length, so the erase below indexes the same
    // bytes as the text replace.
    result.colors.resize(result.text.size(), kWhite);
    end = std::min(end, result.text.size());
    // Out-of-range or reversed bounds become an insertion: on 6-byte text, begin 10 and end 4 give
    // end 4 and begin 4.
    begin = std::min(begin, end);
    if (encoding == TextEncoding::Gbk && begin == result.text.size() && !inserted.empty() &&
        EndsInLoneLeadByte(result.text)) {
        // Only appending non-empty text at the very end triggers this. The '?' keeps the lead
        // byte's colour.
        result.text.back() = '?';
    }
    // Text and colours are replaced over the same range, so each inserted byte gets colour and one
    // colour per byte still holds.
    result.text.replace(begin, end - begin, inserted);
    const auto at = result.colors.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto after = result.colors.erase(at, at + static_cast<std::ptrdiff_t>(end - begin));
    result.colors.insert(after, inserted.size(), colour);
    return result;
}

std::size_t FittingInsertion(const TipContent& content, std::size_t begin, std::size_t end, std::string_view inserted,
                             Rgb colour, const std::function<bool(const TipContent&)>& fits,
                             TextEncoding encoding) {
    // Each further character only adds to the coded length, so the first one that does not fit ends the insertion.
    std::size_t taken = 0;
    // taken advances by whole characters and is returned as a byte count, never cutting a two-byte
    // character.
    while (taken < inserted.size()) {
        const std::size_t next = taken + CharLength(inserted, taken, encoding);
        // Each candidate is built from the original content, so fits always judges the complete
        // result of that prefix.
        const TipContent candidate = InsertIntoTip(content, begin, end, inserted.substr(0, next), colour, encoding);
        if (CountTipCharacters(candidate.text, encoding) > kTipMaxCharacters || !fits(candidate)) break;
        taken = next;
    }
    return taken;
}

}  // namespace keycard
