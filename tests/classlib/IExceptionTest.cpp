/*
 * Checks what an exception carries on its way from the throw to the handler: a stack of texts, an
 * error id, a severity and a short list of locations. The throwing helpers are tested for adding a
 * location without losing the exception's type. A parameterised test then raises the classes of
 * the family one by one and checks their names and bases. The last tests make real allocations
 * fail to see that the library's own exception comes out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "IException.hpp"
#include "ParameterRows.hpp"

TEST(IExceptionTexts, AreAStackWithTheNewestAtIndexZero)
{
    IException e("first");
    e.setText("second");
    e.setText("third");
    ASSERT_EQ(e.textCount(), 3u);
    EXPECT_STREQ(e.text(0), "third");
    EXPECT_STREQ(e.text(1), "second");
    EXPECT_STREQ(e.text(2), "first");
    // One past the oldest text answers null instead of failing, so a caller can walk the texts
    // until null.
    EXPECT_EQ(e.text(3), nullptr);
}

TEST(IExceptionTexts, AppendingExtendsTheTopTextWithoutANewEntry)
{
    IException e("old");
    e.setText("top");
    e.appendText(" more");
    ASSERT_EQ(e.textCount(), 2u);
    EXPECT_STREQ(e.text(0), "top more");
    EXPECT_STREQ(e.text(1), "old");
}

TEST(IExceptionTexts, NullTextGivesNoTextAndEmptyTextGivesOne)
{
    // Null and the empty string differ: null adds no entry, "" adds an entry that is empty.
    EXPECT_EQ(IException(nullptr).textCount(), 0u);
    IException empty("");
    ASSERT_EQ(empty.textCount(), 1u);
    EXPECT_STREQ(empty.text(0), "");

    IException none(nullptr);
    // With no text to extend, appending creates the first entry.
    none.appendText("appended");
    ASSERT_EQ(none.textCount(), 1u);
    EXPECT_STREQ(none.text(0), "appended");
}

TEST(IExceptionErrorId, IsUnsigned32Bit)
{
    // The value is 2^32 - 1031, in the upper half of the range, where a signed 32-bit id would
    // read as -1031.
    IException e("x", 4294966265ul);
    EXPECT_EQ(e.errorId(), 4294966265ul);
    // The value needs 33 bits; the low 32 are kept, which leaves 5.
    e.setErrorId(0x1'0000'0005ull);
    EXPECT_EQ(e.errorId(), 5u);
}

TEST(IExceptionSeverity, DefaultsToUnrecoverable)
{
    IException e("x");
    EXPECT_EQ(e.severity(), IException::unrecoverable);
    EXPECT_FALSE(e.isRecoverable());
    e.setSeverity(IException::recoverable);
    EXPECT_TRUE(e.isRecoverable());
}

TEST(IExceptionLocations, KeepFiveAndASixthOverwritesTheFifth)
{
    IException e("x");
    for (unsigned long line = 1; line <= 7; ++line)
        e.addLocation(IExceptionLocation("file", "function", line));
    ASSERT_EQ(e.locationCount(), IException::maxLocations);
    for (unsigned long i = 0; i < 4; ++i)
        EXPECT_EQ(e.locationAtIndex(i)->lineNumber(), i + 1);
    EXPECT_EQ(e.locationAtIndex(4)->lineNumber(), 7u);
    EXPECT_EQ(e.locationAtIndex(5), nullptr);
}

TEST(IExceptionLocations, FileAndFunctionMayBeAbsent)
{
    IExceptionLocation none;
    EXPECT_EQ(none.fileName(), nullptr);
    EXPECT_EQ(none.functionName(), nullptr);
    EXPECT_EQ(none.lineNumber(), 0u);

    // An empty name stays distinct from an absent one, which is null. The line number is the
    // largest 32-bit value and must not be cut.
    IExceptionLocation empty("", "", 4294967295ul);
    EXPECT_STREQ(empty.fileName(), "");
    EXPECT_STREQ(empty.functionName(), "");
    EXPECT_EQ(empty.lineNumber(), 4294967295ul);
}

TEST(IExceptionThrowing, ThrowAtAddsTheLocationAndThrowsTheStaticType)
{
    try {
        throwAt(IInvalidRequest("bad request", 7), IExceptionLocation("here.cpp", "f()", 12));
        // Without this the test would pass if nothing were thrown, because the checks stand in the
        // handler.
        FAIL() << "nothing thrown";
    } catch (const IInvalidRequest& e) {
        EXPECT_STREQ(e.name(), "IInvalidRequest");
        ASSERT_EQ(e.locationCount(), 1u);
        EXPECT_STREQ(e.locationAtIndex(0)->fileName(), "here.cpp");
        EXPECT_STREQ(e.locationAtIndex(0)->functionName(), "f()");
        EXPECT_EQ(e.locationAtIndex(0)->lineNumber(), 12u);
    }
}

TEST(IExceptionThrowing, RethrowAtAddsItsLocationAndKeepsTheDynamicType)
{
    try {
        try {
            throwAt(INotContainsKeyException("missing"), IExceptionLocation("a", "inner", 1));
        } catch (IException& e) {
            // The handler knows the exception only as IException. Throwing a copy of that type
            // would slice it and the outer handler would not match, so the object itself has to
            // travel on, with the new location added behind the first.
            rethrowAt(e, IExceptionLocation("b", "outer", 2));
        }
        FAIL() << "nothing rethrown";
    } catch (const INotContainsKeyException& e) {
        ASSERT_EQ(e.locationCount(), 2u);
        EXPECT_STREQ(e.locationAtIndex(0)->functionName(), "inner");
        EXPECT_STREQ(e.locationAtIndex(1)->functionName(), "outer");
    }
}

TEST(IExceptionLogging, WritesToStandardErrorOnlyWhenTracing)
{
    IException e("logged text", 42);
    e.addLocation(IExceptionLocation("file.cpp", "function()", 9));

    // The first round runs before tracing is switched on and so relies on it being off, with
    // nothing written at all.
    testing::internal::CaptureStderr();
    e.logExceptionData();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    IException::setTraceEnabled(true);
    testing::internal::CaptureStderr();
    e.logExceptionData();
    const std::string logged = testing::internal::GetCapturedStderr();
    // The switch is shared by the whole process, so it goes off again before the checks and later
    // tests log nothing.
    IException::setTraceEnabled(false);
    EXPECT_NE(logged.find("IException"), std::string::npos);
    EXPECT_NE(logged.find("logged text"), std::string::npos);
    EXPECT_NE(logged.find("function()"), std::string::npos);
}

// Each class of the family answers its own type name and is caught by its bases.
struct FamilyRow : testsupport::NamedRow {
    // Holds the throw as a callable, so that rows for different classes have the same type.
    std::function<void()> raise;
    bool isPrecondition;
    bool isResourceExhausted;
};

class IExceptionFamily : public testing::TestWithParam<FamilyRow> {};

TEST_P(IExceptionFamily, AnswersItsTypeNameAndIsCaughtByItsBases)
{
    const FamilyRow& row = GetParam();
    try {
        row.raise();
        FAIL() << "nothing thrown";
    } catch (const IException& e) {
        // The row's name serves twice, as the name of the test and as the type name the exception
        // must answer.
        EXPECT_STREQ(e.name(), row.name);
        // The exception is caught by reference, so its full type is intact and the casts can tell
        // which intermediate base it has.
        EXPECT_EQ(dynamic_cast<const IPreconditionViolation*>(&e) != nullptr, row.isPrecondition);
        EXPECT_EQ(dynamic_cast<const IResourceExhausted*>(&e) != nullptr, row.isResourceExhausted);
    }
}

// E is named at compile time because throwAt throws the static type of its argument; passing a
// base reference would lose the class under test.
template <class E> std::function<void()> raising()
{
    return [] { throwAt(E("text"), IExceptionLocation()); };
}

// A new exception class needs a row here, with the two flags saying whether it derives from
// IPreconditionViolation and from IResourceExhausted.
INSTANTIATE_TEST_SUITE_P(
    Classes, IExceptionFamily,
    testing::Values(FamilyRow{"IException", raising<IException>(), false, false},
                    FamilyRow{"IAccessError", raising<IAccessError>(), false, false},
                    FamilyRow{"IInvalidRequest", raising<IInvalidRequest>(), false, false},
                    FamilyRow{"IInvalidParameter", raising<IInvalidParameter>(), false, false},
                    FamilyRow{"IResourceExhausted", raising<IResourceExhausted>(), false, true},
                    FamilyRow{"IOutOfMemory", raising<IOutOfMemory>(), false, true},
                    FamilyRow{"IOutOfSystemResource", raising<IOutOfSystemResource>(), false, true},
                    FamilyRow{"IPreconditionViolation", raising<IPreconditionViolation>(), true, false},
                    FamilyRow{"IPositionInvalidException", raising<IPositionInvalidException>(), true, false},
                    FamilyRow{"INotContainsKeyException", raising<INotContainsKeyException>(), true, false},
                    FamilyRow{"ICursorInvalidException", raising<ICursorInvalidException>(), true, false}),
    testsupport::rowName);

TEST(IOutOfMemoryFromAllocation, AFailedAllocationRaisesIOutOfMemory)
{
    // More than any address space holds: the allocator fails and the class
    // library's allocation handler raises IOutOfMemory from inside it.
    const std::size_t impossible = static_cast<std::size_t>(1) << 62;
    try {
        // Calls the allocation function directly. Should it succeed, the block is released before
        // the failure is reported.
        void* never = ::operator new(impossible);
        ::operator delete(never);
        FAIL() << "the allocation succeeded";
    } catch (const IOutOfMemory& e) {
        EXPECT_STREQ(e.name(), "IOutOfMemory");
        EXPECT_EQ(e.severity(), IException::unrecoverable);
        // The one location comes from the library's handler, as this test adds none.
        ASSERT_EQ(e.locationCount(), 1u);
    }
}

namespace {
// Keeps the compiler from leaving out an allocation whose block nothing uses.
char* volatile allocatedBlock = nullptr;
} // namespace

TEST(IOutOfMemoryFromAllocation, IsAlsoABadAllocForStandardCode)
{
    // Not const: an array bound known this large at compile time is refused by Clang.
    std::size_t impossible = static_cast<std::size_t>(1) << 62;
    // Standard code catches std::bad_alloc, so the library's exception must also derive from it.
    // When the allocation throws, the assignment does not happen.
    EXPECT_THROW(allocatedBlock = new char[impossible], std::bad_alloc);
    // The pointer is still null after the expected failure, and deleting null does nothing; it
    // matters only if the allocation succeeded.
    delete[] allocatedBlock;
}
