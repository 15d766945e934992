#pragma once
// TemplateArray<T>: an AutoObject that owns one block of a fixed number of
// elements. The block is replaced by init() or resized with its leading elements
// kept by resize(); the array never grows by itself and keeps no spare capacity.
// Every constructor, the copy constructor included, sets the auto-delete flag, so
// an array (and every copy) owns its block.
//
// A failed allocation raises the class library's IOutOfMemory from inside the
// allocator; that exception passes through unchanged. Should an allocation ever
// yield no block without raising, the array raises an IOutOfMemory of its own
// ("Out of Memory", error id 13) with the location of the operation.
// No locks; an array belongs to one object and is used by one thread at a time.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "IException.hpp"
#include "NamedObject.hpp"
#include "ReportSite.hpp"

namespace template_array_detail {
// Raw storage for a block of `bytes` bytes, from the global array allocator, or null
// when no block was given. Kept out of line, in a file of their own
// (TemplateArrayBlock.cpp), so that a test program can link in a pair that refuses a
// block: the global allocator itself may never return null.
void* allocateBlock(std::size_t bytes);
void freeBlock(void* block) noexcept;
// The element type's name as the exception locations print it ("char", "CharArrayColumn").
std::string elementTypeName(const std::type_info& type);
// The array's report sites, one per operation that allocates (see ReportSite: fixed
// report texts, not this file's lines). The function text is "TemplateArray<element>::"
// followed by the one here, with the element type's name in place of its "%".
namespace site {
constexpr const char* file = "COMMON\\INCLUDE\\templary";
constexpr ReportSite construct{file, "TemplateArray(size_t)", 106};
constexpr ReportSite init{file, "init(size_t,const %*)", 371};
constexpr ReportSite resize{file, "resize(size_t)", 491};
} // namespace site
// Raises IOutOfMemory "Out of Memory", error id 13, at the site of the operation on an
// array of element type.
[[noreturn]] void throwOutOfMemory(const std::type_info& element, const ReportSite& where);
} // namespace template_array_detail

template <class T> class TemplateArray : public AutoObject {
public:
    // Without a block when count is 0, else a block of count default-built elements.
    explicit TemplateArray(std::size_t count = 0) : AutoObject(1)
    {
        if (count > 0) {
            block_ = allocate(count, template_array_detail::site::construct);
            count_ = count;
        }
    }
    // A block of count elements copied from source (left as built when source is null).
    TemplateArray(std::size_t count, const T* source) : AutoObject(1) { init(count, source); }
    // A deep copy that owns its block, whatever the source's flag says.
    TemplateArray(const TemplateArray& other) : AutoObject(1) { init(other); }
    TemplateArray& operator=(const TemplateArray& other)
    {
        if (this != &other) init(other);
        return *this;
    }
    ~TemplateArray() override { autoRelease(); }

    const char* className() const override { return "template < class T > class TemplateArray"; }

    // Deletes the block; the array is then without a block and has count 0.
    void release() override
    {
        T* old = block_;
        std::size_t oldCount = count_;
        block_ = nullptr;
        count_ = 0;
        destroyBlock(old, oldCount);
    }

    // Zero-fills every element (the system clears only arrays of characters).
    virtual void clear()
    {
        if (!block_) return;
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memset(static_cast<void*>(block_), 0, count_ * sizeof(T));
        else
            std::fill_n(block_, count_, T());
    }

    // Replaces the block by a new one of count elements, copied from source when it is
    // not null. The old block goes first: a failed allocation leaves no block.
    void init(std::size_t count, const T* source)
    {
        if (source && liesInBlock(source)) {
            // The source is this array's own block: copy it out before it goes.
            T* old = block_;
            const std::size_t oldCount = count_;
            block_ = nullptr;
            count_ = 0;
            try {
                T* block = allocate(count, template_array_detail::site::init);
                block_ = block;
                count_ = count;
                for (std::size_t i = 0; i < count; ++i)
                    block_[i] = source[i];
            } catch (...) {
                destroyBlock(old, oldCount);
                throw;
            }
            destroyBlock(old, oldCount);
            return;
        }
        release();
        T* block = allocate(count, template_array_detail::site::init);
        block_ = block;
        count_ = count;
        if (source)
            for (std::size_t i = 0; i < count; ++i)
                block_[i] = source[i];
    }
    void init(const TemplateArray& other)
    {
        if (this == &other) return;
        init(other.count_, other.block_);
    }

    // A new block of count elements that keeps the first min(old count, count) elements.
    // Always allocates; a failure leaves the array unchanged.
    void resize(std::size_t count)
    {
        const std::size_t kept = std::min(count_, count);
        T* block = allocate(count, template_array_detail::site::resize);
        try {
            for (std::size_t i = 0; i < kept; ++i)
                block[i] = block_[i];
        } catch (...) {
            destroyBlock(block, count);
            throw;
        }
        T* old = block_;
        std::size_t oldCount = count_;
        block_ = block;
        count_ = count;
        destroyBlock(old, oldCount);
    }

    std::size_t size() const { return count_; }
    // The block, null while the array has none.
    T* data() { return block_; }
    const T* data() const { return block_; }
    operator T*() { return data(); }
    operator const T*() const { return data(); }
    // Element index of the block; the caller keeps index below size().
    T* element(std::size_t index) { return block_ + index; }
    const T* element(std::size_t index) const { return block_ + index; }

private:
    bool liesInBlock(const T* p) const
    {
        return block_ && std::less_equal<const T*>()(block_, p) && std::less<const T*>()(p, block_ + count_);
    }

    // A block of count default-built elements (a block also for count 0).
    static T* allocate(std::size_t count, const ReportSite& where)
    {
        // A count whose size does not fit asks for the impossible, so it fails the way
        // any other allocation fails.
        const std::size_t bytes = count > static_cast<std::size_t>(-1) / sizeof(T)
                                      ? static_cast<std::size_t>(-1)
                                      : count * sizeof(T);
        void* raw = template_array_detail::allocateBlock(bytes);
        if (!raw) template_array_detail::throwOutOfMemory(typeid(T), where);
        T* block = static_cast<T*>(raw);
        try {
            std::uninitialized_default_construct_n(block, count);
        } catch (...) {
            template_array_detail::freeBlock(raw);
            throw;
        }
        return block;
    }
    static void destroyBlock(T* block, std::size_t count) noexcept
    {
        if (!block) return;
        std::destroy_n(block, count);
        template_array_detail::freeBlock(block);
    }

    std::size_t count_ = 0;
    T* block_ = nullptr;
};
