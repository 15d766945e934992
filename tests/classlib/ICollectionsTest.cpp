/*
 * Exercises the sorted collections through small sets and bags whose contents can be checked by
 * eye. The sets refuse an element whose value or key is already present, while the bag keeps equal
 * keys side by side. Positions count from 1, and a cursor has to be placed on an element before it
 * can be used. Wrong positions, missing keys and unusable cursors are expected to raise their own
 * exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ICollections.hpp"
#include "IString.hpp"

namespace {
struct Entry {
    int id;
    std::string name;
};
// The keyed collections are told only the element and key types, so they rely on finding this
// function through the namespace of Entry. It returns a reference into the element, valid no
// longer than the element itself.
const int& key(const Entry& e)
{
    return e.id;
}

template <class Collection> std::vector<std::string> names(const Collection& c)
{
    std::vector<std::string> result;
    // Runs up to and including the count, because position 1 is the first element; an empty
    // collection gives an empty list.
    for (IPosition p = 1; p <= c.numberOfElements(); ++p)
        result.push_back(c.elementAtPosition(p).name);
    return result;
}
} // namespace

TEST(ISortedSet, KeepsOneElementPerValueInAscendingOrder)
{
    ISortedSet<IString> set;
    EXPECT_TRUE(set.add("b"));
    EXPECT_TRUE(set.add("a"));
    EXPECT_FALSE(set.add("b"));
    ASSERT_EQ(set.numberOfElements(), 2u);
    EXPECT_EQ(set.elementAtPosition(1), "a");
    EXPECT_EQ(set.elementAtPosition(2), "b");
    EXPECT_TRUE(set.contains("a"));
    EXPECT_FALSE(set.contains("c"));
    set.removeAll();
    EXPECT_TRUE(set.isEmpty());
}

TEST(ISortedSet, GrowsBeyondItsExpectedNumber)
{
    // The 2 is an expectation, not a limit: 300 elements must still fit.
    ISortedSet<IString> set(2);
    for (int i = 0; i < 300; ++i)
        set.add(IString::fromNumber(1000 + i));
    EXPECT_EQ(set.numberOfElements(), 300u);
    // The last one added is 1000 + 299. The order is that of strings, which agrees with the
    // numbers because all have four digits.
    EXPECT_EQ(set.elementAtPosition(300), "1299");
}

TEST(ISortedSet, APositionOutsideOneToTheCountRaisesIPositionInvalidException)
{
    ISortedSet<IString> set;
    // While the set is empty even position 1 is outside the range. After one element is added, 0
    // and 2 are the nearest wrong positions on either side.
    EXPECT_THROW(set.elementAtPosition(1), IPositionInvalidException);
    set.add("x");
    EXPECT_THROW(set.elementAtPosition(0), IPositionInvalidException);
    EXPECT_THROW(set.elementAtPosition(2), IPositionInvalidException);
    try {
        set.elementAtPosition(2);
    } catch (const IPreconditionViolation& e) {
        EXPECT_STREQ(e.name(), "IPositionInvalidException");
        ASSERT_EQ(e.locationCount(), 1u);
        // The source file's own name: reports show no build directories.
        EXPECT_STREQ(e.locationAtIndex(0)->fileName(), "ICollections.cpp");
    }
}

TEST(IKeySortedSet, KeepsTheFirstElementOfEachKey)
{
    IKeySortedSet<Entry, int> set;
    EXPECT_TRUE(set.add({2, "two"}));
    EXPECT_TRUE(set.add({1, "one"}));
    // A refused element must not replace the one stored, so the name is checked below as well as
    // the result.
    EXPECT_FALSE(set.add({2, "second two"}));
    EXPECT_EQ(names(set), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(set.containsElementWithKey(2));
    EXPECT_EQ(set.elementWithKey(2).name, "two");
}

TEST(IKeySortedSet, AMissingKeyOrBadPositionRaisesItsException)
{
    IKeySortedSet<Entry, int> set;
    set.add({1, "one"});
    EXPECT_FALSE(set.containsElementWithKey(5));
    EXPECT_THROW(set.elementWithKey(5), INotContainsKeyException);
    EXPECT_THROW(set.elementAtPosition(0), IPositionInvalidException);
    EXPECT_THROW(set.elementAtPosition(2), IPositionInvalidException);
}

TEST(IKeySortedBag, KeepsEqualKeysInTheOrderAdded)
{
    IKeySortedBag<Entry, int> bag;
    bag.add({3, "c"});
    bag.add({1, "a1"});
    bag.add({1, "a2"});
    bag.add({-2, "minus"});
    EXPECT_EQ(bag.numberOfElements(), 4u);
    // Of several elements with the same key, the one added first is found.
    EXPECT_EQ(bag.elementWithKey(1).name, "a1");

    // The caller owns the new cursor. It starts on no element and is invalid until setToFirst()
    // places it.
    std::unique_ptr<ICursor> cursor(bag.newCursor());
    EXPECT_FALSE(cursor->isValid());
    std::vector<std::string> walked;
    for (cursor->setToFirst(); cursor->isValid(); cursor->setToNext())
        walked.push_back(bag.elementAt(*cursor).name);
    EXPECT_EQ(walked, (std::vector<std::string>{"minus", "a1", "a2", "c"}));
}

TEST(IKeySortedBag, MissingKeyAndInvalidCursorRaiseTheirExceptions)
{
    IKeySortedBag<Entry, int> bag;
    EXPECT_THROW(bag.elementWithKey(1), INotContainsKeyException);

    std::unique_ptr<ICursor> cursor(bag.newCursor());
    EXPECT_FALSE(cursor->setToFirst()); // an empty bag: no first element
    EXPECT_THROW(bag.elementAt(*cursor), ICursorInvalidException);

    bag.add({1, "a"});
    // The cursor was made while the bag was empty and can still be placed now that there is an
    // element.
    ASSERT_TRUE(cursor->setToFirst());
    cursor->invalidate();
    EXPECT_THROW(bag.elementAt(*cursor), ICursorInvalidException);

    // A cursor of another bag is not valid here.
    IKeySortedBag<Entry, int> other;
    other.add({1, "x"});
    std::unique_ptr<ICursor> foreign(other.newCursor());
    ASSERT_TRUE(foreign->setToFirst());
    // The foreign cursor is valid in its own bag and both bags hold one element, so it is the
    // mismatch of bags that raises the exception.
    EXPECT_THROW(bag.elementAt(*foreign), ICursorInvalidException);
}
