#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ParameterRows.hpp"
#include "Utf8.hpp"
#include "Utf8ReferenceDecoder.hpp"

namespace {

struct LengthCase : testsupport::NamedRow {
    std::string bytes;
    std::size_t length; // of the character that starts them
};
class CharacterLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CharacterLength, IsAWellFormedSequenceOrOneByte)
{
    EXPECT_EQ(GetParam().length, utf8::characterLength(GetParam().bytes.data(), GetParam().bytes.size()));
}

// 'B' is written \x42 where it follows a hex escape.
const LengthCase lengthCases[] = {
    {"Ascii", "Ab", 1},
    {"TwoBytes", "\xC3\xA4", 2},
    {"ThreeBytes", "\xE2\x82\xAC", 3},
    {"FourBytes", "\xF0\x9F\x98\x80", 4},
    {"HighestCodePoint", "\xF4\x8F\xBF\xBF", 4},
    {"StrayContinuation", "\xA0\xA0", 1},
    {"LoneLeadBeforeAscii", "\xC3\x42", 1},
    {"SequenceCutByTheEnd", "\xE2\x82", 1},
    {"LeadBeforeAnotherLead", "\xE2\xC3\xA4", 1},
    {"OverlongTwoBytes", "\xC0\x80", 1},
    {"OverlongThreeBytes", "\xE0\x80\x80", 1},
    {"OverlongFourBytes", "\xF0\x80\x80\x80", 1},
    {"Surrogate", "\xED\xA0\x80", 1},
    {"AboveU10FFFF", "\xF4\x90\x80\x80", 1},
    {"NoLeadByteF5", "\xF5\x80\x80\x80", 1},
};

INSTANTIATE_TEST_SUITE_P(Sequences, CharacterLength, ::testing::ValuesIn(lengthCases), testsupport::rowName);

// The counting, the cutting and a decoder of the system's own must agree for every start
// (aligned to eight bytes or not) and every length, over ASCII, valid multi-byte
// characters and each kind of byte that is not part of one.
TEST(Utf8, CountAndPrefixAgreeWithAReferenceDecoderOnEverySlice)
{
    const testsupport::Utf8ReferenceDecoder decoder;
    if (!decoder.available()) GTEST_SKIP() << "no C.UTF-8 locale here";
    const std::string text = "ID \xC3\x84rger na\xC3\xAFve \xE2\x82\xAC 12 \xF0\x9F\x98\x80 x\x80\xBF\xFF"
                             "abcdefghij\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 A\xA0\xA0\xA0\x42 \xC3\x42 "
                             "\xE2\x82 \xC0\x80 \xED\xA0\x80 \xE0\x80\x80 end\xE2";
    for (std::size_t begin = 0; begin < text.size(); ++begin)
        for (std::size_t length = 0; begin + length <= text.size(); ++length) {
            const char* slice = text.data() + begin;
            const std::size_t expected = decoder.characters(slice, length);
            ASSERT_EQ(expected, utf8::count(slice, length)) << "begin " << begin << " length " << length;
            std::size_t characters = 0;
            ASSERT_EQ(length, utf8::prefix(slice, length, SIZE_MAX, characters));
            ASSERT_EQ(expected, characters) << "begin " << begin << " length " << length;
        }
}

TEST(Utf8, PrefixCutsBetweenCharacters)
{
    const std::string text = "a\xC3\x84\xE2\x82\xAC"; // a, Ä, €: 1 + 2 + 3 bytes
    std::size_t characters = 0;
    EXPECT_EQ(3u, utf8::prefix(text.data(), text.size(), 2, characters));
    EXPECT_EQ(2u, characters);
    EXPECT_EQ(6u, utf8::prefix(text.data(), text.size(), 3, characters));
    EXPECT_EQ(3u, characters);
    // In 5 bytes the euro sign is incomplete: its two bytes are two characters.
    EXPECT_EQ(4u, utf8::prefix(text.data(), 5, 3, characters));
    EXPECT_EQ(3u, characters);
    EXPECT_EQ(5u, utf8::prefix(text.data(), 5, 9, characters));
    EXPECT_EQ(4u, characters);
}

// A cut to a number of bytes ends between two characters of the one rule: it never keeps
// part of a sequence, and keeps a stray byte, which is a character of its own.
TEST(Utf8, PrefixBytesEndsBetweenCharacters)
{
    const std::string text = "a\xC3\x84\xE2\x82\xAC"; // a, Ä, €: 1 + 2 + 3 bytes
    EXPECT_EQ(6u, utf8::prefixBytes(text, 6));
    EXPECT_EQ(3u, utf8::prefixBytes(text, 5));
    EXPECT_EQ(1u, utf8::prefixBytes(text, 2));
    EXPECT_EQ(0u, utf8::prefixBytes(text, 0));
    EXPECT_EQ(2u, utf8::prefixBytes(std::string("a\xA0\xA0"), 2));
    EXPECT_EQ(2u, utf8::prefixBytes(std::string("a\xC3\x42"), 2)); // a lone lead byte
}

// Validity is "every character a well-formed sequence", at every offset of the fast ASCII
// runs, and ASCII-only is told apart.
TEST(Utf8, IsValidExactlyWhenNoByteStandsAlone)
{
    for (std::size_t at = 0; at < 70; ++at) {
        std::string text(70, 'a');
        bool ascii = false;
        ASSERT_TRUE(utf8::isValid(text.data(), text.size(), &ascii));
        EXPECT_TRUE(ascii);
        text[at] = '\xE9';
        EXPECT_FALSE(utf8::isValid(text.data(), text.size())) << at;
        if (at + 1 < text.size()) {
            text[at] = '\xC3';
            text[at + 1] = '\xA9';
            EXPECT_TRUE(utf8::isValid(text.data(), text.size(), &ascii)) << at;
            EXPECT_FALSE(ascii);
        }
    }
    for (const char* invalid : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(utf8::isValid(invalid, std::strlen(invalid))) << invalid;
}

} // namespace
