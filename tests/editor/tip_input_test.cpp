#include "editor/tip_input.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

constexpr Rgb kRed{255, 0, 0};

TEST(AdmitTipText, TakesWholeCharactersGbkCanStore) {
    struct Case {
        const char* typed;  // UTF-8
        const char* admitted;  // GBK
    };
    const Case cases[] = {
        {"Move", "Move"},
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"\xE2\x82\xAC", "\x80"},  // the euro sign is GBK's one byte 0x80
        // Emoji and other characters beyond GBK go whole, never as "?" or half a pair.
        {"a\xF0\x9F\x98\x80" "b", "ab"},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", ""},  // an emoji with a skin tone: two characters, both refused
        {"\xE2\x98\x83", ""},                        // a snowman
        {"a,b=c\\d|e", "abcde"},
        {"a\nb\rc\td\x7F" "e\xC2\x85" "f", "abcdef"},
        {"\xEE\x80\x80x", "x"},  // private use
        // Bytes that are no UTF-8, a surrogate half written out among them.
        {"a\xFF\xED\xA0\xBD" "b\xE4\xB8", "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(AdmitTipText(c.typed), c.admitted) << c.typed;

    std::string many;
    for (int i = 0; i < 100; ++i) many += "中";
    EXPECT_EQ(CountTipCharacters(AdmitTipText(many)), kTipMaxCharacters);
}

TEST(CountTipCharacters, CountsOneForEachShownCharacter) {
    EXPECT_EQ(CountTipCharacters(""), 0u);
    EXPECT_EQ(CountTipCharacters("a\xD6\xD0\x80" "b"), 4u);
    EXPECT_EQ(CountTipCharacters("\xD6"), 1u);  // a lone lead byte shows as one replacement character
}

TEST(FittingInsertion, StopsAtTheCharacterLimitOrTheRoom) {
    const auto always = [](const TipContent&) { return true; };
    const auto within = [](std::size_t bytes) {
        return [bytes](const TipContent& c) { return ReadTip(c).size() <= bytes; };
    };
    const std::string chinese = "\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4";  // four characters

    // 64 characters, not 64 bytes: two-byte characters count once.
    TipContent content = RenderTip(std::string(60, 'a'));
    EXPECT_EQ(FittingInsertion(content, 60, 60, chinese + "xy", kWhite, always), chinese.size());
    EXPECT_EQ(FittingInsertion(content, 0, 1, chinese + "xy", kWhite, always), chinese.size() + 1);

    // The room counts bytes with the codes; a character is taken whole or not at all.
    content = RenderTip("ab");
    EXPECT_EQ(FittingInsertion(content, 2, 2, chinese, kWhite, within(7)), 4u);
    EXPECT_EQ(FittingInsertion(content, 2, 2, chinese, kRed, within(2 + 12 + 4)), 4u);
    const TipContent red = RenderTip("|cffff0000ab|r");  // 14 bytes
    // White text inside a run splits it: a closing and a new opening besides the character.
    EXPECT_EQ(FittingInsertion(red, 1, 1, "x", kWhite, within(26)), 0u);
    EXPECT_EQ(FittingInsertion(red, 1, 1, "x", kWhite, within(27)), 1u);
    EXPECT_EQ(FittingInsertion(content, 2, 2, "xyz", kWhite, within(1)), 0u);

    const TipContent inserted = InsertIntoTip(RenderTip("|cffff0000ab|r"), 1, 2, chinese, kWhite);
    EXPECT_EQ(ReadTip(inserted), "|cffff0000a|r" + chinese);
}

// A stored tip cut inside a character ends in a lead byte alone; text typed after it must stay the text typed.
TEST(InsertIntoTip, TurnsALeadByteLeftAloneAtTheEndIntoAQuestionMark) {
    const struct {
        const char* coded;
        std::size_t at;
        const char* expected;
    } cases[] = {
        {"ab\xF7", 3, "ab?ta"},
        {"ab\xF7", 2, "abta\xF7"},             // typed before it: the byte stays where it was
        {"a\xB7\xEF", 3, "a\xB7\xEFta"},     // a whole character's second byte is no lone byte
    };
    for (const auto& c : cases) {
        const TipContent inserted = InsertIntoTip(RenderTip(c.coded), c.at, c.at, "ta", kWhite);
        EXPECT_EQ(inserted.text, c.expected) << c.coded;
        EXPECT_EQ(RenderTip(ReadTip(inserted)).text, c.expected) << c.coded;
    }
}

}  // namespace
}  // namespace keycard
