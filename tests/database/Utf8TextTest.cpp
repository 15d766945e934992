#include <gtest/gtest.h>

#include <string>

#include "Utf8Text.hpp"

namespace {
// One character per byte that is not a continuation byte (10xxxxxx).
std::size_t leadsOneByOne(const std::string& text, std::size_t begin, std::size_t length)
{
    std::size_t n = 0;
    for (std::size_t i = begin; i < begin + length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

// The word-at-a-time count must agree with a byte-by-byte count for every start
// (aligned or not) and every length, across ASCII, two-, three- and four-byte
// characters and stray bytes.
TEST(Utf8Text, CountLeadsAgreesWithAByteByByteCountOnEverySlice)
{
    const std::string text = "ID \xC3\x84rger na\xC3\xAFve \xE2\x82\xAC 12 \xF0\x9F\x98\x80 x\x80\xBF\xFF"
                             "abcdefghij\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 end";
    for (std::size_t begin = 0; begin < text.size(); ++begin)
        for (std::size_t length = 0; begin + length <= text.size(); ++length)
            ASSERT_EQ(utf8::countLeads(text.data() + begin, length), leadsOneByOne(text, begin, length))
                << "begin " << begin << " length " << length;
}

TEST(Utf8Text, PrefixKeepsWholeCharactersOnly)
{
    const std::string text = "a\xC3\x84\xE2\x82\xAC"; // a, Ä, €: 1 + 2 + 3 bytes
    std::size_t characters = 0;
    EXPECT_EQ(utf8::prefix(text.data(), text.size(), 2, characters), 3u);
    EXPECT_EQ(characters, 2u);
    // The euro sign does not fit into 5 bytes, so it is left out whole.
    EXPECT_EQ(utf8::prefix(text.data(), 5, 3, characters), 3u);
    EXPECT_EQ(characters, 2u);
}
