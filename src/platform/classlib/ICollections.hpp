#pragma once
// The class library's sorted collections, with 1-based positions as its callers
// expect. Elements are kept in a sorted vector: positions are direct, additions
// keep the order. A collection is used by one thread at a time.
//
//   ISortedSet<E>        one element per value, ascending by operator<
//   IKeySortedSet<E, K>  one element per key, ascending by key(element)
//   IKeySortedBag<E, K>  any number of elements per key, ascending by key(element),
//                        equal keys in the order they were added; with cursors
// key(element) is a free function found by argument-dependent lookup.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "IException.hpp"

using IPosition = unsigned long;

namespace classlib_detail {
[[noreturn]] void throwPositionInvalid(const char* function);
[[noreturn]] void throwNotContainsKey(const char* function);
[[noreturn]] void throwCursorInvalid(const char* function);
} // namespace classlib_detail

template <class Element> class ISortedSet {
public:
    explicit ISortedSet(std::size_t expectedNumber = 100)
    {
        elements_.reserve(std::min<std::size_t>(expectedNumber, 1024));
    }
    virtual ~ISortedSet() = default;

    // Inserts in order; returns false (and changes nothing) when an equal element is present.
    bool add(const Element& element)
    {
        auto at = std::lower_bound(elements_.begin(), elements_.end(), element);
        if (at != elements_.end() && !(element < *at)) return false;
        elements_.insert(at, element);
        return true;
    }
    bool contains(const Element& element) const
    {
        return std::binary_search(elements_.begin(), elements_.end(), element);
    }
    void removeAll() { elements_.clear(); }
    std::size_t numberOfElements() const { return elements_.size(); }
    bool isEmpty() const { return elements_.empty(); }

    const Element& elementAtPosition(IPosition position) const
    {
        if (position < 1 || position > elements_.size())
            classlib_detail::throwPositionInvalid("ISortedSet::elementAtPosition(IPosition) const");
        return elements_[position - 1];
    }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::vector<Element> elements_;
};

// A cursor over a key-sorted bag: set to the first element, tested, moved on.
class ICursor {
public:
    virtual ~ICursor() = default;
    virtual bool setToFirst() = 0;
    virtual bool setToNext() = 0;
    virtual bool isValid() const = 0;
    virtual void invalidate() = 0;
};

template <class Element, class Key> class IKeySortedSet {
public:
    explicit IKeySortedSet(std::size_t expectedNumber = 100)
    {
        elements_.reserve(std::min<std::size_t>(expectedNumber, 1024));
    }
    virtual ~IKeySortedSet() = default;

    // Adds a copy; returns false (and changes nothing) when an element with an equal key is present.
    bool add(const Element& element)
    {
        const Key& k = key(element);
        auto at = lowerBound(k);
        if (at != elements_.end() && !(k < key(*at))) return false;
        elements_.insert(at, element);
        return true;
    }
    bool containsElementWithKey(const Key& k) const
    {
        auto at = lowerBound(k);
        return at != elements_.end() && !(k < key(*at));
    }
    const Element& elementWithKey(const Key& k) const
    {
        auto at = lowerBound(k);
        if (at == elements_.end() || k < key(*at))
            classlib_detail::throwNotContainsKey("IKeySortedSet::elementWithKey(const Key&) const");
        return *at;
    }
    void removeAll() { elements_.clear(); }
    std::size_t numberOfElements() const { return elements_.size(); }
    bool isEmpty() const { return elements_.empty(); }
    const Element& elementAtPosition(IPosition position) const
    {
        if (position < 1 || position > elements_.size())
            classlib_detail::throwPositionInvalid("IKeySortedSet::elementAtPosition(IPosition) const");
        return elements_[position - 1];
    }

private:
    auto lowerBound(const Key& k) const
    {
        return std::lower_bound(elements_.begin(), elements_.end(), k,
                                [](const Element& e, const Key& kk) { return key(e) < kk; });
    }
    std::vector<Element> elements_;
};

template <class Element, class Key> class IKeySortedBag {
    class Cursor;

public:
    explicit IKeySortedBag(std::size_t expectedNumber = 100)
    {
        elements_.reserve(std::min<std::size_t>(expectedNumber, 1024));
    }
    virtual ~IKeySortedBag() = default;

    // Always adds a copy, behind the elements with an equal key.
    void add(const Element& element)
    {
        const Key& k = key(element);
        auto at = std::upper_bound(elements_.begin(), elements_.end(), k,
                                   [](const Key& kk, const Element& e) { return kk < key(e); });
        elements_.insert(at, element);
    }
    const Element& elementWithKey(const Key& k) const
    {
        auto at = std::lower_bound(elements_.begin(), elements_.end(), k,
                                   [](const Element& e, const Key& kk) { return key(e) < kk; });
        if (at == elements_.end() || k < key(*at))
            classlib_detail::throwNotContainsKey("IKeySortedBag::elementWithKey(const Key&) const");
        return *at;
    }
    std::size_t numberOfElements() const { return elements_.size(); }
    void removeAll() { elements_.clear(); }

    // A new cursor, owned by the caller, not yet set.
    ICursor* newCursor() const { return new Cursor(*this); }
    const Element& elementAt(const ICursor& cursor) const
    {
        const auto* own = dynamic_cast<const Cursor*>(&cursor);
        if (!own || &own->bag_ != this || !own->isValid())
            classlib_detail::throwCursorInvalid("IKeySortedBag::elementAt(const ICursor&) const");
        return elements_[own->index_];
    }

private:
    class Cursor : public ICursor {
    public:
        explicit Cursor(const IKeySortedBag& bag) : bag_(bag) {}
        bool setToFirst() override
        {
            index_ = 0;
            return isValid();
        }
        bool setToNext() override
        {
            if (isValid()) ++index_;
            return isValid();
        }
        bool isValid() const override { return index_ < bag_.elements_.size(); }
        void invalidate() override { index_ = static_cast<std::size_t>(-1); }
        const IKeySortedBag& bag_;
        std::size_t index_ = static_cast<std::size_t>(-1);
    };
    std::vector<Element> elements_;
};
