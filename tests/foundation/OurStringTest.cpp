/*
 * Specifies a string whose length is kept apart from its text: length() counts a block that may
 * contain zero characters, while comparisons stop at the first zero, as strcmp does. In these
 * tests size() is one more than length(), for the terminator, and block() reads that many bytes so
 * that embedded zeros can be checked. A string without a block, which release() leaves behind,
 * counts as null in comparisons and differs from the empty text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "OurString.hpp"
#include "ParameterRows.hpp"

namespace {
const char* const noText = nullptr;

// The whole block, zero characters included.
std::string block(const OurString& s)
{
    // The explicit size matters: built from the pointer alone, the result would end at the first
    // zero.
    return std::string(s.data(), s.size());
}
} // namespace

TEST(OurString, NullAndEmptyGiveTheEmptyTextOfLengthZero)
{
    for (const char* source : {noText, ""}) {
        OurString s(source);
        EXPECT_EQ(s.length(), 0u);
        // This one is an ASSERT because the next line reads the first byte, which must exist.
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s.data()[0], '\0');
    }
    EXPECT_STREQ(OurString().className(), "OurString");
}

TEST(OurString, CountAndTextConstructor)
{
    OurString abc("abc");
    EXPECT_EQ(abc.length(), 3u);
    EXPECT_EQ(block(abc), std::string("abc\0", 4));

    OurString ab(2, "abc");
    EXPECT_EQ(ab.length(), 2u);
    EXPECT_EQ(block(ab), std::string("ab\0", 3));

    // A count without a text gives that many zeros: length 5, a block of 6 with the terminator,
    // and still equal to "".
    OurString zeros(5, nullptr);
    EXPECT_EQ(zeros.length(), 5u);
    EXPECT_EQ(block(zeros), std::string(6, '\0'));
    EXPECT_TRUE(zeros == "");
}

TEST(OurString, CountLargerThanTheTextReadsNoFurtherThanItsEnd)
{
    // The source has only two characters, so the other four become zeros; with the terminator the
    // block is 2 + 4 + 1 = 7 bytes.
    OurString s(6, "ab");
    EXPECT_EQ(s.length(), 6u);
    EXPECT_EQ(block(s), std::string("ab\0\0\0\0\0", 7));
}

TEST(OurString, CopyKeepsTheWholeBlock)
{
    OurString zeros(3, nullptr);
    // This places text behind three zeros, which a copy that stopped at the first zero would lose.
    zeros += "ab";
    OurString copy(zeros);
    EXPECT_EQ(block(copy), block(zeros));
    EXPECT_NE(copy.data(), zeros.data());
}

TEST(OurString, AppendingText)
{
    OurString s("ab");
    s += "cd";
    EXPECT_TRUE(s == "abcd");
    EXPECT_EQ(s.length(), 4u);
    s += noText;
    s += "";
    EXPECT_TRUE(s == "abcd");
    EXPECT_EQ(s.length(), 4u);
    s += OurString("ef");
    EXPECT_TRUE(s == "abcdef");
}

TEST(OurString, AppendingBehindZerosStillReadsAsTheEmptyText)
{
    OurString s(3, nullptr);
    // Appending starts at the length, 3, and not at the first zero, so the new length is 3 + 2 = 5
    // although the text still reads as empty.
    s += "ab";
    EXPECT_EQ(s.length(), 5u);
    EXPECT_TRUE(s == "");
    EXPECT_EQ(block(s), std::string("\0\0\0ab\0", 6));
}

TEST(OurString, AppendingItsOwnTextCopiesItFirst)
{
    OurString s("ab");
    // The source lies in the string's own block, so it must be copied before that block is changed
    // or freed.
    s += s.data();
    EXPECT_TRUE(s == "abab");
    s += s;
    EXPECT_TRUE(s == "abababab");
}

TEST(OurString, AssignmentReplacesTheBlock)
{
    OurString s("something long");
    s = "xyz";
    EXPECT_EQ(s.length(), 3u);
    EXPECT_EQ(block(s), std::string("xyz\0", 4));
    s = noText;
    EXPECT_EQ(s.length(), 0u);
    EXPECT_EQ(block(s), std::string("\0", 1));

    OurString other(2, nullptr);
    // Assigning another OurString takes its whole block, here two zeros and the terminator, where
    // a plain pointer is read only up to its first zero.
    s = other;
    EXPECT_EQ(block(s), block(other));
    const OurString& same = s; // through a reference: the compiler takes a plain s = s for a slip
    s = same;
    EXPECT_EQ(block(s), block(other));

    OurString own("abcdef");
    // The source starts inside the block being replaced, two characters in, so its text must be
    // taken before the old block goes.
    own = own.data() + 2;
    EXPECT_TRUE(own == "cdef");
}

TEST(OurString, ClearKeepsTheLength)
{
    OurString s("abc");
    s.clear();
    EXPECT_EQ(s.length(), 3u);
    EXPECT_TRUE(s == "");
}

TEST(OurString, ComparesTextsAsStrcmpDoes)
{
    OurString abc("abc");
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE(abc < "abd");
    EXPECT_TRUE(abc <= "abd");
    EXPECT_TRUE(abc != OurString("abd"));
    EXPECT_TRUE(OurString("abd") > abc);
    EXPECT_TRUE(abc >= "abc");
    EXPECT_TRUE(OurString("\xC4") > "z"); // bytes compare unsigned
}

// Comparisons where a side is null: a null pointer, or a string without a block.
struct NullRow : testsupport::NamedRow {
    bool thisNull;
    bool otherNull;
    bool eq, ne, le, ge, lt, gt;
};
class OurStringNullComparison : public testing::TestWithParam<NullRow> {};

TEST_P(OurStringNullComparison, FollowsTheTable)
{
    const NullRow& row = GetParam();
    OurString self("abc");
    if (row.thisNull) self.release();
    OurString other("abc");
    if (row.otherNull) other.release();
    // The pointer is null exactly when the other string has no block, so one row serves both forms
    // of the operand.
    const char* pointer = row.otherNull ? nullptr : "abc";

    EXPECT_EQ(self == pointer, row.eq);
    EXPECT_EQ(self != pointer, row.ne);
    EXPECT_EQ(self <= pointer, row.le);
    EXPECT_EQ(self >= pointer, row.ge);
    EXPECT_EQ(self < pointer, row.lt);
    EXPECT_EQ(self > pointer, row.gt);
    // Another string takes part through its block, with the same results.
    EXPECT_EQ(self == other, row.eq);
    EXPECT_EQ(self != other, row.ne);
    EXPECT_EQ(self <= other, row.le);
    EXPECT_EQ(self >= other, row.ge);
    EXPECT_EQ(self < other, row.lt);
    EXPECT_EQ(self > other, row.gt);
}

// Two nulls are equal, and a null side is less than a text. With just one side null, however, both
// <= and >= yield false even where < or > yields true, so <= cannot be rewritten as "less or equal
// by parts".
INSTANTIATE_TEST_SUITE_P(
    Sides, OurStringNullComparison,
    testing::Values(NullRow{"BothNull", true, true, true, false, true, true, false, false},
                    NullRow{"ThisNull", true, false, false, true, false, false, true, false},
                    NullRow{"OtherNull", false, true, false, true, false, false, false, true}),
    testsupport::rowName);

TEST(OurString, TheEmptyTextIsNotNull)
{
    // A string built from a null pointer still owns a block with a terminator, so it equals "" but
    // not null.
    OurString empty(noText);
    EXPECT_FALSE(empty == noText);
    EXPECT_FALSE(empty == nullptr);
    EXPECT_TRUE(empty == "");
}

TEST(OurString, Concatenation)
{
    // With a literal on the left, the operator cannot be a member of OurString.
    OurString r1 = "ab" + OurString("cd");
    EXPECT_TRUE(r1 == "abcd");
    EXPECT_EQ(r1.length(), 4u);

    OurString r2 = OurString("ab") + noText;
    EXPECT_TRUE(r2 == "ab");
    EXPECT_EQ(r2.length(), 2u);

    OurString r3 = OurString("ab") + OurString("cd");
    EXPECT_TRUE(r3 == "abcd");
    EXPECT_EQ(r3.length(), 4u);

    // Lengths count the whole block: zeros of the left operand stay in front.
    OurString r4 = OurString(2, nullptr) + "x";
    EXPECT_EQ(r4.length(), 3u);
    EXPECT_EQ(block(r4), std::string("\0\0x\0", 4));
}
