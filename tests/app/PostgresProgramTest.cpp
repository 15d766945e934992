// Shutting the tool down while a PostgreSQL statement cannot end: another session (psql)
// holds an exclusive lock on the statement's table, or the statement sleeps for minutes.
// Closing the window cancels the statement; the tool ends with 0, the results file holds
// the server's cancel report, and the statement has changed nothing.
// And while a statement waits on something that no cancel ends (a COPY, which the driver
// does not handle; a server that stops in the middle of a result): the tool ends a few
// seconds after the close all the same, its server session ends with it, and what the
// statement had done is rolled back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "AppTestSupport.hpp"
#include "OdbcTestFiles.hpp"
#include "ParameterRows.hpp"
#include "ProgramRun.hpp"
#include "ShellCommand.hpp"
#include "StallingServer.hpp"

namespace {

// The end of the process after the close is bounded (a correctness bound, not a speed goal:
// the tool waits some seconds for its workers, and the machine may be loaded).
const apptest::EndAfterMarker endsAfterClosing{"CLOSING WHILE RUNNING", 30000};

// psql on the fixture's server, with the given arguments.
std::string psqlCommand(const std::string& arguments)
{
    return "set -a; . '" + apptest::postgresServerEnv().string() +
           "'; exec psql -X -q -t -A -v ON_ERROR_STOP=1 " + arguments;
}

std::string psqlOutput(const std::string& sql)
{
    return testsupport::commandOutput(psqlCommand("-c \"" + sql + "\""));
}

// A second session that holds an exclusive lock on table until it is destroyed.
class TableLock {
public:
    TableLock(const std::string& table, std::filesystem::path signal)
        : session_(::popen(psqlCommand("").c_str(), "w")), signal_(std::move(signal))
    {
        if (!session_) return;
        // psql runs each line as it reads it; the shell command runs once the lock is held.
        std::fprintf(session_, "BEGIN;\nLOCK TABLE %s IN ACCESS EXCLUSIVE MODE;\n\\! touch '%s'\n",
                     table.c_str(), signal_.c_str());
        std::fflush(session_);
    }
    ~TableLock()
    {
        if (session_) ::pclose(session_); // the session ends, its transaction with it
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    bool waitUntilHeld() const
    {
        return session_ && guitest::waitUntil([this] { return std::filesystem::exists(signal_); });
    }

private:
    FILE* session_;
    std::filesystem::path signal_;
};

struct WaitingStatement : testsupport::NamedRow {
    const char* sql; // $T is the locked table, which holds the one row X = 1
};
class PostgresShutdownTest : public ::testing::TestWithParam<WaitingStatement> {};

TEST_P(PostgresShutdownTest, ClosingTheToolCancelsTheStatementAndCommitsNothing)
{
    const std::string sources = apptest::postgresSources();
    ASSERT_FALSE(sources.empty()) << "the PostgreSQL fixture gave no data source file";
    apptest::WorkingFolder folder;
    OdbcTestFiles::instance().removeSystem();
    OdbcTestFiles::instance().writeUser(sources);
    const std::string table = "shutdown_" + std::to_string(::getpid());
    ASSERT_EQ(psqlOutput("DROP TABLE IF EXISTS " + table + "; CREATE TABLE " + table +
                         " (X INTEGER); INSERT INTO " + table + " VALUES (1)"),
              "");
    std::string sql = GetParam().sql;
    if (const auto at = sql.find("$T"); at != std::string::npos) sql.replace(at, 2, table);

    apptest::ProgramResult result;
    {
        const TableLock lock(table, folder.path() / "locked");
        ASSERT_TRUE(lock.waitUntilHeld());
        result = apptest::runProgram(TALMORAN_SCENARIO_PROGRAM, folder.path(),
                                     apptest::toolEnvironment({{"TALMORAN_SCENARIO", "shutdown-during-query"},
                                                               {"TALMORAN_SCENARIO_ALIAS", "PGTEST"},
                                                               {"TALMORAN_SCENARIO_SQL", sql}}),
                                     120000);
    }
    // A hang check: without the cancel the process would wait as long as the lock is held.
    ASSERT_FALSE(result.timedOut) << result.err;
    const std::string file = testsupport::readFile(folder.path() / "QRESULTS.TXT");
    apptest::expectEndedAndNothingSucceeded(result, file);
    EXPECT_NE(
        file.find("Exception Type : IAccessError, Error ID = 1 Can't Execute Statement Handle  SQLState :  "
                  "57014  ERROR: canceling statement due to user request"),
        std::string::npos)
        << file;
    // Autocommit: the cancelled statement's own transaction was rolled back.
    EXPECT_EQ(psqlOutput("SELECT string_agg(X::text, ',') FROM " + table), "1\n");
    psqlOutput("DROP TABLE " + table);
}

const WaitingStatement waitingStatements[] = {
    {"SelectWaitingForALock", "SELECT X FROM $T"},
    {"InsertWaitingForALock", "INSERT INTO $T VALUES (2)"},
    {"UpdateWaitingForALock", "UPDATE $T SET X = 3"},
    {"LongSleep", "SELECT 'slept' AS S FROM pg_sleep(600)"},
};

INSTANTIATE_TEST_SUITE_P(Statements, PostgresShutdownTest, ::testing::ValuesIn(waitingStatements),
                         testsupport::rowName);

// The fixture server's port.
int serverPort()
{
    std::ifstream env(apptest::postgresServerEnv());
    for (std::string line; std::getline(env, line);)
        if (line.rfind("PGPORT=", 0) == 0) return std::stoi(line.substr(7));
    return 0;
}

// How many server sessions other than psql's own run a statement that holds text.
int sessionsRunning(const std::string& text)
{
    return std::stoi(psqlOutput("SELECT COUNT(*) FROM pg_stat_activity WHERE pid <> pg_backend_pid() AND "
                                "query LIKE '%" +
                                text + "%'"));
}

class PostgresProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(apptest::postgresSources().empty()) << "the PostgreSQL fixture gave no data source file";
        folder_ = std::make_unique<apptest::WorkingFolder>();
        table_ = "stuck_" + std::to_string(::getpid());
        ASSERT_EQ(psqlOutput("DROP TABLE IF EXISTS " + table_ + "; CREATE TABLE " + table_ +
                             " (X INTEGER); INSERT INTO " + table_ + " VALUES (1)"),
                  "");
    }
    void TearDown() override { psqlOutput("DROP TABLE IF EXISTS " + table_); }

    std::string withTable(std::string sql) const
    {
        for (auto at = sql.find("$T"); at != std::string::npos; at = sql.find("$T"))
            sql.replace(at, 2, table_);
        return sql;
    }

    // Runs the tool on the data sources of sources, closes it while sql runs (and once
    // closeWhen exists, when given), and returns how it ended.
    apptest::ProgramResult closeWhileRunning(const std::string& sources, const std::string& alias,
                                             const std::string& sql, const std::string& closeWhen = "")
    {
        const std::filesystem::path file = folder_->path() / "odbc.ini";
        testsupport::writeFile(file, sources);
        std::map<std::string, std::string> environment =
            apptest::toolEnvironment({{"TALMORAN_SCENARIO", "shutdown-during-query"},
                                      {"TALMORAN_SCENARIO_ALIAS", alias},
                                      {"TALMORAN_SCENARIO_SQL", sql},
                                      {"TALMORAN_SCENARIO_CLOSE_WHEN", closeWhen}});
        // A file of the tool's own: the test process's driver manager may hold other settings
        // for the names.
        environment["ODBCINI"] = file.string();
        return apptest::runProgram(TALMORAN_SCENARIO_PROGRAM, folder_->path(), environment, 120000,
                                   endsAfterClosing);
    }

    std::string resultsFile() const { return testsupport::readFile(folder_->path() / "QRESULTS.TXT"); }

    std::unique_ptr<apptest::WorkingFolder> folder_;
    std::string table_;
};

// Statements that psqlODBC never ends: it spins in SQLExecDirect, and no cancel reaches the
// server. $T is a table that holds the one row X = 1.
struct UncancellableStatement : testsupport::NamedRow {
    const char* sql;
};
class UncancellableStatementTest : public PostgresProgramFixture,
                                   public ::testing::WithParamInterface<UncancellableStatement> {};

TEST_P(UncancellableStatementTest, TheToolEndsSecondsAfterTheCloseAndTheServerRollsTheStatementBack)
{
    const std::string sql = withTable(GetParam().sql);
    const apptest::ProgramResult result = closeWhileRunning(apptest::postgresSources(), "PGTEST", sql);
    ASSERT_TRUE(result.markerSeen) << result.out << result.err;
    ASSERT_FALSE(result.timedOut) << "the tool was still running 30 s after the close";
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The statement never returned: the results file was opened and holds nothing.
    EXPECT_EQ(resultsFile(), "");
    // The connection went with the process, and the server ended the session: the statement
    // did not commit what it had done.
    EXPECT_TRUE(guitest::waitUntil([&] { return sessionsRunning("COPY " + table_) == 0; }));
    EXPECT_EQ(psqlOutput("SELECT string_agg(X::text, ',') FROM " + table_), "1\n");
}

const UncancellableStatement uncancellableStatements[] = {
    {"CopyFromStdin", "COPY $T FROM STDIN"},
    {"CopyToStdout", "COPY $T TO STDOUT"},
    // One query: the row is inserted, then the COPY waits for data that never comes.
    {"InsertThenCopyFromStdin", "INSERT INTO $T VALUES (2); COPY $T FROM STDIN"},
};

INSTANTIATE_TEST_SUITE_P(Statements, UncancellableStatementTest, ::testing::ValuesIn(uncancellableStatements),
                         testsupport::rowName);

// The fixture's server behind a relay that stalls (StallingServer).
class StallingServerTest : public PostgresProgramFixture {
protected:
    // The data source PGRELAY on the relay's port: results stream in blocks of 1,000 rows.
    static std::string relaySources(const apptest::StallingServer& relay)
    {
        return "[PGRELAY]\nDriver = PostgreSQL ANSI\nServername = 127.0.0.1\nPort = " +
               std::to_string(relay.port()) +
               "\nDatabase = talmoran_test\nUsername = postgres\nUseDeclareFetch = 1\nFetch = 1000\n";
    }
};

// A server that stops in the middle of a result, while the tool writes it into the results
// file: the fetch waits for good, and no cancel reaches it (the cancel goes through, but the
// server has sent its rows already). The process ends a few seconds after the close, and
// the results file ends after a whole row.
TEST_F(StallingServerTest, TheToolEndsAndTheResultsFileEndsAfterAWholeRowWhenAResultStops)
{
    const std::filesystem::path stalled = folder_->path() / "stalled";
    // 1 MB of the server's bytes: some 30,000 rows in blocks of 1,000, then nothing more.
    const apptest::StallingServer relay({serverPort(), 1 << 20, stalled});
    // Rows of 40 characters and a line feed: an odd length, so no 64 KB block of the file's
    // buffer ends at a row's end.
    const apptest::ProgramResult result = closeWhileRunning(
        relaySources(relay), "PGRELAY",
        "SELECT I, CAST('row ' || I AS VARCHAR(22)) AS T FROM generate_series(1, 500000) AS G(I)",
        stalled.string());
    ASSERT_TRUE(result.markerSeen) << result.out << result.err;
    ASSERT_FALSE(result.timedOut) << "the tool was still running 30 s after the close";
    EXPECT_TRUE(relay.stalled());
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");

    // The writer was halted in its fetch: no report, no end of the table, and every row whole.
    const std::string file = resultsFile();
    EXPECT_EQ(file.find("Exception Type"), std::string::npos);
    EXPECT_EQ(file.find("rows returned"), std::string::npos);
    ASSERT_GT(file.size(), 4u << 16) << "too few rows were written to cross the file buffer's blocks";
    ASSERT_EQ(file.substr(file.size() - 2), "\r\n") << file.substr(file.size() - 200);
    std::vector<std::string> lines;
    std::istringstream text(file);
    for (std::string line; std::getline(text, line, '\n');)
        lines.push_back(line);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[2], "\r");
    const std::size_t width = lines[3].size();
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string row = std::to_string(i - 2);
        ASSERT_EQ(lines[i].size(), width) << "line " << i << ": " << lines[i];
        ASSERT_EQ(lines[i].rfind(row + " ", 0), 0u) << "line " << i << ": " << lines[i];
        ASSERT_NE(lines[i].find(" row " + row + " "), std::string::npos) << "line " << i << ": " << lines[i];
    }
}

// The driver's cancel asks the server over a connection of its own, which a server that
// takes no more connections holds: the cancel itself then waits for good. The tool ends a
// few seconds after the close all the same.
TEST_F(StallingServerTest, TheToolEndsWhenItsCancelIsNeverAnswered)
{
    const apptest::StallingServer relay({serverPort(), SIZE_MAX, {}, 1});
    const std::string sleep = "SELECT 'slept " + table_ + "' AS S FROM pg_sleep(600)";
    const apptest::ProgramResult result = closeWhileRunning(relaySources(relay), "PGRELAY", sleep);
    // The server still sleeps: the cancel never reached it, and a sleep does not look for its
    // client. Its session goes now.
    psqlOutput(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid() AND query "
        "LIKE '%slept " +
        table_ + "%'");
    EXPECT_TRUE(guitest::waitUntil([&] { return sessionsRunning("slept " + table_) == 0; }));
    ASSERT_TRUE(result.markerSeen) << result.out << result.err;
    ASSERT_FALSE(result.timedOut) << "the tool was still running 30 s after the close";
    EXPECT_GE(relay.connections(), 2); // the session and the cancel
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(resultsFile(), "");
}

} // namespace
