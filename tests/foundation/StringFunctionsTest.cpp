/*
 * Covers helpers that test, count, search, copy and trim text in plain char buffers. Most copy
 * tests first fill the buffer with 'Q', so a byte that was not written stays visible and shows
 * where a function stopped. The functions that change a buffer in place share one table of rows,
 * each with a function pointer, an input and the expected text. The last test follows
 * replaceString(), which keeps a heap copy in a pointer supplied by the caller.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ParameterRows.hpp"
#include "StringFunctions.hpp"

namespace {
const char* const noText = nullptr;
}

TEST(StringFunctions, HasTextAndSafeLength)
{
    EXPECT_EQ(hasText(noText), 0);
    EXPECT_EQ(hasText(""), 0);
    EXPECT_EQ(hasText(" "), 1);
    EXPECT_EQ(safeLength(noText), 0u);
    EXPECT_EQ(safeLength(""), 0u);
    EXPECT_EQ(safeLength("abc"), 3u);
}

struct BlankRow : testsupport::NamedRow {
    std::string text;
    short blank;
};
class StringFunctionsIsBlank : public testing::TestWithParam<BlankRow> {};

TEST_P(StringFunctionsIsBlank, OnlyTheSixWhiteSpaceCharactersAreBlank)
{
    EXPECT_EQ(isBlank(GetParam().text.c_str()), GetParam().blank);
}

// An empty text counts as blank. The byte 0xA0, a no-break space in Latin-1, does not.
INSTANTIATE_TEST_SUITE_P(Rows, StringFunctionsIsBlank,
                         testing::Values(BlankRow{"Empty", "", 1}, BlankRow{"AllSix", " \t\r\n\v\f", 1},
                                         BlankRow{"LetterInside", " x ", 0}, BlankRow{"HighByte", "\xA0", 0}),
                         testsupport::rowName);

TEST(StringFunctions, IsBlankNStopsAtTheCountAndAZeroIsNotBlank)
{
    // With a count of 0 nothing needs to be read, so a null pointer is accepted and the result is
    // blank.
    EXPECT_EQ(isBlankN(noText, 0), 1);
    EXPECT_EQ(isBlankN("  x", 2), 1);
    EXPECT_EQ(isBlankN(" \0 ", 3), 0);
}

TEST(StringFunctions, CountChar)
{
    const char text[] = "a,b,,c";
    // The commas stand at indexes 1, 3 and 4; a count of 3 covers indexes 0 to 2 and finds only
    // the first.
    EXPECT_EQ(countCharN(text, ',', 6), 3);
    EXPECT_EQ(countCharN(text, ',', 3), 1);
    EXPECT_EQ(countCharN(noText, ',', 0), 0);
    // The count and not the terminator sets the end, so both zeros are found; countChar() stops at
    // the terminator and does not count it.
    EXPECT_EQ(countCharN("a\0b\0", '\0', 4), 2);
    EXPECT_EQ(countChar("a,b", '\0'), 0);
    EXPECT_EQ(countChar("a,b", ','), 1);
}

TEST(StringFunctions, FindLastCharN)
{
    const char text[] = "a/b/c";
    EXPECT_EQ(findLastCharN(text, '/', 5), text + 3);
    // The slashes stand at indexes 1 and 3. A count of 3 ends before the second, so the first is
    // the last one found.
    EXPECT_EQ(findLastCharN(text, '/', 3), text + 1);
    EXPECT_EQ(findLastCharN(text, '/', 1), nullptr);
    EXPECT_EQ(findLastCharN(text, '/', 0), nullptr);
    // A count of 6 takes in the terminator at index 5, which can then be searched for like any
    // other character.
    EXPECT_EQ(findLastCharN(text, '\0', 6), text + 5);
}

TEST(StringFunctions, CopyBoundedFillsWithZerosAndTerminates)
{
    // The field needs one byte more than the count of 8, because copyBounded() puts its terminator
    // behind the counted bytes.
    char field[9];
    std::memset(field, 'Q', sizeof field);
    copyBounded(field, "SAMPLE  ", 8);
    EXPECT_EQ(std::string(field, 9), std::string("SAMPLE  \0", 9));

    std::memset(field, 'Q', sizeof field);
    EXPECT_EQ(copyBounded(field, "AB", 8), field);
    EXPECT_EQ(std::string(field, 9), std::string("AB\0\0\0\0\0\0\0", 9));

    std::memset(field, 'Q', sizeof field);
    copyBounded(field, "longer than eight", 8);
    EXPECT_EQ(std::string(field, 9), std::string("longer t\0", 9));

    std::memset(field, 'Q', sizeof field);
    // A null source leaves the eight counted bytes as they were but still sets the terminator at
    // index 8.
    copyBounded(field, noText, 8);
    EXPECT_EQ(std::string(field, 9), std::string("QQQQQQQQ\0", 9));

    copyBounded(field, "x", 0);
    EXPECT_EQ(field[0], '\0');
}

TEST(StringFunctions, CopyPaddedWritesNoTerminator)
{
    char buffer[8];
    std::memset(buffer, 'Q', sizeof buffer);
    // The count is the full width: three characters of text and two of fill, with the sixth byte
    // left alone.
    copyPadded(buffer, "abc", 'f', 5);
    EXPECT_EQ(std::string(buffer, 6), "abcffQ");

    std::memset(buffer, 'Q', sizeof buffer);
    copyPadded(buffer, "abc", 'f', 2);
    EXPECT_EQ(std::string(buffer, 3), "abQ");

    std::memset(buffer, 'Q', sizeof buffer);
    copyPadded(buffer, "abc", 'f', 0);
    EXPECT_EQ(buffer[0], 'Q');
}

TEST(StringFunctions, CopyPaddedTerminated)
{
    char buffer[8];
    std::memset(buffer, 'Q', sizeof buffer);
    // Here the count includes the terminator, so 5 gives "abc", one fill character and a zero, and
    // 3 leaves room for "ab" only.
    copyPaddedTerminated(buffer, "abc", 'f', 5);
    EXPECT_EQ(std::string(buffer, 6), std::string("abcf\0Q", 6));

    copyPaddedTerminated(buffer, "abc", 'f', 3);
    EXPECT_STREQ(buffer, "ab");
    copyPaddedTerminated(buffer, "abc", 'f', 1);
    EXPECT_STREQ(buffer, "");

    std::memset(buffer, 'Q', sizeof buffer);
    // Even a count of 0 writes a zero into the first byte, so a non-null buffer must have at least
    // one; a null buffer is returned as null.
    copyPaddedTerminated(buffer, "abc", 'f', 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(copyPaddedTerminated(nullptr, "abc", 'f', 0), nullptr);
}

struct TrimRow : testsupport::NamedRow {
    char* (*function)(char*);
    const char* before;
    const char* after;
};
class StringFunctionsInPlace : public testing::TestWithParam<TrimRow> {};

TEST_P(StringFunctionsInPlace, ChangesTheBufferAndReturnsIt)
{
    // The functions write to their argument, so the literal is copied to a writable buffer first.
    // A row's text must fit 32 bytes with its terminator, as strcpy checks no bound.
    char buffer[32];
    std::strcpy(buffer, GetParam().before);
    EXPECT_EQ(GetParam().function(buffer), buffer);
    EXPECT_STREQ(buffer, GetParam().after);
}

// The literal "\xC4" is split from "BC" because a hex escape swallows all hex digits after it, and
// B and C are such digits.
INSTANTIATE_TEST_SUITE_P(Rows, StringFunctionsInPlace,
                         testing::Values(TrimRow{"TrimLeading", trimLeading, "  x y ", "x y "},
                                         TrimRow{"TrimLeadingAllBlank", trimLeading, "   ", ""},
                                         TrimRow{"TrimLeadingKeepsHighByte", trimLeading, "\xA0 x", "\xA0 x"},
                                         TrimRow{"TrimTrailing", trimTrailing, " x \t\n", " x"},
                                         TrimRow{"TrimTrailingAllBlank", trimTrailing, " \t ", ""},
                                         TrimRow{"TrimTrailingKeepsHighByte", trimTrailing, "x\xA0", "x\xA0"},
                                         TrimRow{"StripLineEnd", stripLineEnd, "x \r\n\n", "x "},
                                         TrimRow{"StripLineEndInsideUnchanged", stripLineEnd, "x\r\ny",
                                                 "x\r\ny"},
                                         TrimRow{"ToUpperCase", toUpperCase, "Abc-z1", "ABC-Z1"},
                                         TrimRow{"ToLowerCaseOnlyAscii", toLowerCase,
                                                 "\xC4"
                                                 "BC",
                                                 "\xC4"
                                                 "bc"}),
                         testsupport::rowName);

TEST(StringFunctions, NullAndEmptyInputsOfTheInPlaceFunctions)
{
    char empty[1] = "";
    // An empty text yields null, while a text of blanks, as in the TrimLeadingAllBlank row, yields
    // the buffer holding "". Callers have to allow for both.
    EXPECT_EQ(trimLeading(empty), nullptr);
    EXPECT_EQ(trimLeading(nullptr), nullptr);
    EXPECT_EQ(toLowerCase(nullptr), nullptr);
    EXPECT_EQ(toUpperCase(nullptr), nullptr);
}

TEST(StringFunctions, ReplaceStringHoldsAFreshCopyAndReleasesIt)
{
    // The holder starts as null so that the first call finds no old copy to release.
    char* held = nullptr;
    char source[] = "abc";
    char* copy = replaceString(&held, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, held);
    EXPECT_NE(copy, source);
    EXPECT_STREQ(held, "abc");

    EXPECT_STREQ(replaceString(&held, "longer text"), "longer text");
    // A null source empties the holder, so the test ends with no copy left to free.
    EXPECT_EQ(replaceString(&held, nullptr), nullptr);
    EXPECT_EQ(held, nullptr);
}
