#include <gtest/gtest.h>

#include <cstdint>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <clocale>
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

struct DecodeCase : testsupport::NamedRow {
    std::string bytes;
    char32_t codePoint;
    std::size_t length;
    bool ownByte;
};
class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheCharacterOfTheSequenceOrOfTheByte)
{
    const utf8::Character c = utf8::decode(GetParam().bytes.data(), GetParam().bytes.size());
    EXPECT_EQ(GetParam().codePoint, c.codePoint);
    EXPECT_EQ(GetParam().length, c.length);
    EXPECT_EQ(GetParam().ownByte, c.ownByte);
}

const DecodeCase decodeCases[] = {
    {"Ascii", "A\xC3\xA9", U'A', 1, false},
    {"TwoBytes", "\xC3\xA9", U'\u00E9', 2, false},
    {"ThreeBytes", "\xE2\x82\xAC", U'\u20AC', 3, false},
    {"FourBytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4, false},
    {"HighestCodePoint", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, false},
    {"Latin1ByteIsItsCharacter", "\xE9t", U'\u00E9', 1, true},
    {"StrayContinuation", "\x80", U'\u0080', 1, true},
    {"OverlongLead", "\xC0\x80", U'\u00C0', 1, true},
    {"SequenceCutByTheEnd", "\xF0\x9F\x98", U'\u00F0', 1, true},
};

INSTANTIATE_TEST_SUITE_P(Characters, Decode, ::testing::ValuesIn(decodeCases), testsupport::rowName);

// Where the C library's UTF-8 decoder reads a character, decode reads the same one, and
// where it reads none, decode reads the byte as a character of its own. (The library reads
// values above U+10FFFF too; the length cases above hold those.)
TEST(Utf8, DecodeAgreesWithTheCLibrary)
{
    const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!utf8Locale) GTEST_SKIP() << "no C.UTF-8 locale here";
    const locale_t previous = uselocale(utf8Locale);
    const std::string text = "ID \xC3\x84rger \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF x\x80\xBF\xFF "
                             "caf\xE9 \xC3\x42 \xE2\x82 \xC0\x80 \xED\xA0\x80 end\xF0\x9F";
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Character c = utf8::decode(text.data() + i, text.size() - i);
        std::mbstate_t state{};
        wchar_t wide = 0;
        // With a state of its own (and the thread's own locale) mbrtowc shares nothing.
        // NOLINTNEXTLINE(concurrency-mt-unsafe)
        const std::size_t used = std::mbrtowc(&wide, text.data() + i, text.size() - i, &state);
        const bool library = used != static_cast<std::size_t>(-1) && used != static_cast<std::size_t>(-2);
        EXPECT_EQ(!library, c.ownByte) << "at " << i;
        EXPECT_EQ(library ? used : 1u, c.length) << "at " << i;
        EXPECT_EQ(library ? static_cast<char32_t>(wide) : static_cast<unsigned char>(text[i]), c.codePoint)
            << "at " << i;
        i += c.length;
    }
    uselocale(previous);
    freelocale(utf8Locale);
}

std::string repaired(const std::string& text)
{
    std::string out(utf8::repairedSize(text.data(), text.size()), '?');
    char* end = utf8::repair(text.data(), text.size(), out.data());
    EXPECT_EQ(end, out.data() + out.size()) << "repairedSize is what repair writes";
    return out;
}

struct RepairCase : testsupport::NamedRow {
    std::string text;
    std::string repaired;
};
class Repair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(Repair, WritesEachByteOfItsOwnAsItsLatin1CharacterAndKeepsTheRest)
{
    EXPECT_EQ(GetParam().repaired, repaired(GetParam().text));
}

const RepairCase repairCases[] = {
    {"Empty", "", ""},
    {"ValidTextIsKept", "caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC",
     "caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC"},
    {"Latin1Text", "caf\xE9 \xFF", "caf\xC3\xA9 \xC3\xBF"},
    {"OneStrayByteLeavesTheUtf8", "caf\xC3\xA9 \xFF caf\xC3\xA9", "caf\xC3\xA9 \xC3\xBF caf\xC3\xA9"},
    {"OverlongForm", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"SequenceCutByTheEnd", "ab\xE2\x82", "ab\xC3\xA2\xC2\x82"},
    {"StrayBytesInARow", "\x80\x81\xA0", "\xC2\x80\xC2\x81\xC2\xA0"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Repair, ::testing::ValuesIn(repairCases), testsupport::rowName);

// What repair writes is valid UTF-8 that holds the very characters the rule reads, for
// every slice of a text with each kind of byte that is not part of a sequence.
TEST(Utf8, RepairedTextIsValidAndDecodesToTheSameCharacters)
{
    const std::string text = "ID \xC3\x84rger \xE2\x82\xAC \xF0\x9F\x98\x80 x\x80\xBF\xFF caf\xE9 "
                             "\xC3\x42 \xE2\x82 \xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80 end\xF0\x9F";
    const auto characters = [](const std::string& s) {
        std::u32string decoded;
        for (std::size_t i = 0; i < s.size();) {
            const utf8::Character c = utf8::decode(s.data() + i, s.size() - i);
            decoded += c.codePoint;
            i += c.length;
        }
        return decoded;
    };
    for (std::size_t begin = 0; begin < text.size(); ++begin)
        for (std::size_t length = 0; begin + length <= text.size(); ++length) {
            const std::string slice = text.substr(begin, length);
            const std::string out = repaired(slice);
            ASSERT_TRUE(utf8::isValid(out.data(), out.size())) << "begin " << begin << " length " << length;
            ASSERT_EQ(characters(slice), characters(out)) << "begin " << begin << " length " << length;
        }
}

} // namespace
