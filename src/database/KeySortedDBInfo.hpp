#pragma once
// The directory entries kept sorted by database name (byte order, trailing blanks
// included), one entry per name: adding an entry whose name is present already leaves
// the set unchanged, so the entry added first stays. Used by one thread at a time.

#include <cstddef>

#include "DBInfo.hpp"
#include "ICollections.hpp"
#include "NamedObject.hpp"

class KeySortedDBInfo : public IKeySortedSet<DBInfo, IString>, public NamedObject {
public:
    // expectedNumber is a sizing hint only.
    explicit KeySortedDBInfo(std::size_t expectedNumber = 100)
        : IKeySortedSet<DBInfo, IString>(expectedNumber)
    {
    }
    ~KeySortedDBInfo() override = default;
    const char* className() const override { return "KeySortedDBInfo"; }
};
