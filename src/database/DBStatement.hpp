#pragma once
// The abstract statement: one SQL text carried through one execution, and the number of
// its result columns. Used by the one thread that runs it.

#include <cstdint>

#include "IString.hpp"
#include "NamedObject.hpp"

class DBStatement : public NamedObject {
public:
    explicit DBStatement(const char* sqlText);
    DBStatement(const DBStatement&) = default;
    DBStatement& operator=(const DBStatement&) = default;
    ~DBStatement() override;

    const char* sqlText() const { return sqlText_; }
    virtual std::int32_t numResultColumns() const { return numResultColumns_; }
    // Returns the rows affected by the statement.
    virtual long calcNumRows() = 0;
    // Executes the statement; returns 100 when it reports no data.
    virtual int run() = 0;
    virtual std::int32_t setNumResultColumns(std::int32_t count) { return numResultColumns_ = count; }

private:
    IString sqlText_;
    std::int32_t numResultColumns_;
};
