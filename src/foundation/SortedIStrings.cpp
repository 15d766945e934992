/*
 * Sets up the sorted set, empty or with one first text; ordering and storage are left to
 * ISortedSet.
 */
#include "SortedIStrings.hpp"

SortedIStrings::SortedIStrings() : ISortedSet<IString>(100) {}

SortedIStrings::SortedIStrings(const char* text) : ISortedSet<IString>(100)
{
    add(IString(text));
}

SortedIStrings::SortedIStrings(const SortedIStrings& other) = default;

SortedIStrings::~SortedIStrings() = default;

const char* SortedIStrings::className() const
{
    return "SortedIStrings";
}
