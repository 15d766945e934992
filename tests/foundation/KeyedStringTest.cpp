/*
 * Pins down how a text with a numeric key is built, copied, assigned and sorted by that key, and
 * how a set of texts keeps them unique and in order. Single keyed values are checked first, then
 * several go into an IKeySortedBag whose cursor must visit them by ascending key. The set tests
 * mostly read their result back through contents(), which joins the elements into one bracketed
 * string, so order, duplicates and empty texts show in a single comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "KeyedString.hpp"
#include "ParameterRows.hpp"
#include "SortedIStrings.hpp"

TEST(KeyedString, Construction)
{
    KeyedString none;
    EXPECT_EQ(none, "");
    EXPECT_EQ(none.key(), 0);

    // A null text becomes the empty text, and the key passed with it is kept.
    KeyedString fromNull(static_cast<const char*>(nullptr), 7);
    EXPECT_EQ(fromNull, "");
    EXPECT_EQ(fromNull.key(), 7);

    KeyedString fromIString(IString("DOUBLE"), 6);
    EXPECT_EQ(fromIString, "DOUBLE");
    EXPECT_EQ(key(fromIString), 6);
    EXPECT_STREQ(fromIString.className(), "KeyedString");
}

TEST(KeyedString, ACopyHasItsOwnKey)
{
    KeyedString original("INTEGER", 4);
    KeyedString copy(original);
    EXPECT_EQ(copy, "INTEGER");
    EXPECT_EQ(copy.key(), 4);
    EXPECT_EQ(copy.setKey(9), 9);
    EXPECT_EQ(original.key(), 4);
}

TEST(KeyedString, AssignmentYieldsTheKey)
{
    KeyedString target("x", 1);
    const KeyedString source("y", -3);
    // The assignment expression yields the key, here -3, and not the target, so it cannot be
    // chained like an ordinary assignment.
    EXPECT_EQ(target = source, -3);
    EXPECT_EQ(target, "y");
    EXPECT_EQ(target.key(), -3);

    KeyedString self("z", 5);
    const KeyedString& same = self; // through a reference: the compiler takes a plain self = self for a slip
    self = same;
    EXPECT_EQ(self, "z");
    EXPECT_EQ(self.key(), 5);
}

TEST(KeyedString, KeySortedBagWalksByKey)
{
    // Keys go in as 1, 0, 6, -1 and must come out as -1 0 1 6, so they compare as signed numbers
    // and not by insertion or text.
    IKeySortedBag<KeyedString, short> bag;
    bag.add(KeyedString("CHAR", 1));
    bag.add(KeyedString("", 0));
    bag.add(KeyedString("DOUBLE", 6));
    bag.add(KeyedString("NEGATIVE", -1));
    EXPECT_EQ(bag.elementWithKey(6), "DOUBLE");
    EXPECT_THROW(bag.elementWithKey(12), INotContainsKeyException);
    ICursor* cursor = bag.newCursor();
    std::string order;
    for (cursor->setToFirst(); cursor->isValid(); cursor->setToNext())
        order += std::to_string(bag.elementAt(*cursor).key()) + " ";
    delete cursor;
    EXPECT_EQ(order, "-1 0 1 6 ");
}

namespace {
// Positions count from 1, hence the inclusive upper bound. The brackets keep an empty text visible
// as [].
std::string contents(const SortedIStrings& set)
{
    std::string result;
    for (IPosition p = 1; p <= set.numberOfElements(); ++p)
        result += "[" + set.elementAtPosition(p).str() + "]";
    return result;
}
} // namespace

TEST(SortedIStrings, AddsEachTextOnceInOrder)
{
    SortedIStrings set;
    EXPECT_STREQ(set.className(), "SortedIStrings");
    set.add("b");
    set.add("a");
    set.add("b");
    EXPECT_EQ(contents(set), "[a][b]");
}

struct OrderRow : testsupport::NamedRow {
    const char* first;
    const char* second;
    const char* expected;
};
class SortedIStringsOrder : public testing::TestWithParam<OrderRow> {};

// The byte 0xC4 is 196 unsigned and sorts after 'z' (122); as a signed char it would be -60 and
// come first.
TEST_P(SortedIStringsOrder, ComparesUnsignedBytesShorterFirst)
{
    SortedIStrings set;
    set.add(GetParam().first);
    set.add(GetParam().second);
    EXPECT_EQ(contents(set), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SortedIStringsOrder,
                         testing::Values(OrderRow{"CapitalsFirst", "a", "A", "[A][a]"},
                                         OrderRow{"PrefixFirst", "ABCD", "ABC", "[ABC][ABCD]"},
                                         OrderRow{"HighBytesLast", "\xC4", "z", "[z][\xC4]"},
                                         OrderRow{"EmptyFirst", "x", "", "[][x]"}),
                         testsupport::rowName);

TEST(SortedIStrings, BadPositionsRaiseIPositionInvalidException)
{
    SortedIStrings set;
    EXPECT_EQ(set.numberOfElements(), 0u);
    EXPECT_THROW(set.elementAtPosition(1), IPositionInvalidException);
    set.add("x");
    EXPECT_THROW(set.elementAtPosition(0), IPositionInvalidException);
}

TEST(SortedIStrings, OneTextConstructorAndCopy)
{
    // A null text still adds one element, the empty text, so the count is 1 and not 0.
    SortedIStrings fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.numberOfElements(), 1u);
    EXPECT_EQ(fromNull.elementAtPosition(1), "");

    SortedIStrings one("line");
    SortedIStrings copy(one);
    copy.add("another");
    EXPECT_EQ(contents(one), "[line]");
    EXPECT_EQ(contents(copy), "[another][line]");
}

TEST(SortedIStrings, GrowsPastItsExpectedCount)
{
    SortedIStrings set;
    // The 250 numbers give distinct texts, so no add is dropped as a duplicate and the count must
    // match the loop.
    for (int i = 0; i < 250; ++i)
        set.add(IString::fromNumber(i));
    EXPECT_EQ(set.numberOfElements(), 250u);
    set.removeAll();
    EXPECT_EQ(set.numberOfElements(), 0u);
}
