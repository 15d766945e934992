// Shutting the tool down while a PostgreSQL statement cannot end: another session (psql)
// holds an exclusive lock on the statement's table, or the statement sleeps for minutes.
// Closing the window cancels the statement; the tool ends with 0, the results file holds
// the server's cancel report, and the statement has changed nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "AppTestSupport.hpp"
#include "OdbcTestFiles.hpp"
#include "ParameterRows.hpp"
#include "ProgramRun.hpp"
#include "ShellCommand.hpp"

namespace {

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
    TableLock(const std::string& table, const std::filesystem::path& signal)
        : session_(::popen(psqlCommand("").c_str(), "w")), signal_(signal)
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

} // namespace
