#include "keyfile/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace keycard {
namespace {

TEST(DetectEncoding, AByteOrderMarkOrUtf8ThatIsNoGbkIsUtf8) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"\xEF\xBB\xBF[CmdMove]\r\nTip=Move\r\n", TextEncoding::Utf8},
        {"\xEF\xBB\xBF[S]\nTip=\xCD\xA3\n", TextEncoding::Utf8},  // the mark decides, whatever follows
        {"[CmdStop]\r\nTip=\xE5\x81\x9C\r\n", TextEncoding::Utf8},
        {"[CmdAttack]\r\nTip=\xB9\xA5\xBB\xF7\r\n", TextEncoding::Gbk},
        {"[CmdStop]\r\nTip=\xE5\x81\x9C\xE6\xAD\xA2\r\n", TextEncoding::Utf8},
        // Bytes that read as either (停止 in GBK, 移动 in UTF-8) are GBK, as keycard has always read them; a
        // byte-order mark makes such a file UTF-8.
        {"[CmdStop]\r\nTip=\xCD\xA3\xD6\xB9\r\n", TextEncoding::Gbk},
        {"[CmdMove]\r\nTip=\xE7\xA7\xBB\xE5\x8A\xA8\r\n", TextEncoding::Gbk},
        {"\xEF\xBB\xBF[CmdMove]\r\nTip=\xE7\xA7\xBB\xE5\x8A\xA8\r\n", TextEncoding::Utf8},
        {"[CmdMove]\r\nTip=Move\r\n", TextEncoding::Gbk},  // ASCII reads the same either way
        {"", TextEncoding::Gbk},
        {"Tip=\xE5\x81\x9C\xE6\xAD", TextEncoding::Gbk},  // cut off: no valid UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(DetectEncoding(c.bytes), c.encoding) << c.bytes;
}

TEST(ConvertText, CarriesOverWhatTheTargetHoldsAndNothingElse) {
    EXPECT_EQ(ConvertText("\xE5\x81\x9C\xE6\xAD\xA2", TextEncoding::Utf8, TextEncoding::Gbk), "\xCD\xA3\xD6\xB9");
    EXPECT_EQ(ConvertText("\xCD\xA3\xD6\xB9", TextEncoding::Gbk, TextEncoding::Utf8), "\xE5\x81\x9C\xE6\xAD\xA2");
    EXPECT_EQ(ConvertText("\xF0\x9F\x98\x80", TextEncoding::Utf8, TextEncoding::Gbk), std::nullopt);  // no GBK emoji
    EXPECT_EQ(ConvertText("a\xFF", TextEncoding::Gbk, TextEncoding::Utf8), std::nullopt);  // no character at all
    EXPECT_EQ(ConvertText("a\xFF", TextEncoding::Gbk, TextEncoding::Gbk), "a\xFF");        // same encoding: as it is
}

TEST(CharLength, CountsTheCharactersOfEachEncoding) {
    const std::string utf8 = "\xE5\x81\x9C|";
    EXPECT_EQ(CharLength(utf8, 0, TextEncoding::Utf8), 3u);
    EXPECT_EQ(CharLength(utf8, 3, TextEncoding::Utf8), 1u);
    // Read as GBK the same bytes pair up differently: the bar would be taken into a character.
    EXPECT_EQ(CharLength(utf8, 2, TextEncoding::Gbk), 2u);
    EXPECT_EQ(CharLength("\xFF", 0, TextEncoding::Utf8), 1u);
}

}  // namespace
}  // namespace keycard
