#pragma once
// The pinyin of Chinese text, read by ICU's Han-Latin transliteration without tone marks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

namespace keycard {

class PinyinReader {
public:
    // Builds ICU's transliterator from its rules: the costly step, a good part of a second on a slow machine.
    // Throws std::runtime_error when ICU's data lacks it.
    PinyinReader();
    ~PinyinReader();
    PinyinReader(const PinyinReader&) = delete;
    PinyinReader& operator=(const PinyinReader&) = delete;

    // The syllables of UTF-8 text in lower-case ASCII, "农民" as {"nong", "min"}; letters and digits that
    // are not Chinese stand as syllables of their own, everything else only separates.
    std::vector<std::string> Syllables(std::string_view utf8) const;

private:
    std::unique_ptr<icu::Transliterator> transliterator_;
};

}  // namespace keycard
