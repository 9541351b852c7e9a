/*
 * Checks the conversions between Windows-1251 bytes, UTF-16 and UTF-8, including characters that
 * the code page lacks.
 */
#include "runtime/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto text = runtime::decode_ansi(all);
    ASSERT_EQ(text.size(), 256u);
    // Windows-1251 assigns no character to 0x98; it must become U+0098 for the round trip to hold.
    EXPECT_EQ(text[0x98], u'\u0098');
    EXPECT_EQ(runtime::encode_ansi(text), all);
}

TEST(CodePage, CyrillicAndPunctuation) {
    EXPECT_EQ(runtime::decode_ansi("\xC0\xFF\xA8\xB8\xB9\x96"), u"АяЁё№–");
    EXPECT_EQ(runtime::ansi_to_utf8("\xCF\xEE\xE4\xFC\xB8\xEC"), "Подьём");
    EXPECT_EQ(runtime::utf8_to_ansi("Подьём"), "\xCF\xEE\xE4\xFC\xB8\xEC");
}

TEST(CodePage, UnmappableCharacterIsNamed) {
    char32_t bad = 0;
    EXPECT_FALSE(runtime::encode_ansi(u"Меч ✓", &bad).has_value());
    EXPECT_EQ(bad, U'✓');
    // This character takes two UTF-16 units, and must be reported whole, not as half a pair.
    EXPECT_FALSE(runtime::encode_ansi(u"\U0001F600", &bad).has_value());
    EXPECT_EQ(bad, U'\U0001F600');
}

}  // namespace
