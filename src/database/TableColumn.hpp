#pragma once
// What the system learns about one column of a result set: its position (also its key),
// name, type (name and column type code), display size, length, scale and whether it
// takes NULL. DataColumn adds a value reached through two pure operations. Column
// objects belong to the statement run that made them, on one thread.

#include <cstdint>

#include "IString.hpp"
#include "KeyedString.hpp"
#include "NamedObject.hpp"

class TableColumn : public NamedObject {
public:
    TableColumn();
    TableColumn(const TableColumn& other);
    // Looks the type name up again from the other column's code.
    std::int32_t operator=(const TableColumn& other);
    ~TableColumn() override;

    const char* className() const override { return "TableColumn"; }

    // Replaces the whole description; nullable non-zero means the column takes NULL.
    // Throws INotContainsKeyException, with nothing changed, for a code without a type name.
    // Returns number.
    std::int32_t set(std::int32_t number, const char* name, std::uint8_t typeCode, std::uint32_t length,
                     std::uint32_t scale, int nullable, std::int32_t displaySize);
    // The same with a type name (0 when the table lacks it) and a one-byte flag.
    std::int32_t set(std::int32_t number, const char* name, const char* typeName, std::uint32_t length,
                     std::uint32_t scale, char nullable, std::int32_t displaySize);

    std::int32_t number() const { return number_; }
    const char* name() const { return name_; }
    const char* typeName() const { return type_.c_str(); }
    std::uint8_t typeCode() const { return static_cast<std::uint8_t>(type_.key() & 0xFF); }
    std::int32_t displaySize() const { return displaySize_; }
    std::uint32_t length() const { return length_; }
    std::uint32_t scale() const { return scale_; }
    bool isNullable() const { return notNull_ == 0; }

    virtual const std::int32_t& key() const { return number_; }
    // One line of a column definition: the name at column 7, the type at 33, "NOT NULL"
    // at 55, the size text at 45 and ",\n" at 65 (columns count characters from 1).
    virtual IString& formatDefinition(IString& out) const;

private:
    std::int32_t number_;
    IString name_;
    KeyedString type_;
    std::int32_t displaySize_;
    std::uint32_t length_;
    std::uint32_t scale_;
    int notNull_;
};

// The key of a column, for a keyed collection of columns.
const std::int32_t& key(const TableColumn& column);

class DataColumn : public TableColumn {
public:
    DataColumn() = default;
    explicit DataColumn(const TableColumn& description) : TableColumn(description) {}
    DataColumn(const DataColumn&) = default;
    std::int32_t operator=(const TableColumn& description) { return TableColumn::operator=(description); }
    ~DataColumn() override = default;

    const char* className() const override { return "DataColumn"; }

    virtual const char* dataBuffer() const = 0;
    virtual void setData(const char* text) = 0;
};
