// The CLI calls of our own names reach the real driver manager and driver: a round trip
// on a SQLite file, a block of rows in one fetch, and the diagnostics of a failed connect.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CallLevelInterface.hpp"
#include "OdbcTestFiles.hpp"

namespace {

// Casts without copying, so the result lives only as long as s. The calls below pass it with
// SQL_NTS, which makes the terminating zero mark its length.
const cli::SQLCHAR* text(const char* s)
{
    return reinterpret_cast<const cli::SQLCHAR*>(s);
}

class CallLevelInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        OdbcTestFiles& files = OdbcTestFiles::instance();
        // Exactly two rows, the second with a NULL name: the row counts, the NULL indicators and
        // the end of data expected below all rest on this.
        auto db = files.makeSqlite("cli", "CREATE TABLE T (ID INTEGER, NAME VARCHAR(10));"
                                          "INSERT INTO T VALUES (1, 'one'); INSERT INTO T VALUES (2, NULL);");
        files.writeUser(OdbcTestFiles::sqliteSource("CLITEST", db));
        // The connection handle is allocated from the environment, so this order is fixed. If
        // either assertion fails the test body is skipped, but TearDown still runs with whatever
        // handles were set.
        ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLAllocEnv(&env));
        ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLAllocConnect(env, &dbc));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: an environment cannot be freed while it still has a connection.
        // A connection must also be closed before its handle is freed, so the tests that connect
        // end with SQLDisconnect.
        cli::SQLFreeConnect(dbc);
        cli::SQLFreeEnv(env);
    }
    // Connects to CLITEST and executes sql on a new statement (check HasFatalFailure after).
    void connectAndExecute(const char* sql, cli::SQLHSTMT& stmt)
    {
        ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLConnect(dbc, text("CLITEST"), cli::SQL_NTS, text(""),
                                                    cli::SQL_NTS, text(""), cli::SQL_NTS));
        ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLAllocStmt(dbc, &stmt));
        ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLExecDirect(stmt, text(sql), cli::SQL_NTS));
    }
    cli::SQLHENV env = nullptr;
    cli::SQLHDBC dbc = nullptr;
};

TEST_F(CallLevelInterface, RoundTripOnSqlite)
{
    cli::SQLHSTMT stmt = nullptr;
    connectAndExecute("SELECT ID, NAME FROM T ORDER BY ID", stmt);
    // A failed assertion in the helper returns from the helper only; without this check the test
    // would go on with a null statement.
    ASSERT_FALSE(HasFatalFailure());
    cli::SQLSMALLINT columns = 0;
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLNumResultCols(stmt, &columns));
    EXPECT_EQ(2, columns);

    cli::SQLCHAR name[32] = {};
    cli::SQLSMALLINT nameLength = 0, type = 0, scale = 0, nullable = 0;
    cli::SQLULEN precision = 0;
    // Columns count from 1, so 2 is NAME.
    cli::SQLDescribeCol(stmt, 2, name, sizeof name, &nameLength, &type, &precision, &scale, &nullable);
    EXPECT_STREQ("NAME", reinterpret_cast<char*>(name));
    EXPECT_EQ(cli::SQL_VARCHAR, type);
    cli::SQLLEN displaySize = 0;
    cli::SQLColAttributes(stmt, 2, cli::SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr, &displaySize);
    EXPECT_EQ(10, displaySize);

    char value[16];
    cli::SQLLEN indicator = 0;
    // The binding holds for every later fetch: each SQLFetch writes into these same two variables,
    // so they must outlive the fetches.
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLBindCol(stmt, 2, cli::SQL_C_CHAR, value, sizeof value, &indicator));
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLFetch(stmt));
    EXPECT_STREQ("one", value);
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLFetch(stmt));
    // For a NULL only the indicator tells the outcome; value is not looked at for this row.
    EXPECT_EQ(cli::SQL_NULL_DATA, indicator);
    EXPECT_EQ(cli::SQL_NO_DATA_FOUND, cli::SQLFetch(stmt));
    // SQL_DROP frees the handle itself, so the DELETE needs a newly allocated statement.
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLFreeStmt(stmt, cli::SQL_DROP));

    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLAllocStmt(dbc, &stmt));
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLExecDirect(stmt, text("DELETE FROM T"), cli::SQL_NTS));
    cli::SQLLEN rows = 0;
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLRowCount(stmt, &rows));
    EXPECT_EQ(2, rows);
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLTransact(env, dbc, cli::SQL_COMMIT));
    cli::SQLFreeStmt(stmt, cli::SQL_DROP);
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLDisconnect(dbc));
}

TEST_F(CallLevelInterface, ABlockOfRowsComesInOneFetch)
{
    cli::SQLHSTMT stmt = nullptr;
    connectAndExecute("SELECT NAME FROM T ORDER BY ID", stmt);
    ASSERT_FALSE(HasFatalFailure());
    // 99 is none of the expected results, so a fetch that left these variables unwritten would
    // show.
    cli::SQLULEN fetched = 99;
    cli::SQLUSMALLINT status[3] = {99, 99, 99};
    // This attribute is an integer carried in the pointer argument itself, not the address of one.
    // A block of three over two rows leaves one place unfilled.
    ASSERT_EQ(cli::SQL_SUCCESS,
              cli::SQLSetStmtAttr(stmt, cli::SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<cli::SQLPOINTER>(3),
                                  cli::SQL_IS_UINTEGER));
    // Here the address is what is kept: the fetch, not this call, fills fetched and status.
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLSetStmtAttr(stmt, cli::SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLSetStmtAttr(stmt, cli::SQL_ATTR_ROW_STATUS_PTR, status, 0));
    // Column-wise: three values of 8 bytes, three indicators.
    char values[3][8] = {};
    cli::SQLLEN indicators[3] = {};
    // The length 8 is also the step between rows: row 0 goes to values[0], row 1 to values[1],
    // with the indicators stepping alongside.
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLBindCol(stmt, 1, cli::SQL_C_CHAR, values, 8, indicators));
    // A block that is only partly filled is still a success; fetched and status tell how far it
    // got.
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLFetch(stmt));
    EXPECT_EQ(2u, fetched);
    EXPECT_STREQ("one", values[0]);
    // The length in bytes without the terminating zero: 3 for "one".
    EXPECT_EQ(3, indicators[0]);
    EXPECT_EQ(cli::SQL_NULL_DATA, indicators[1]);
    EXPECT_EQ(cli::SQL_ROW_SUCCESS, status[0]);
    EXPECT_EQ(cli::SQL_ROW_SUCCESS, status[1]);
    EXPECT_EQ(cli::SQL_ROW_NOROW, status[2]);
    EXPECT_EQ(cli::SQL_NO_DATA_FOUND, cli::SQLFetch(stmt));
    cli::SQLFreeStmt(stmt, cli::SQL_DROP);
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLDisconnect(dbc));
}

TEST_F(CallLevelInterface, FailedConnectLeavesItsDiagnostic)
{
    // SetUp defines only CLITEST, so this name cannot be found. No connection is opened, hence no
    // SQLDisconnect at the end.
    EXPECT_EQ(cli::SQL_ERROR, cli::SQLConnect(dbc, text("NOSUCH"), cli::SQL_NTS, text(""), cli::SQL_NTS,
                                              text(""), cli::SQL_NTS));
    // Five characters of SQLSTATE and the terminating zero.
    cli::SQLCHAR state[6] = {};
    cli::SQLCHAR message[1025] = {};
    cli::SQLINTEGER native = -1;
    cli::SQLSMALLINT length = 0;
    EXPECT_EQ(cli::SQL_SUCCESS,
              cli::SQLError(env, dbc, nullptr, state, &native, message, sizeof message, &length));
    EXPECT_STREQ("IM002", reinterpret_cast<char*>(state)); // data source not found
    // Searched for as a part, because the driver manager puts its own prefix before the text.
    EXPECT_NE(nullptr, std::strstr(reinterpret_cast<char*>(message), "Data source name not found"));
}

} // namespace
