/*
 * Checks the class names that objects report and the ownership rules of TemplatePointer. Each
 * pointee holds a reference to a counter in the test and raises it in its destructor, so the test
 * can tell how often a delete ran after the object is gone. The auto-delete flag decides whether
 * destruction, assign() and autoRelease() delete the pointee. Counters are declared before the
 * pointers that may still own something at the end of a test, because they must outlive them.
 */
#include <gtest/gtest.h>

#include "KeyedString.hpp"
#include "NamedObject.hpp"
#include "SortedIStrings.hpp"
#include "TemplateArray.hpp"
#include "TemplatePointer.hpp"

namespace {
// A pointee that counts its destructions.
struct Pointee {
    explicit Pointee(int& deletions) : deletions_(deletions) {}
    // Virtual, so that a delete through Pointee* also runs the destructor of DerivedPointee.
    virtual ~Pointee() { ++deletions_; }
    int& deletions_;
};
struct DerivedPointee : Pointee {
    DerivedPointee(int& deletions, int& derivedDeletions) : Pointee(deletions), derived_(derivedDeletions) {}
    ~DerivedPointee() override { ++derived_; }
    int& derived_;
};
struct Element {
    int value = 0;
};
} // namespace

TEST(NamedObject, ClassNameTexts)
{
    EXPECT_STREQ(NamedObject().className(), "NamedObject");
    TemplatePointer<Pointee> pointer(nullptr);
    EXPECT_STREQ(pointer.className(), "TemplatePointer");
    // The qualified call bypasses virtual dispatch and reaches the base class's own text.
    EXPECT_STREQ(static_cast<AutoObject&>(pointer).AutoObject::className(), "AutoObject");
}

TEST(NamedObject, SameClassNameComparesTheTexts)
{
    TemplateArray<char> chars(1);
    TemplateArray<Element> elements(1);
    // The two arrays are different types, yet they count as the same class because the name text
    // leaves out the element type.
    EXPECT_EQ(chars.sameClassName(elements), 1);
    EXPECT_EQ(chars.sameClassName(chars), 1);
    EXPECT_EQ(KeyedString().sameClassName(SortedIStrings()), 0);
    EXPECT_EQ(NamedObject().sameClassName(KeyedString()), 0);
}

TEST(TemplatePointer, BuiltWithNullStaysEmptyAndDeletesNothing)
{
    TemplatePointer<Pointee> pointer(nullptr);
    EXPECT_EQ(pointer.get(), nullptr);
    // The flag is on from construction, so tests that never set it expect deletion.
    EXPECT_EQ(pointer.autoDelete(), 1);
    pointer.release();
}

TEST(TemplatePointer, DestructionDeletesThePointeeThroughItsVirtualDestructor)
{
    int deletions = 0, derivedDeletions = 0;
    {
        // The inner block ends the pointer's life before the counters are read. One delete must
        // raise both.
        TemplatePointer<Pointee> pointer(new DerivedPointee(deletions, derivedDeletions));
    }
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(derivedDeletions, 1);
}

TEST(TemplatePointer, AClearedFlagLeavesThePointeeAlive)
{
    int deletions = 0;
    // With the flag cleared the pointer never frees this object, so the test deletes it itself
    // after the check.
    Pointee* kept = new Pointee(deletions);
    {
        TemplatePointer<Pointee> pointer(kept);
        EXPECT_EQ(pointer.setAutoDelete(0), 0);
    }
    EXPECT_EQ(deletions, 0);
    delete kept;
}

TEST(TemplatePointer, AssignStoresReturnsAndDeletesAnOwnedOldPointee)
{
    int deletions = 0;
    TemplatePointer<Pointee> pointer(nullptr);
    Pointee* first = new Pointee(deletions);
    EXPECT_EQ(pointer.assign(first), first);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(pointer.get(), first);

    Pointee* second = new Pointee(deletions);
    // Replacing first deletes it, which makes the count 1; second stays owned and goes when the
    // pointer is destroyed.
    EXPECT_EQ(pointer.assign(second), second);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(static_cast<Pointee*>(pointer), second);
}

TEST(TemplatePointer, AssignSparesTheOldPointeeOfAPointerThatDoesNotOwnIt)
{
    int deletions = 0;
    // This pointee lives on the stack and must never be deleted, so the flag has to be cleared
    // before assign() replaces it.
    Pointee partner(deletions);
    TemplatePointer<Pointee> pointer(&partner);
    pointer.setAutoDelete(0);
    pointer.assign(nullptr);
    EXPECT_EQ(deletions, 0);
}

TEST(TemplatePointer, ReleaseEmptiesAndASecondReleaseDeletesNothing)
{
    int deletions = 0;
    TemplatePointer<Pointee> pointer(new Pointee(deletions));
    pointer.release();
    EXPECT_EQ(pointer.get(), nullptr);
    EXPECT_EQ(deletions, 1);
    pointer.release();
    EXPECT_EQ(deletions, 1);
}

TEST(AutoObject, AutoReleaseFollowsTheFlagAtThatMoment)
{
    int deletions = 0;
    TemplatePointer<Pointee> pointer(new Pointee(deletions));
    pointer.setAutoDelete(0);
    pointer.autoRelease();
    // With the flag off the pointee stays held, which is why the later autoRelease() can still
    // delete it.
    EXPECT_EQ(deletions, 0);
    pointer.setAutoDelete(1);
    pointer.autoRelease();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(pointer.get(), nullptr);
}
