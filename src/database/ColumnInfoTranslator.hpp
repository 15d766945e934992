#pragma once
// The table of the system's column type codes (0 to 11) and their type names, with the
// conversions between them and between a flag and the letters Y and N. The table never
// changes after construction. Translators are short-lived locals of one thread.
//
//   0 ""  1 CHARACTER  2 VARCHAR  3 SMALLINT  4 INTEGER  5 DECIMAL  6 DOUBLE  7 DATE
//   8 TIME  9 TIMESTAMP  10 BLOB  11 CLOB

#include <cstdint>

#include "ICollections.hpp"
#include "KeyedString.hpp"
#include "NamedObject.hpp"

// KeyedString elements in ascending order of their 16-bit key; equal keys allowed.
class KeySortedKeyedStrings : public IKeySortedBag<KeyedString, short>, public NamedObject {
public:
    explicit KeySortedKeyedStrings(std::size_t expectedNumber = 16)
        : IKeySortedBag<KeyedString, short>(expectedNumber)
    {
    }
    const char* className() const override { return "KeySortedKeyedStrings"; }
};

class ColumnInfoTranslator : public NamedObject {
public:
    ColumnInfoTranslator();
    ~ColumnInfoTranslator() override;

    const char* className() const override { return "ColumnInfoTranslator"; }

    // The code of a type name (exact, case-sensitive); 0 for a name the table lacks.
    virtual std::uint8_t fromString(const char* typeName) const;
    // The name of a code; the text belongs to the table. Throws INotContainsKeyException
    // for a code without an entry.
    virtual const char* toString(std::uint8_t code);
    virtual char toYesNo(std::int32_t flag);
    virtual bool fromYesNo(char letter);

protected:
    KeySortedKeyedStrings& table() { return table_; }
    const KeySortedKeyedStrings& table() const { return table_; }

private:
    KeySortedKeyedStrings table_;
};
