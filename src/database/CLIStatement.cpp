/*
 * Carries one SQL text through allocation, direct execution and the counting of result columns and
 * affected rows on a single statement handle. Each step that fails reads its diagnostics into a
 * CLIErrorInfo and throws through throwCLIFailure with its own text and report site.
 */
#include "CLIStatement.hpp"

#include "CLIErrorInfo.hpp"
#include "ExecutingStatement.hpp"

namespace {
// This module's report sites (see ReportSite: fixed report texts, not this file's lines).
namespace site {
constexpr const char* file = "COMMON\\SQLCLI\\CLISTMT";
constexpr ReportSite allocate{file, "CLIStatement::CLIStatement(SQLHDBC,SQLHENV,const char*)", 47};
constexpr ReportSite execute{file, "CLIStatement::run()", 120};
constexpr ReportSite countColumns{file, "CLIStatement::run()", 124};
constexpr ReportSite countRows{file, "CLIStatement::calcNumRows()", 69};
} // namespace site
} // namespace

CLIStatement::CLIStatement(cli::SQLHDBC connection, cli::SQLHENV environment, const char* sqlText)
    : DBStatement(sqlText), hdbc_(connection), henv_(environment), hstmt_(nullptr)
{
    if (cli::SQLAllocStmt(hdbc_, &hstmt_) == cli::SQL_SUCCESS) return;
    // Read before the drop below, because the diagnostics belong to the handle and go with it.
    CLIErrorInfo info(henv_, hdbc_, hstmt_);
    // A handle allocated with information is dropped here: the destructor will not run.
    if (hstmt_) cli::SQLFreeStmt(hstmt_, cli::SQL_DROP);
    throwCLIFailure("Can't Allocate Statement Handle  ", info, site::allocate);
}

CLIStatement::~CLIStatement()
{
    // SQL_DROP also closes an open cursor and releases the column bindings along with the handle.
    cli::SQLFreeStmt(hstmt_, cli::SQL_DROP);
}

int CLIStatement::run()
{
    cli::SQLRETURN executed = cli::SQL_ERROR;
    {
        // The inner block ends this object's life right after the execution, before the return
        // code is examined.
        const ExecutingStatement executing(hstmt_); // shut-down may cancel it meanwhile
        executed = cli::SQLExecDirect(hstmt_, reinterpret_cast<const cli::SQLCHAR*>(sqlText()), cli::SQL_NTS);
    }
    // Returns before the columns are counted, so numResultColumns() keeps the 0 it was constructed
    // with.
    if (executed == cli::SQL_NO_DATA_FOUND) return cli::SQL_NO_DATA_FOUND;
    if (executed != cli::SQL_SUCCESS && executed != cli::SQL_SUCCESS_WITH_INFO) {
        CLIErrorInfo info(henv_, hdbc_, hstmt_);
        throwCLIFailure("Can't Execute Statement Handle  ", info, site::execute);
    }
    cli::SQLSMALLINT count = 0;
    const cli::SQLRETURN counted = cli::SQLNumResultCols(hstmt_, &count);
    if (counted != cli::SQL_SUCCESS && counted != cli::SQL_SUCCESS_WITH_INFO) {
        // With the other two handles null, SQLError reports on the statement handle alone.
        CLIErrorInfo info(nullptr, nullptr, hstmt_);
        throwCLIFailure("Error Counting Fetch Columns ", info, site::countColumns);
    }
    // A SELECT of three columns stores 3, a statement without a result set such as an UPDATE
    // stores 0.
    setNumResultColumns(count);
    return counted;
}

long CLIStatement::calcNumRows()
{
    cli::SQLLEN count = 0;
    // Refers to the latest execution on the handle, so run() has to come first.
    const cli::SQLRETURN rc = cli::SQLRowCount(hstmt_, &count);
    if (rc != cli::SQL_SUCCESS && rc != cli::SQL_SUCCESS_WITH_INFO) {
        CLIErrorInfo info(nullptr, nullptr, hstmt_);
        throwCLIFailure("Error Counting Query Rows ", info, site::countRows);
    }
    return count;
}
