#include "editor/hotkeys.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

struct AutoTipCase {
    const char* tip;
    int vk;
    const char* expected;
};

TEST(MakeAutoTip, MovesTheGoldHighlightOrAppendsANote) {
    const std::string holyLight = "Holy Ligh|cffffcc00t|r - [|cffffcc00Level 1|r]";
    const AutoTipCase cases[] = {
        {"|cffffcc00M|rove", 'M', "|cffffcc00M|rove"},
        {"|cffffcc00M|rove", 'V', "Mo|cffffcc00v|re"},
        {"|cffffcc00M|rove", 'X', "Move -- (|cffffcc00X|r)"},
        {"Set Rall|cffffcc00y|r Point", 'Y', "Set Rall|cffffcc00y|r Point"},
        {"Set Rall|cffffcc00y|r Point", 'T', "Se|cffffcc00t|r Rally Point"},
        {holyLight.c_str(), 'T', holyLight.c_str()},
        {holyLight.c_str(), 'L', "Ho|cffffcc00l|ry Light - [|cffffcc00Level 1|r]"},
        // Letters of the gold level run and the r of a closing code are no candidates.
        {holyLight.c_str(), 'V', "Holy Light - [|cffffcc00Level 1|r] -- (|cffffcc00V|r)"},
        {holyLight.c_str(), 'R', "Holy Light - [|cffffcc00Level 1|r] -- (|cffffcc00R|r)"},
        {"", 'Q', ""},
        {"|cffffcc00A|rttack", '5', "Attack -- (|cffffcc005|r)"},
        {"|cffffcc00A|rttack", 0, "Attack -- (|cffffcc00|r)"},
        {"|cffffcc00A|rttack", 0x61, "|cffffcc00A|rttack"},  // numeric keypad 1 counts as A
        // A piece without a single-letter code keeps its text for every key.
        {"Storm", 'E', "Storm"},
        {"|cffc3dbffRight-click to activate auto-casting.", 'R', "|cffc3dbffRight-click to activate auto-casting."},
        // A two-byte character whose second byte is 0x7C is neither a bar nor a candidate.
        {"\x81\x7c|cffffcc00A|r\x81\x7c", 'B', "\x81\x7c" "A\x81\x7c -- (|cffffcc00B|r)"},
    };
    for (const AutoTipCase& c : cases) {
        std::string text = c.tip;
        MakeAutoTip(text, c.vk);
        EXPECT_EQ(text, c.expected) << c.tip << " key " << c.vk;
        EXPECT_LE(text.size(), std::string(c.tip).size() + 7);
    }
}

TEST(JoinHotkeys, SkipsMissingKeysAndNeedsTheFirst) {
    EXPECT_EQ(JoinHotkeys('A', 0, 'C'), "A,C");
    EXPECT_EQ(JoinHotkeys('S', 'S', 'S'), "S,S,S");
    EXPECT_EQ(JoinHotkeys(0, 'B', 'C'), "");
    EXPECT_EQ(JoinHotkeys(0x61, 0x70, 0), "A,P");  // keypad 1, F1
}

TEST(KeyToChar, TakesTheLowByteWithLettersFolded) {
    EXPECT_EQ(KeyToChar(0x61), 'A');  // numeric keypad 1
    EXPECT_EQ(KeyToChar(0x70), 'P');  // F1
    EXPECT_EQ(KeyToChar('a'), 'A');
    EXPECT_EQ(KeyToChar(0x60), '`');  // numeric keypad 0
    EXPECT_EQ(KeyToChar(0x7B), '{');  // F12
    EXPECT_EQ(KeyToChar(0xBA), '\xBA');
    EXPECT_EQ(KeyToChar(0), '\0');
}

TEST(KeyOfPiece, IsTheByteValueOfTheFirstCharacter) {
    EXPECT_EQ(KeyOfPiece("Q"), 'Q');
    EXPECT_EQ(KeyOfPiece("512"), '5');
    EXPECT_EQ(KeyOfPiece("\xBA"), 0xBA);
    EXPECT_EQ(KeyOfPiece(""), 0);
}

}  // namespace
}  // namespace keycard
