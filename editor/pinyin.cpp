/*
 * Wraps ICU's Han-Latin transliterator: the constructor builds it once from a compound rule, and
 * Syllables converts UTF-8 text through it and splits the lower-case ASCII result into runs of
 * letters and digits.
 */
#include "editor/pinyin.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace keycard {

PinyinReader::PinyinReader() {
    UErrorCode status = U_ZERO_ERROR;
    // Latin-ASCII drops the tone marks, so that "nóng" is typed as "nong".
    transliterator_.reset(icu::Transliterator::createInstance("Han-Latin; Latin-ASCII; Lower", UTRANS_FORWARD, status));
    // Both the status and the returned pointer are checked before the reader is used.
    if (U_FAILURE(status) || !transliterator_) {
        throw std::runtime_error(std::string("ICU Han-Latin transliteration: ") + u_errorName(status));
    }
}

// Defined here, where Transliterator is complete, so the unique_ptr can delete it.
PinyinReader::~PinyinReader() = default;

std::vector<std::string> PinyinReader::Syllables(std::string_view utf8) const {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    transliterator_->transliterate(text);
    std::string latin;
    text.toUTF8String(latin);
    std::vector<std::string> syllables;
    std::string current;
    // Any other character in the output, such as a space between syllables, ends the current
    // syllable.
    for (char c : latin) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            current += c;
        } else if (!current.empty()) {
            syllables.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) syllables.push_back(std::move(current));
    return syllables;
}

}  // namespace keycard
