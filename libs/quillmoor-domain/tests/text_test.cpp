/*
 * Pins down the UTF-8 text helpers on short literals, with inputs for which a plain byte-by-byte
 * or ASCII approach would give a different answer.
 */
#include "quillmoor/domain/text.hpp"

#include <gtest/gtest.h>

using namespace quillmoor::domain;

namespace {

TEST(Text, TrimRemovesUnicodeWhiteSpaceOnly) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"  Maison  ", "Maison"}, {"\t\n Café \r", "Café"},     {"\u00A0Nbsp\u3000", "Nbsp"}, {"   ", ""}, {"", ""},
        {"a b", "a b"},           {"\u200Bzero", "\u200Bzero"},  // ZWSP is not White_Space
    };
    for (const auto& c : cases) EXPECT_EQ(trim_whitespace(c.in), c.out) << c.in;
}

TEST(Text, CountsCodePointsNotBytes) {
    EXPECT_EQ(count_code_points(""), 0u);
    EXPECT_EQ(count_code_points("été"), 3u);
    // Three bytes in UTF-8 but one code point.
    EXPECT_EQ(count_code_points("€"), 1u);
    EXPECT_EQ(count_code_points("😀a"), 2u);
}

TEST(Text, LowerCasingIsFullUnicodeAndLocaleFree) {
    EXPECT_EQ(to_lower("ÉCOLE Ça"), "école ça");
    // One code point becomes two, so lower-casing can lengthen a text.
    EXPECT_EQ(to_lower("İ"), "i\u0307");  // no Turkish tailoring
    EXPECT_EQ(to_lower("STRASSE ÄÖÜ"), "strasse äöü");
}

TEST(Text, Utf8Validation) {
    EXPECT_TRUE(is_valid_utf8("plain café €"));
    // Decoders often put U+FFFD in place of bad bytes, so a check that merely looked for it after
    // decoding would refuse this valid text.
    EXPECT_TRUE(is_valid_utf8("\xEF\xBF\xBD"));   // a real U+FFFD
    EXPECT_FALSE(is_valid_utf8("\xC3"));          // truncated
    EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(is_valid_utf8("caf\xE9"));       // Latin-1
}

}  // namespace
