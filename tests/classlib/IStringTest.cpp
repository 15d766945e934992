/*
 * Pins down the text rules of IString at their edges. Bytes compare as unsigned values, words and
 * positions count from one, and a position outside the text gives an empty result, not an error.
 * Lengths are in bytes, so a character of two bytes counts twice.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "IString.hpp"

// A character becomes a text only when asked: a number passed where a text is expected
// must not turn silently into a one-character string.
static_assert(!std::is_convertible_v<char, IString>);
static_assert(std::is_constructible_v<IString, char>);

TEST(IString, ComparesAsUnsignedBytesWithShorterFirst)
{
    EXPECT_LT(IString("ABC"), IString("ABCD"));
    EXPECT_LT(IString("Z"), IString("a"));
    // 0xC4 is 196 as an unsigned byte and sorts after z (122); as a signed char it would be -60
    // and sort before it.
    EXPECT_LT(IString("z"), IString("\xC4"));
    EXPECT_LT(IString(""), IString("A"));
}

TEST(IString, WordIsOneBasedAndBlankSeparated)
{
    IString line("SAMPLE   SAMPLE   comment");
    EXPECT_EQ(line.word(1), "SAMPLE");
    EXPECT_EQ(line.word(3), "comment");
    EXPECT_EQ(line.word(4), "");
    EXPECT_EQ(IString("").word(2), "");
}

TEST(IString, StrippedRemovesTheSixWhiteSpaceCharactersAtBothEnds)
{
    EXPECT_EQ(IString(" \t\r\n\v\fselect 1 ;\n ").stripped(), "select 1 ;");
    EXPECT_EQ(IString(" \t ").stripped(), "");
    EXPECT_EQ(IString("\xA0x\xA0").stripped(), "\xA0x\xA0");
}

TEST(IString, SubStringIsOneBased)
{
    IString text("abcdef");
    EXPECT_EQ(text.subString(2, 3), "bcd");
    EXPECT_EQ(text.subString(5), "ef");
    EXPECT_EQ(text.subString(0), "");
    EXPECT_EQ(text.subString(7), "");
}

TEST(IString, NullPointerGivesTheEmptyTextAndLengthsCountBytes)
{
    EXPECT_EQ(IString(static_cast<const char*>(nullptr)), "");
    // The explicit length keeps the zero byte inside the text; a search for the terminator would
    // stop after one byte.
    EXPECT_EQ(IString("a\0b", 3).length(), 3u);
    EXPECT_EQ(IString("\xC3\xA4").length(), 2u);
    EXPECT_EQ(IString::fromNumber(-1031), "-1031");
    EXPECT_EQ(IString::fromUnsigned(4294967295ull), "4294967295");
}
