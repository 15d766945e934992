/*
 * Checks how TemplateArray gets, fills, replaces and gives up its block of elements, mostly with
 * char elements whose bytes can be compared directly. TestColumn stands in where construction and
 * destruction matter; its counters are static, so a test that reads them sets them to 0 first.
 * Several tests compare block addresses to tell a new block from a kept one. The failure tests ask
 * for impossible sizes, so the exception comes from the real allocation and not from a refusal set
 * up by the test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TemplateArray.hpp"

// An element type that counts its constructions and destructions.
struct TestColumn {
    static int built;
    static int destroyed;
    TestColumn() { ++built; }
    TestColumn(const TestColumn&) { ++built; }
    // Assignment builds and destroys no object, so it leaves both counters alone.
    TestColumn& operator=(const TestColumn&) = default;
    ~TestColumn() { ++destroyed; }
    int value = 0;
};
int TestColumn::built = 0;
int TestColumn::destroyed = 0;

// Constructing with count 0 allocates nothing, so clear has to cope with a null block. Calling
// init with 0 is different, as the next test shows.
TEST(TemplateArray, CountZeroHasNoBlockAndClearChangesNothing)
{
    TemplateArray<char> array(0);
    EXPECT_EQ(array.size(), 0u);
    EXPECT_EQ(array.data(), nullptr);
    array.clear();
    EXPECT_EQ(array.data(), nullptr);
    EXPECT_EQ(array.autoDelete(), 1);
    EXPECT_STREQ(array.className(), "template < class T > class TemplateArray");
}

TEST(TemplateArray, InitWithZeroGivesABlockWithoutElements)
{
    TemplateArray<char> array(0);
    array.init(0, nullptr);
    EXPECT_EQ(array.size(), 0u);
    EXPECT_NE(array.data(), nullptr);

    TemplateArray<char> withSource(0, "abc");
    EXPECT_NE(withSource.data(), nullptr);
    const TemplateArray<char> noBlock(0);
    // The source has no block, yet its copy gets one without elements, just as init(0, nullptr)
    // does.
    TemplateArray<char> copyOfNoBlock(noBlock);
    EXPECT_NE(copyOfNoBlock.data(), nullptr);
}

TEST(TemplateArray, InitCopiesFromTheSourceOrLeavesTheElements)
{
    TemplateArray<char> array(2);
    array.init(4, "wxyz");
    ASSERT_EQ(array.size(), 4u);
    EXPECT_EQ(std::memcmp(array.data(), "wxyz", 4), 0);
    // With a null source nothing is copied in, so only the size and the presence of a block are
    // checked, not the contents.
    array.init(6, nullptr);
    EXPECT_EQ(array.size(), 6u);
    EXPECT_NE(array.data(), nullptr);
}

TEST(TemplateArray, ResizeKeepsTheLeadingElementsInANewBlock)
{
    TemplateArray<char> array(5, "abcde");
    const char* before = array.data();
    array.resize(5);
    EXPECT_NE(array.data(), before); // always a new block
    EXPECT_EQ(std::memcmp(array.data(), "abcde", 5), 0);

    // Shrinking keeps 'a' and 'b'. Growing to 4 afterwards carries over just those two, so the
    // comparison below stops at 2 and says nothing of the added elements.
    array.resize(2);
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(std::memcmp(array.data(), "ab", 2), 0);

    array.resize(4);
    ASSERT_EQ(array.size(), 4u);
    EXPECT_EQ(std::memcmp(array.data(), "ab", 2), 0);
}

TEST(TemplateArray, ACopyOwnsABlockOfItsOwn)
{
    TemplateArray<char> source(3, "abc");
    source.setAutoDelete(0);
    TemplateArray<char> copy(source);
    // The flag is not copied: the source has 0 here, and the copy starts with 1 because its block
    // is its own.
    EXPECT_EQ(copy.autoDelete(), 1);
    EXPECT_NE(copy.data(), source.data());
    *copy.element(0) = 'X';
    EXPECT_EQ(*source.element(0), 'a');
    source.setAutoDelete(1);

    TemplateArray<char> assigned(1);
    assigned = source;
    EXPECT_EQ(assigned.size(), 3u);
    EXPECT_EQ(std::memcmp(assigned.data(), "abc", 3), 0);
    // Through a reference: the compiler takes a plain self-assignment for a slip.
    const TemplateArray<char>& same = assigned;
    // Giving up the old block before copying from it would lose "abc" here, as source and target
    // are the same.
    assigned = same;
    EXPECT_EQ(std::memcmp(assigned.data(), "abc", 3), 0);
}

TEST(TemplateArray, ClearZeroesEveryElement)
{
    TemplateArray<char> array(3, "abc");
    array.clear();
    EXPECT_EQ(std::memcmp(array.data(), "\0\0\0", 3), 0);
}

TEST(TemplateArray, ElementsOfAClassAreBuiltAndDestroyedWithTheBlock)
{
    TestColumn::built = TestColumn::destroyed = 0;
    {
        TemplateArray<TestColumn> columns(3);
        EXPECT_EQ(TestColumn::built, 3);
        columns.element(2)->value = 7;
        EXPECT_EQ(columns.data()[2].value, 7);
    }
    // Read after the inner scope has ended, so the array's destructor has run for all 3 elements.
    EXPECT_EQ(TestColumn::destroyed, 3);
}

TEST(TemplateArray, ReleaseLeavesNoBlock)
{
    TestColumn::built = TestColumn::destroyed = 0;
    TemplateArray<TestColumn> columns(2);
    columns.release();
    // Checked while the array still exists, so the 2 destructions come from release and not from
    // the array's own end.
    EXPECT_EQ(TestColumn::destroyed, 2);
    EXPECT_EQ(columns.data(), nullptr);
    EXPECT_EQ(columns.size(), 0u);
}

TEST(TemplateArray, AFailedAllocationRaisesTheClassLibrarysIOutOfMemoryUnchanged)
{
    // 2 to the power 62 bytes, more than a 64-bit process can be given. The shift needs a size_t
    // of 64 bits.
    const std::size_t impossible = static_cast<std::size_t>(1) << 62;
    try {
        TemplateArray<char> array(impossible);
        FAIL() << "allocated";
    } catch (const IOutOfMemory& e) {
        EXPECT_EQ(e.errorId(), 0u); // the allocation handler's, not the array's own (13)
        EXPECT_STRNE(e.text(0), "Out of Memory");
    }

    TemplateArray<char> kept(3, "abc");
    EXPECT_THROW(kept.resize(impossible), IOutOfMemory);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(std::memcmp(kept.data(), "abc", 3), 0);

    // A count whose byte size overflows fails the same way.
    EXPECT_THROW(TemplateArray<TestColumn>(static_cast<std::size_t>(-1) / 2), IOutOfMemory);
}

TEST(TemplateArray, InitFromItsOwnBlockCopiesBeforeTheBlockGoes)
{
    TemplateArray<char> array(5, "abcde");
    // The source points at 'c' inside the array's own block, and 3 elements from there reach
    // exactly to its end. The new block must be filled before the old one is freed, or "cde" would
    // be read from freed memory.
    array.init(3, array.data() + 2);
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(std::memcmp(array.data(), "cde", 3), 0);
}
