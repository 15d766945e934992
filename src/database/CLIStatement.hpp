#pragma once
// A statement on the SQL Call Level Interface. Construction allocates the statement
// handle on an open connection (or throws), the destructor drops it; the object owns
// only that handle. Run it once: run() executes the text directly and counts the result
// columns, calcNumRows() asks for the affected rows. Failures are IAccessError with the
// step's text and the CLI error text.
//
// Threads: used by the one thread that created it, while that thread holds the
// connection's lock from before construction until after destruction.

#include "CallLevelInterface.hpp"
#include "DBStatement.hpp"

class CLIStatement : public DBStatement {
public:
    CLIStatement(cli::SQLHDBC connection, cli::SQLHENV environment, const char* sqlText);
    CLIStatement(const CLIStatement&) = delete;
    CLIStatement& operator=(const CLIStatement&) = delete;
    ~CLIStatement() override;

    const char* className() const override { return "CLIStatement"; }

    // 100 when the execution reports no data, else the return code of the column count (0 or 1).
    int run() override;
    // The row count as the CLI gives it (-1 when it has none).
    long calcNumRows() override;

    cli::SQLHDBC hdbc() const { return hdbc_; }
    cli::SQLHENV henv() const { return henv_; }
    cli::SQLHSTMT hstmt() const { return hstmt_; }
    // Replaces the handle the destructor drops; the caller owns the old one.
    void setHstmt(cli::SQLHSTMT statement) { hstmt_ = statement; }

private:
    cli::SQLHDBC hdbc_;
    cli::SQLHENV henv_;
    cli::SQLHSTMT hstmt_;
};
