#pragma once
// SortedIStrings: the class library's sorted set of IString, one element per
// distinct text, ascending by IString comparison (unsigned bytes, a shorter text
// before a longer one that begins with it). Positions are 1-based; a bad position
// raises IPositionInvalidException. It carries the database-list lines to the
// connect dialog. Used by one thread at a time.

#include "ICollections.hpp"
#include "IString.hpp"
#include "NamedObject.hpp"

class SortedIStrings : public ISortedSet<IString>, public NamedObject {
public:
    // Expected count 100: a sizing hint only, the set grows without limit.
    SortedIStrings();
    // A set holding the one text (a null pointer adds the empty text).
    explicit SortedIStrings(const char* text);
    SortedIStrings(const SortedIStrings& other);
    SortedIStrings& operator=(const SortedIStrings& other) = default;
    ~SortedIStrings() override;

    const char* className() const override;
};
