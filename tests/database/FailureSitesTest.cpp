// Every CLI failure site of the database layer, through the test double on a real SQLite
// database: the exception's text, error id and location, what the results file holds
// byte for byte, what survives, and that diagnostics are read before handles are freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CLIStatement.hpp"
#include "CliDouble.hpp"
#include "DatabaseTestSupport.hpp"
#include "ExceptionText.hpp"
#include "ParameterRows.hpp"

namespace {

using cli_double::Call;
using dbtest::crlf;
using dbtest::Table;

// The diagnostic text that a scripted failure yields. The expected texts below put the failure
// site's own words in front of it, with the blanks each site writes: none, one or two.
const std::string scripted = "SQLState :  HY000  [talmoran double] scripted failure";

// The report of an IAccessError with error id -99999 and one location.
std::string report(const std::string& text, const char* function, const char* file, int line)
{
    // Line ends are plain "\n" here; the comparison with the file converts them with crlf. One
    // blank separates the text from the location part.
    return "Exception Type : IAccessError, Error ID = -99999 " + text +
           " Exception was thrown from these locations :\n\nMethod :\n" + function + "\nIn File :\n" + file +
           "\nline # " + std::to_string(line) + "\n";
}

// Position of the first call of a kind in the history, or npos.
std::size_t firstCall(Call call, std::size_t from = 0)
{
    // The history is copied once, so the indexes stay valid for the whole search. A call that
    // never happened gives npos, the largest value, and so fails as the left side of an EXPECT_LT.
    // With from, a search can skip the calls made for an earlier connection.
    const auto history = cli_double::history();
    for (std::size_t i = from; i < history.size(); ++i)
        if (history[i] == call) return i;
    return std::string::npos;
}

class FailureSites : public dbtest::SqliteDatabase {
protected:
    std::string schema() const override
    {
        // Five rows are few enough to arrive in a single block, so a failure scripted for the
        // first fetch falls among these rows.
        return "CREATE TABLE T (ID INTEGER, NAME VARCHAR(10));"
               "INSERT INTO T VALUES (1, 'ALPHA'); INSERT INTO T VALUES (2, 'BETA');"
               "INSERT INTO T VALUES (3, 'GAMMA'); INSERT INTO T VALUES (4, 'DELTA');"
               "INSERT INTO T VALUES (5, 'EPSILON');";
    }
    void SetUp() override
    {
        // The first reset keeps a leftover script from failing the fixture's own connect. The
        // second, after that connect, sets the counts and the history back to empty, so a test
        // sees only the calls it causes itself, although the database is already connected.
        cli_double::reset();
        dbtest::SqliteDatabase::SetUp();
        cli_double::reset();
    }
    void TearDown() override
    {
        // A script that the test did not use up must not hit the calls made while the fixture is
        // taken down.
        cli_double::reset();
        dbtest::SqliteDatabase::TearDown();
    }
    // The statement was dropped and the lock is free after a run.
    void expectCleanRun()
    {
        // Both counts run from the last reset, so a handle that was allocated but not dropped
        // shows as a difference.
        EXPECT_EQ(cli_double::calls(Call::SQLAllocStmt), cli_double::calls(Call::SQLFreeStmt));
        int seen = -1;
        // Another thread asks, because a lock still held by this thread might let this thread in
        // again. The start value -1 differs from both answers of isConnected.
        std::thread([&] { seen = database->isConnected(); }).join();
        EXPECT_EQ(1, seen);
    }
};

// Runs the action and returns a copy of the exception, so that a test can examine it after the
// handler has ended. An exception of another type is not caught here and reaches the test
// framework.
template <class E = IAccessError> E caught(const std::function<void()>& action)
{
    try {
        action();
    } catch (E& error) {
        return error;
    }
    // A fatal assertion needs a function that returns void, so this records a plain failure and
    // hands back a placeholder; the test then goes on with its other checks.
    ADD_FAILURE() << "no exception";
    return E("none");
}

void expectLocation(const IException& error, const char* file, const char* function, unsigned long line)
{
    // The count is asserted first because the lines after it read entry 0, which must exist. The
    // fatal assertion leaves this helper only, not the calling test.
    ASSERT_EQ(1u, error.locationCount());
    EXPECT_STREQ(file, error.locationAtIndex(0)->fileName());
    EXPECT_STREQ(function, error.locationAtIndex(0)->functionName());
    EXPECT_EQ(line, error.locationAtIndex(0)->lineNumber());
}

TEST_F(FailureSites, TheEnvironmentCannotBeAllocated)
{
    // A script without a return code stands for an outright failure. The handle is then not
    // allocated, in contrast to the success with information used in other tests.
    cli_double::script({.call = Call::SQLAllocEnv});
    IAccessError error = caught([] { CLIDatabase db(nullptr, nullptr, nullptr); });
    EXPECT_EQ(scripted, error.text()); // no fixed text of its own
    EXPECT_EQ(static_cast<std::uint32_t>(-99999), error.errorId());
    EXPECT_FALSE(error.isRecoverable());
    expectLocation(error, "COMMON\\SQLCLI\\CLICONN",
                   "CLIConnection::CLIConnection(const char*,const char*,const char*)", 55);
    EXPECT_EQ(0, cli_double::calls(Call::SQLFreeEnv)); // none was allocated
}

TEST_F(FailureSites, AnEnvironmentWithInformationIsFreedAfterItsDiagnostic)
{
    cli_double::script({.call = Call::SQLAllocEnv, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
    EXPECT_THROW(CLIDatabase(nullptr, nullptr, nullptr), IAccessError);
    // No destructor runs for an object whose constructor throws, so this one free has to come from
    // the clean-up during construction.
    EXPECT_EQ(1, cli_double::calls(Call::SQLFreeEnv));
    EXPECT_LT(firstCall(Call::SQLError), firstCall(Call::SQLFreeEnv));
}

TEST_F(FailureSites, TheConnectionCannotBeAllocated)
{
    cli_double::script({.call = Call::SQLAllocConnect, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
    // The object is already connected, and connect gives up the old connection before it allocates
    // a new one. A failure at this point therefore leaves no connection at all, not the old one.
    IAccessError error = caught([&] { database->connect(); });
    EXPECT_EQ("Cannot Allocate CLI Connection " + scripted, error.text());
    expectLocation(error, "COMMON\\SQLCLI\\CLICONN", "CLIConnection::connect()", 128);
    EXPECT_EQ(0, database->isConnected());
    EXPECT_EQ(nullptr, database->hdbc());
    // The old connection and the one allocated with information are both freed.
    EXPECT_EQ(2, cli_double::calls(Call::SQLFreeConnect));
}

TEST_F(FailureSites, AConnectWithInformationFails)
{
    cli_double::script({.call = Call::SQLConnect, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
    IAccessError error = caught([&] { database->connect(); });
    EXPECT_EQ("Cannot Connect CLI Connection TESTDB  " + scripted, error.text());
    expectLocation(error, "COMMON\\SQLCLI\\CLICONN", "CLIConnection::connect()", 166);
    EXPECT_EQ(0, database->isConnected());
    EXPECT_EQ(nullptr, database->hdbc());
    // Old connection: disconnect, free. New one: connect, its diagnostic, then disconnect and free.
    const std::size_t connect = firstCall(Call::SQLConnect);
    // The search starts at the new connect, as the old connection's disconnect and free come
    // earlier in the history and would be found first.
    const std::size_t error_ = firstCall(Call::SQLError, connect);
    EXPECT_LT(connect, error_);
    EXPECT_LT(error_, firstCall(Call::SQLDisconnect, connect));
    EXPECT_LT(firstCall(Call::SQLDisconnect, connect), firstCall(Call::SQLFreeConnect, connect));
    // Disconnect afterwards makes no CLI call.
    const long frees = cli_double::calls(Call::SQLFreeConnect);
    EXPECT_EQ(0, database->disconnect());
    EXPECT_EQ(frees, cli_double::calls(Call::SQLFreeConnect));
}

TEST_F(FailureSites, CommitAndRollbackFailures)
{
    // Success with information counts as a failed commit too. The rollback below meets an outright
    // failure, and neither of them costs the connection.
    cli_double::script({.call = Call::SQLTransact, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
    IAccessError commit = caught([&] { database->commit(); });
    EXPECT_EQ("Can't Commit Current Transaction  " + scripted, commit.text());
    expectLocation(commit, "COMMON\\SQLCLI\\CLICONN", "CLIConnection::commit()", 95);
    cli_double::script({.call = Call::SQLTransact});
    IAccessError rollback = caught([&] { database->rollback(); });
    EXPECT_EQ("Can't RollBack Current Transaction  " + scripted, rollback.text());
    expectLocation(rollback, "COMMON\\SQLCLI\\CLICONN", "CLIConnection::rollback()", 233);
    EXPECT_EQ(1, database->isConnected());
}

// One run: the failures to script, the statement, and the whole file expected. The name inherited
// from NamedRow comes first in the braces and names the test.
struct RunCase : testsupport::NamedRow {
    std::vector<cli_double::Failure> failures;
    const char* sql;
    std::string expected; // with "\n" line ends
};
const char* const statementFile = "COMMON\\SQLCLI\\CLISTMT";
const char* const databaseFile = "COMMON\\SQLCLI\\CLIDB";
const char* const fileResults = "CLIDatabase::fileResults(ostream&,CLIStatement&)";

// A failure during a run is not thrown to the caller but written into the file as a report. Where
// fetching had begun, the headings and the rows already fetched stand before it, and .text is used
// because the closing row count of .end is missing. A failed bind leaves the report alone, without
// headings. Information fails the allocation of a statement but not its execution. For row counts,
// a failed call shows as 0 rows, -1 leaves the line out, and -2 is printed as it is.
const RunCase runCases[] = {
    {"StatementHandleWithInformation",
     {{.call = Call::SQLAllocStmt, .returnCode = cli::SQL_SUCCESS_WITH_INFO}},
     "SELECT ID FROM T",
     report("Can't Allocate Statement Handle  " + scripted,
            "CLIStatement::CLIStatement(SQLHDBC,SQLHENV,const char*)", statementFile, 47)},
    {"ExecutionFails",
     {{.call = Call::SQLExecDirect}},
     "SELECT ID FROM T",
     report("Can't Execute Statement Handle  " + scripted, "CLIStatement::run()", statementFile, 120)},
    {"ExecutionWithInformationIsAccepted",
     {{.call = Call::SQLExecDirect, .returnCode = cli::SQL_SUCCESS_WITH_INFO}},
     "SELECT ID FROM T WHERE ID = 1",
     Table({{"ID", 14}}).row({"1"}).end(1)},
    {"ColumnCountFails",
     {{.call = Call::SQLNumResultCols}},
     "SELECT ID FROM T",
     report("Error Counting Fetch Columns " + scripted, "CLIStatement::run()", statementFile, 124)},
    {"RowCountFails",
     {{.call = Call::SQLRowCount}},
     "DELETE FROM T WHERE ID = 1",
     "SQL Statement completed successfully\n0 rows were affected.\n\n"},
    {"RowCountUnknown",
     {{.call = Call::SQLRowCount, .returnCode = cli::SQL_SUCCESS, .count = -1}},
     "DELETE FROM T WHERE ID = 1",
     "SQL Statement completed successfully\n"},
    {"NegativeRowCount",
     {{.call = Call::SQLRowCount, .returnCode = cli::SQL_SUCCESS, .count = -2}},
     "DELETE FROM T WHERE ID = 1",
     "SQL Statement completed successfully\n-2 rows were affected.\n\n"},
    {"BindingFails",
     {{.call = Call::SQLBindCol, .onCall = 2}},
     "SELECT ID, NAME FROM T",
     report("Error on SQLBindCol" + scripted, fileResults, databaseFile, 146)},
    // The five rows come in one block. A driver that fails in the middle of it reports the
    // rows before the failing one fetched: they come first, then the report.
    {"BlockFailsInTheMiddle",
     {{.call = Call::SQLFetch, .count = 3}},
     "SELECT ID, NAME FROM T ORDER BY ID",
     Table({{"ID", 14}, {"NAME", 14}}).row({"1", "ALPHA"}).row({"2", "BETA"}).row({"3", "GAMMA"}).text +
         report("Error on SQLFetch" + scripted, fileResults, databaseFile, 154)},
    // A row in error among rows fetched with information ends the result the same way.
    {"RowInErrorAmongRowsWithInformation",
     {{.call = Call::SQLFetch, .returnCode = cli::SQL_SUCCESS_WITH_INFO, .count = 1}},
     "SELECT ID, NAME FROM T ORDER BY ID",
     Table({{"ID", 14}, {"NAME", 14}}).row({"1", "ALPHA"}).text +
         report("Error on SQLFetch" + scripted, fileResults, databaseFile, 154)},
    // A failing block that brings no row (as psqlODBC's does) leaves the report only.
    {"BlockFailsWithoutRows",
     {{.call = Call::SQLFetch}},
     "SELECT ID, NAME FROM T ORDER BY ID",
     Table({{"ID", 14}, {"NAME", 14}}).text +
         report("Error on SQLFetch" + scripted, fileResults, databaseFile, 154)},
    // A driver that refuses the block size gets one row a fetch: the third fetch is the third row.
    {"BlocksRefusedThenTheThirdRowFails",
     {{.call = Call::SQLSetStmtAttr, .onCall = 2}, {.call = Call::SQLFetch, .onCall = 3}},
     "SELECT ID, NAME FROM T ORDER BY ID",
     Table({{"ID", 14}, {"NAME", 14}}).row({"1", "ALPHA"}).row({"2", "BETA"}).text +
         report("Error on SQLFetch" + scripted, fileResults, databaseFile, 154)},
};

class FailureSitesInARun : public FailureSites, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FailureSitesInARun, WriteTheirOutcomeIntoTheFile)
{
    // The scripts must be in place before the run, whose calls they are to meet. A case may need
    // several, such as a refused block size followed by a failing third fetch.
    for (const auto& failure : GetParam().failures)
        cli_double::script(failure);
    EXPECT_EQ(crlf(GetParam().expected), run(GetParam().sql));
    // Checked after the failing cases too: an error in the middle of a run must still drop the
    // statement and release the lock.
    expectCleanRun();
}

INSTANTIATE_TEST_SUITE_P(Runs, FailureSitesInARun, ::testing::ValuesIn(runCases), testsupport::rowName);

TEST_F(FailureSites, AResultComesInBlocksUnlessTheDriverRefusesThem)
{
    const std::string expected = crlf(Table({{"ID", 14}, {"NAME", 14}})
                                          .row({"1", "ALPHA"})
                                          .row({"2", "BETA"})
                                          .row({"3", "GAMMA"})
                                          .row({"4", "DELTA"})
                                          .row({"5", "EPSILON"})
                                          .end(5));
    EXPECT_EQ(expected, run("SELECT ID, NAME FROM T ORDER BY ID"));
    EXPECT_EQ(2, cli_double::calls(Call::SQLFetch)); // the block of five rows, then no data
    // Each of the settings refused in turn: the same file, one row a fetch.
    for (long refused = 1; refused <= 4; ++refused) {
        // The counts start again for each round; otherwise onCall and the number of fetches would
        // include the calls of earlier runs.
        cli_double::reset();
        cli_double::script(
            {.call = Call::SQLSetStmtAttr, .onCall = refused, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
        EXPECT_EQ(expected, run("SELECT ID, NAME FROM T ORDER BY ID")) << refused;
        // Without blocks there is one fetch for each of the five rows and a sixth that finds no
        // data. Success with information is enough to count as a refusal.
        EXPECT_EQ(6, cli_double::calls(Call::SQLFetch)) << refused;
        expectCleanRun();
    }
}

TEST_F(FailureSites, NoDataSkipsTheColumnCount)
{
    CLIStatement statement(database->hdbc(), database->henv(), "DELETE FROM T WHERE ID = 0");
    // No row has the ID 0, so execution reports no data, code 100. The run returns that code at
    // once, and the column count keeps its 0.
    EXPECT_EQ(100, statement.run());
    EXPECT_EQ(0, statement.numResultColumns());
    EXPECT_EQ(0, cli_double::calls(Call::SQLNumResultCols));
    EXPECT_STREQ("CLIStatement", statement.className());
}

TEST_F(FailureSites, ARunReturnsTheColumnCountsCode)
{
    CLIStatement insert(database->hdbc(), database->henv(), "INSERT INTO T VALUES (9, 'I')");
    EXPECT_EQ(0, insert.numResultColumns()); // never run
    EXPECT_EQ(0, insert.run());
    EXPECT_EQ(0, insert.numResultColumns());
    EXPECT_EQ(1, insert.calcNumRows());
    // Scripted only after the insert has run, since that run asks for the column count as well.
    cli_double::script({.call = Call::SQLNumResultCols, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
    CLIStatement select(database->hdbc(), database->henv(), "SELECT ID, NAME FROM T");
    // The 1 is success with information, passed on from the column count call. It is no failure
    // here: the two columns are still taken over.
    EXPECT_EQ(1, select.run());
    EXPECT_EQ(2, select.numResultColumns());
}

TEST_F(FailureSites, AStatementHandleThatCannotBeAllocatedIsNeverFreed)
{
    cli_double::script({.call = Call::SQLAllocStmt});
    IAccessError error = caught([&] { CLIStatement(database->hdbc(), database->henv(), "SELECT 1"); });
    EXPECT_EQ("Can't Allocate Statement Handle  " + scripted, error.text());
    // An outright failure leaves no handle to drop. The case StatementHandleWithInformation is the
    // opposite: a handle exists there and has to be freed once.
    EXPECT_EQ(0, cli_double::calls(Call::SQLFreeStmt));
}

TEST_F(FailureSites, TheDestructorOfAConnectedObjectDisconnectsFirst)
{
    // Destroying the object has to take the handles down from the inside out: disconnect, free the
    // connection, then free the environment it belongs to.
    database.reset();
    EXPECT_LT(firstCall(Call::SQLDisconnect), firstCall(Call::SQLFreeConnect));
    EXPECT_LT(firstCall(Call::SQLFreeConnect), firstCall(Call::SQLFreeEnv));
    cli_double::reset();
    {
        // The inner scope ends the object's life before the history is read. Never connected, it
        // has no connection handle, so only the environment's allocation and release may appear.
        CLIDatabase never(nullptr, nullptr, nullptr);
    }
    EXPECT_EQ((std::vector<Call>{Call::SQLAllocEnv, Call::SQLFreeEnv}), cli_double::history());
}

} // namespace
