#include "keyfile/gbk_codec.h"

#include <gtest/gtest.h>

namespace keycard {
namespace {

struct RoundTrip {
    const char* gbk;
    const char* utf8;
};

TEST(GbkCodec, ConvertsBothWaysByteForByte) {
    const RoundTrip cases[] = {
        {"", ""},
        {"Move |cffffcc00M|r", "Move |cffffcc00M|r"},
        {"\xD6\xD0\xCE\xC4 \xB7\xEF\xBB\xCB", "中文 凤凰"},
        // Trail byte 0x7C: the bar after it is a character of its own.
        {"\x81\x7C|\x8A\x7C", "亅|妡"},
        {"\x80", "€"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToGbk(c.utf8), std::string(c.gbk)) << c.utf8;
    }
}

TEST(GbkCodec, ShowsEveryBadSequenceAsReplacementCharacter) {
    const RoundTrip cases[] = {
        {"a\xFF" "b", "a\uFFFD" "b"},
        {"\xAA\xA1z", "\uFFFDz"},          // lead and trail with no character: one replacement
        {"\x81 x", "\uFFFD x"},           // a lead before a space spoils only itself
        {"ab\xB0", "ab\uFFFD"},           // a lead cut off at the end
        {"\xD6\xD0\xFF\xCE\xC4", "中\uFFFD文"},
    };
    for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
}

TEST(GbkCodec, RefusesTextGbkCannotHold) {
    for (const char* utf8 : {"snow ☃", "😀", "\xFF", "\xE4\xB8"}) EXPECT_EQ(Utf8ToGbk(utf8), std::nullopt) << utf8;
}

TEST(GbkCodec, RegistryTextConvertsLikeWindowsWithQuestionMarks) {
    EXPECT_EQ(Utf16ToGbk(u"InstallPathX"), "InstallPathX");
    EXPECT_EQ(Utf16ToGbk(u"C:\\\u79fb\u52a8"), "C:\\\xD2\xC6\xB6\xAF");
    EXPECT_EQ(Utf16ToGbk(u"a\u2603b"), "a?b") << "a character GBK lacks";
    EXPECT_EQ(GbkToUtf16("C:\\\xD2\xC6\xB6\xAF"), u"C:\\\u79fb\u52a8");
    EXPECT_EQ(GbkToUtf16("a\xFF" "b"), u"a?b") << "a byte that is no GBK character";
}

}  // namespace
}  // namespace keycard
