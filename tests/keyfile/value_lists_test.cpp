/*
 * Tests SplitList, which cuts text at a separator into at most three pieces and reports in last
 * how many separators it used, never more than the limit minus one.
 */
#include "keyfile/value_lists.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

struct SplitCase {
    const char* text;
    int limit;
    std::array<std::string, 3> pieces;
    // The index of the last piece reached: the separators met, capped at limit minus one; "A,"
    // gives 1 although its second piece is empty.
    int last;
};

TEST(SplitList, FillsOnePiecePerLevelAndCountsSeparators) {
    const SplitCase cases[] = {
        {"S,S,S", 3, {"S", "S", "S"}, 2},
        {"A", 3, {"A", "", ""}, 0},
        {"", 3, {"", "", ""}, 0},
        {"A,B,C,D", 3, {"A", "B", "C"}, 2},  // text after the last field's separator is ignored
        {"A,,C", 3, {"A", "", "C"}, 2},
        {"A,", 3, {"A", "", ""}, 1},
        {"A,B,C", 1, {"A", "", ""}, 0},
        {"A,B,C", 2, {"A", "B", ""}, 1},
        {",,,", 3, {"", "", ""}, 2},
    };
    for (const SplitCase& c : cases) {
        const SplitPieces split = SplitList(c.text, ',', c.limit);
        EXPECT_EQ(split.pieces, c.pieces) << c.text << " limit " << c.limit;
        EXPECT_EQ(split.last, c.last) << c.text << " limit " << c.limit;
    }
}

// Called without separator or limit, which here split at the comma, as the two pieces show.
TEST(SplitList, KeepsGbkTextWhole) {
    // "攻击,移动" in GBK: the separator byte never occurs inside a two-byte character.
    const SplitPieces split = SplitList("\xB9\xA5\xBB\xF7,\xD2\xC6\xB6\xAF");
    EXPECT_EQ(split.pieces[0], "\xB9\xA5\xBB\xF7");
    EXPECT_EQ(split.pieces[1], "\xD2\xC6\xB6\xAF");
    EXPECT_EQ(split.last, 1);
}

}  // namespace
}  // namespace keycard
