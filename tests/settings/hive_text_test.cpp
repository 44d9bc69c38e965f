/*
 * Checks that hive strings escape the way Wine's registry files write them and parse back to the
 * same text, and that the parser refuses a string that never closes.
 */
#include "settings/hive_text.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

TEST(HiveTextTest, EscapesAsWineWritesAndReadsBack) {
    const struct {
        std::u16string text;
        const char* escaped;
    } cases[] = {
        {u"C:\\Games\\", "C:\\\\Games\\\\"},
        {u"say \"hi\"", "say \\\"hi\\\""},
        {u"a\tb\r\nc", "a\\tb\\r\\nc"},
        {u"\u79fb\u52a8", "\\x79fb\\x52a8"},
        {u"\u79fb""a", "\\x79fba"},        // a hex digit follows: four digits keep it apart
        {u"\u00e9z", "\\xe9z"},
        {u"\u00e9""b", "\\x00e9b"},
        {std::u16string(u"\x01""5\x01z", 4), "\\0015\\1z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeHiveString(c.text, '"', '"'), c.escaped);
        // The trailing "=rest" stands for what follows a name on a hive line; end must land just
        // past the closing quote, which is the escaped length plus one.
        const std::optional<HiveString> parsed = ParseHiveString(std::string(c.escaped) + "\"=rest", '"');
        ASSERT_TRUE(parsed) << c.escaped;
        EXPECT_EQ(parsed->text, c.text) << c.escaped;
        EXPECT_EQ(parsed->end, std::string(c.escaped).size() + 1);
    }
}

TEST(HiveTextTest, UnterminatedStringIsRejected) {
    EXPECT_FALSE(ParseHiveString("no end", '"'));
    EXPECT_FALSE(ParseHiveString("escaped end\\\"", '"'));
    EXPECT_FALSE(ParseHiveString("trailing backslash\\", '"'));
}

}  // namespace
}  // namespace keycard
