#include "keyfile/gbk_text.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

// Two-byte characters whose trail bytes are ASCII letters: 0xB0 0x41 and 0xB0 0x61 are different characters.
constexpr std::string_view kTrailUpper = "\xB0\x41";
constexpr std::string_view kTrailLower = "\xB0\x61";

TEST(GbkText, CaseFoldingLeavesTrailBytesAlone) {
    EXPECT_TRUE(EqualIgnoringAsciiCase("Move (|cffffcc00m|r)", "MOVE (|CFFFFCC00M|R)"));
    EXPECT_FALSE(EqualIgnoringAsciiCase(kTrailUpper, kTrailLower));
    EXPECT_FALSE(EqualIgnoringAsciiCase(std::string("x") + std::string(kTrailUpper) + "y",
                                        std::string("X") + std::string(kTrailLower) + "Y"));
    EXPECT_FALSE(EqualIgnoringAsciiCase("ab", "abc"));

    EXPECT_EQ(UpperCaseAscii(std::string("a") + std::string(kTrailLower) + "z"),
              std::string("A") + std::string(kTrailLower) + "Z");
    // A lead byte at the very end has no trail to protect.
    EXPECT_EQ(UpperCaseAscii("m\xB0"), "M\xB0");
    // 0x80 and 0xFF lead no character: the letter after them is a letter of its own.
    EXPECT_EQ(UpperCaseAscii("\x80q\xFFw"), "\x80Q\xFFW");
    EXPECT_TRUE(EqualIgnoringAsciiCase("\x80q", "\x80Q"));
}

TEST(GbkText, CutNeverSplitsATwoByteCharacter) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::string expected;
    };
    const Case cases[] = {
        {"ABCDEFGHIJK", 10, "ABCDEFGHI"},
        {"abc", 10, "abc"},
        {"abc", 0, ""},
        {"abc", 1, ""},
        {"a\xD6\xD0", 3, "a"},            // the character would need bytes 2 and 3 of a 2-byte room
        {"a\xD6\xD0", 4, "a\xD6\xD0"},
        {"\xD6\xD0\xD6\xD0", 4, "\xD6\xD0"},
        {"\xD6\x41\xD6\x41", 4, "\xD6\x41"},  // a trail byte that looks like "A" is still part of its character
        {"a\x80\x80", 3, "a\x80"},          // 0x80 and 0xFF are single bytes
        {"a\xFF\xD6\xD0", 4, "a\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutToCapacity(c.text, c.capacity), c.expected) << c.text << " / " << c.capacity;
    }
}

}  // namespace
}  // namespace keycard
