#include <gtest/gtest.h>

#include "IString.hpp"

TEST(IString, ComparesAsUnsignedBytesWithShorterFirst)
{
    EXPECT_LT(IString("ABC"), IString("ABCD"));
    EXPECT_LT(IString("Z"), IString("a"));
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
