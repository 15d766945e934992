#pragma once
// A ColumnInfoTranslator that also converts the CLI's SQL data type numbers to column
// type codes and back. A short-lived local of the thread that describes a result.

#include <cstdint>

#include "ColumnInfoTranslator.hpp"

class CLIColTranslator : public ColumnInfoTranslator {
public:
    CLIColTranslator() = default;
    ~CLIColTranslator() override = default;

    const char* className() const override { return "CLIColTranslator"; }

    // The code of an SQL data type (the CLI's 16-bit type widened with its sign); 0 for
    // a type the system does not name.
    virtual std::uint8_t toColumnType(std::int32_t sqlType);
    // The SQL data type of a code; 0 for a code without one.
    virtual std::int32_t toSqlType(std::uint8_t code);
};
