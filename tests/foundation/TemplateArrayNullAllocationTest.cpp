// The array's own "Out of Memory" path is taken only when an allocation yields no
// block without raising, which the real allocator never does (and a replaced global
// allocator may not do either). This test program therefore links in its own block
// allocation for the arrays, in place of the library's TemplateArrayBlock.cpp, and
// tells it to refuse the next block by returning null.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "ExceptionText.hpp"
#include "OurString.hpp"
#include "TemplateArray.hpp"

// Stands for the result column type of the database layer, whose array's locations
// the reports show as "TemplateArray<CharArrayColumn>::...".
struct CharArrayColumn {
    int value = 0;
};

namespace {
// Number of block requests still to be refused on this thread. allocateBlock counts it down as it
// refuses, so a value of 1 fails exactly one request and the next one succeeds again.
thread_local int refusedArrayAllocations = 0;

// Sets up one refusal for the scope it stands in. The destructor sets the count back to 0, so an
// operation that asked for no block can't leave its refusal to a later allocation. When an
// exception leaves the try block, this runs before the catch body does.
struct RefuseNextArrayAllocation {
    RefuseNextArrayAllocation() { refusedArrayAllocations = 1; }
    ~RefuseNextArrayAllocation() { refusedArrayAllocations = 0; }
};

struct Expected {
    const char* function;
    unsigned long line;
};

// Returns void because the ASSERT macros need it. The count is asserted before the index is used,
// since text(0) and locationAtIndex(0) have nothing to give in an exception without texts or
// locations.
void expectArraysOwnOutOfMemory(const IOutOfMemory& e, const Expected& expected)
{
    EXPECT_STREQ(e.name(), "IOutOfMemory");
    EXPECT_EQ(e.errorId(), 13u);
    EXPECT_EQ(e.severity(), IException::unrecoverable);
    ASSERT_EQ(e.textCount(), 1u);
    EXPECT_STREQ(e.text(0), "Out of Memory");
    ASSERT_EQ(e.locationCount(), 1u);
    EXPECT_STREQ(e.locationAtIndex(0)->fileName(), "COMMON\\INCLUDE\\templary");
    EXPECT_STREQ(e.locationAtIndex(0)->functionName(), expected.function);
    EXPECT_EQ(e.locationAtIndex(0)->lineNumber(), expected.line);
}
} // namespace

namespace template_array_detail {
// The plain operator new[] raises when it fails, so a null result from here can only be the
// refusal.
void* allocateBlock(std::size_t bytes)
{
    if (refusedArrayAllocations > 0) {
        --refusedArrayAllocations;
        return nullptr;
    }
    return ::operator new[](bytes);
}
// Has to stay the counterpart of allocateBlock: what new[] gave must go back through delete[]. A
// null block is allowed and does nothing.
void freeBlock(void* block) noexcept
{
    ::operator delete[](block);
}
} // namespace template_array_detail

TEST(TemplateArrayNullAllocation, ConstructorRaisesOutOfMemory13)
{
    try {
        RefuseNextArrayAllocation refuse;
        TemplateArray<char> array(4);
        FAIL() << "allocated";
    } catch (const IOutOfMemory& e) {
        expectArraysOwnOutOfMemory(e, {"TemplateArray<char>::TemplateArray(size_t)", 106});
        IString report;
        exceptionText(report, e);
        EXPECT_EQ(report.str(), "Exception Type : IOutOfMemory, Error ID = 13 Out of Memory"
                                " Exception was thrown from these locations :\n"
                                "\nMethod :\nTemplateArray<char>::TemplateArray(size_t)"
                                "\nIn File :\nCOMMON\\INCLUDE\\templary\nline # 106\n");
    }
}

TEST(TemplateArrayNullAllocation, InitRaisesAndLeavesNoBlock)
{
    // Built before the refusal is set up, so this array does get its block and init has an old one
    // to replace.
    TemplateArray<char> array(3, "abc");
    try {
        RefuseNextArrayAllocation refuse;
        array.init(2, "xy");
        FAIL() << "allocated";
    } catch (const IOutOfMemory& e) {
        expectArraysOwnOutOfMemory(e, {"TemplateArray<char>::init(size_t,const char*)", 371});
    }
    // A failed init has already given up the old "abc" block, so the array is left with none. A
    // failed resize, tested next, keeps its block.
    EXPECT_EQ(array.data(), nullptr);
}

TEST(TemplateArrayNullAllocation, ResizeRaisesAndLeavesTheArrayUnchanged)
{
    TemplateArray<char> array(3, "abc");
    const char* before = array.data();
    try {
        RefuseNextArrayAllocation refuse;
        array.resize(10);
        FAIL() << "allocated";
    } catch (const IOutOfMemory& e) {
        expectArraysOwnOutOfMemory(e, {"TemplateArray<char>::resize(size_t)", 491});
    }
    // The same address shows that resize asks for the new block before it touches the old one.
    EXPECT_EQ(array.data(), before);
    EXPECT_EQ(array.size(), 3u);
}

TEST(TemplateArrayNullAllocation, FunctionTextsNameTheElementType)
{
    // Shared by the init and resize rows, which run in that order. The resize row therefore works
    // on the array as the failed init left it.
    TemplateArray<CharArrayColumn> columns(1);
    const struct {
        std::function<void()> operation;
        Expected expected;
    } rows[] = {
        {[] { TemplateArray<CharArrayColumn> other(2); },
         {"TemplateArray<CharArrayColumn>::TemplateArray(size_t)", 106}},
        {[&] { columns.init(2, nullptr); },
         {"TemplateArray<CharArrayColumn>::init(size_t,const CharArrayColumn*)", 371}},
        {[&] { columns.resize(2); }, {"TemplateArray<CharArrayColumn>::resize(size_t)", 491}},
    };
    for (const auto& row : rows) {
        try {
            // Made anew in each round, because the row before has used up its single refusal.
            RefuseNextArrayAllocation refuse;
            row.operation();
            ADD_FAILURE() << "allocated: " << row.expected.function;
        } catch (const IOutOfMemory& e) {
            expectArraysOwnOutOfMemory(e, row.expected);
        }
    }
}

TEST(TemplateArrayNullAllocation, AFailedStringAssignmentLeavesNullText)
{
    // The inner scope ends the refusal before "again" is assigned. In between, the text is null,
    // which compares equal to nullptr but not to "", and the object can still take a new value.
    OurString text("abc");
    {
        RefuseNextArrayAllocation refuse;
        EXPECT_THROW(text = "xyz", IOutOfMemory);
    }
    EXPECT_EQ(text.data(), nullptr);
    EXPECT_TRUE(text == nullptr);
    EXPECT_FALSE(text == "");
    text = "again";
    EXPECT_TRUE(text == "again");
}
