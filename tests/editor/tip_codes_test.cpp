#include "editor/tip_codes.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

constexpr Rgb kGold{255, 204, 0};
constexpr Rgb kRed{255, 0, 0};

// The colours of a content as one letter a byte: w white, g gold, r red, b light blue, ? other.
std::string ColourLetters(const TipContent& content) {
    std::string letters;
    for (const Rgb& c : content.colors) {
        if (c == kWhite) letters += 'w';
        else if (c == kGold) letters += 'g';
        else if (c == kRed) letters += 'r';
        else if (c == Rgb{0xc3, 0xdb, 0xff}) letters += 'b';
        else letters += '?';
    }
    return letters;
}

struct RenderCase {
    const char* coded;
    const char* text;
    const char* colours;
    const char* readBack;
};

TEST(RenderTip, ShowsRunsInTheirColoursAndReadsBack) {
    const RenderCase cases[] = {
        {"|cffffcc00M|rove", "Move", "gwww", "|cffffcc00M|rove"},
        {"Holy Ligh|cffffcc00t|r - [|cffffcc00Level 1|r]", "Holy Light - [Level 1]", "wwwwwwwwwgwwwwgggggggw",
         "Holy Ligh|cffffcc00t|r - [|cffffcc00Level 1|r]"},
        {"|c00FF0000Red|r text", "Red text", "rrrwwwww", "|cffff0000Red|r text"},
        {"|CffFFCC00m|Rove", "move", "gwww", "|cffffcc00m|rove"},
        {"|cffffffffWhite|r", "White", "wwwww", "White"},
        {"|cffff0000A|r|c0000ff00B|r", "AB", "r?", "|cffff0000A|r|cff00ff00B|r"},
        {"Mo|cffffcc00ve|r", "Move", "wwgg", "Mo|cffffcc00ve|r"},
        {"", "", "", ""},
        // Non-hex digits read as 0.
        {"|cffzz0000A|r", "A", "?", "|cff000000A|r"},
        // Two-byte characters keep both bytes and one colour; a trail byte 0x7C is no bar.
        {"|cffff0000\xb7\xef\x81\x7cr|r\x81\x7c", "\xb7\xef\x81\x7cr\x81\x7c", "rrrrrww",
         "|cffff0000\xb7\xef\x81\x7cr|r\x81\x7c"},
    };
    for (const RenderCase& c : cases) {
        const TipContent content = RenderTip(c.coded);
        EXPECT_EQ(content.text, c.text) << c.coded;
        EXPECT_EQ(ColourLetters(content), c.colours) << c.coded;
        EXPECT_EQ(ReadTip(content), c.readBack) << c.coded;
    }
}

TEST(RenderTip, ShowsMalformedCodesAsPlainTextWithoutEatingAnything) {
    const RenderCase cases[] = {
        {"Line|nbreak", "Line|nbreak", "wwwwwwwwwww", "Line|nbreak"},
        {"a | b", "a | b", "wwwww", "a | b"},
        {"end|", "end|", "wwww", "end|"},
        {"|cffff00", "|cffff00", "wwwwwwww", "|cffff00"},  // opening running past the end
        {"cffffcc00C|r x", "cffffcc00C|r x", "wwwwwwwwwwwwww", "cffffcc00C|r x"},  // closing without opening
        // An unclosed run keeps its characters, not its colour; a bar inside it that is no closing is text.
        {"|cffffcc00x|\xb7\xef\xbb\xcb", "x|\xb7\xef\xbb\xcb", "wwwwww", "x|\xb7\xef\xbb\xcb"},
        {"|cffc3dbffRight-click.", "Right-click.", "wwwwwwwwwwww", "Right-click."},
        // A new opening ends the run before it.
        {"|cffff0000A|cffffcc00B|r", "AB", "rg", "|cffff0000A|r|cffffcc00B|r"},
        {"|cffc3dbff|cffc3dbffGo|r|r", "Go|r", "bbww", "|cffc3dbffGo|r|r"},
        // An opening whose digits hold a bar or a two-byte character is text, so nothing after it is eaten.
        {"|cffff|r00Text", "|cffff|r00Text", "wwwwwwwwwwwwww", "|cffff|r00Text"},
    };
    for (const RenderCase& c : cases) {
        const TipContent content = RenderTip(c.coded);
        EXPECT_EQ(content.text, c.text) << c.coded;
        EXPECT_EQ(ColourLetters(content), c.colours) << c.coded;
        EXPECT_EQ(ReadTip(content), c.readBack) << c.coded;
    }
}

TEST(ReadTip, KeepsPlainTextThatLooksLikeACodePlain) {
    struct Case {
        const char* coded;
        const char* text;
        const char* colours;
    };
    const Case cases[] = {
        // Plain only because an inner code breaks it: dropping the code must not make it a real one.
        {"|cAB|cffffffffCDEFGHxyz", "|cABCDEFGHxyz", "wwwwwwwwwwwww"},
        {"|cffff0000a|cAB|cffff0000CDEFGHxyz|r", "a|cABCDEFGHxyz", "rrrrrrrrrrrrrr"},
        // A plain "|r" inside a run must not end it.
        {"|cffff0000a||cffff0000rb|r", "a|rb", "rrrr"},
    };
    for (const Case& c : cases) {
        TipContent content = RenderTip(c.coded);
        ASSERT_EQ(content.text, c.text) << c.coded;
        ASSERT_EQ(ColourLetters(content), c.colours) << c.coded;
        // An edit elsewhere in the text makes the field write its content anew.
        content.text += 'z';
        content.colors.push_back(content.colors.back());
        const TipContent again = RenderTip(ReadTip(content));
        EXPECT_EQ(again.text, content.text) << ReadTip(content);
        EXPECT_EQ(ColourLetters(again), ColourLetters(content)) << ReadTip(content);
    }
    // Colouring plain text holding "|r" keeps it one run.
    TipContent content = RenderTip("a|rb");
    ColourRange(content, 0, 4, kRed);
    EXPECT_EQ(ColourLetters(RenderTip(ReadTip(content))), "rrrr") << ReadTip(content);
}

TEST(ColourRange, WidensToWholeCharactersAndWhiteClears) {
    TipContent content = RenderTip("a\xb7\xef" "b");
    ColourRange(content, 2, 3, kRed);  // the second byte of the two-byte character
    EXPECT_EQ(ColourLetters(content), "wrrw");
    EXPECT_EQ(ReadTip(content), "a|cffff0000\xb7\xef|rb");
    ColourRange(content, 0, 99, kWhite);
    EXPECT_EQ(ReadTip(content), "a\xb7\xef" "b");
}

TEST(ReadTip, LeavesALeadByteThatEndsTheTextOutsideTheRun) {
    // A closing code after the lone lead byte would be read as its second byte and show as text.
    TipContent content = RenderTip("ab\xC1");
    ColourRange(content, 0, 3, kRed);
    EXPECT_EQ(ReadTip(content), "|cffff0000ab|r\xC1");
    const TipContent shown = RenderTip(ReadTip(content));
    EXPECT_EQ(shown.text, "ab\xC1");
    EXPECT_EQ(ColourLetters(shown), "rrw");
}

TEST(FitTipToCapacity, CutsAtCharacterAndCodeBoundaries) {
    struct Case {
        const char* coded;
        std::size_t capacity;
        const char* expected;
    };
    const Case cases[] = {
        {"|cffffcc00M|rove", 17, "|cffffcc00M|rove"},  // fits
        {"|cffffcc00M|rove", 16, "|cffffcc00M|rov"},
        {"|cffffcc00Mo|r", 14, "|cffffcc00M|r"},     // open run closed inside the limit
        {"ab|cffffcc00Mo|r", 16, "ab|cffffcc00M|r"},
        {"ab|cffffcc00Mo|r", 15, "ab"},                // an opening left without text is dropped
        {"a\xb7\xef" "b", 3, "a"},                     // never half a two-byte character
        {"|cffff0000\xb7\xef\xbb\xcb|r", 16, "|cffff0000\xb7\xef|r"},
        {"|cffff0000\xb7\xef\xbb\xcb|r", 15, "|cffff0000\xb7\xef|r"},
        {"|cffff0000\xb7\xef\xbb\xcb|r", 14, ""},
        {"a|n|b", 4, "a|n"},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string fitted = FitTipToCapacity(c.coded, c.capacity);
        EXPECT_EQ(fitted, c.expected) << c.coded << " in " << c.capacity;
        EXPECT_LE(fitted.size(), c.capacity == 0 ? 0 : c.capacity - 1);
    }
}

}  // namespace
}  // namespace keycard
