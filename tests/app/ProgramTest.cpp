// The tool as a process: its exit codes and its shut-down, through test builds of the
// program's own main. talmoran_scenario has the scenario driver linked in, which drives
// the windows from inside the process; talmoran_cli_double is linked against the CLI
// test double, so its CLI environment can be made to fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "AppTestSupport.hpp"
#include "OdbcTestFiles.hpp"
#include "ParameterRows.hpp"
#include "ProgramRun.hpp"
#include "ShellCommand.hpp"
#include "StallingServer.hpp"

namespace {

const std::string catchAllReport = "Unknown error 'catch ( ... )' caught in \nMethod :\nmain()\nIn File :\n"
                                   "APP\\CLI\\TALMORAN\nline # 113\n\n";

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<apptest::WorkingFolder>();
        sources_ = apptest::makeSample(OdbcTestFiles::instance().folder() / "sample");
        OdbcTestFiles::instance().removeSystem();
        OdbcTestFiles::instance().writeUser(sources_);
    }

    apptest::ProgramResult run(const char* program, std::map<std::string, std::string> environment)
    {
        return apptest::runProgram(program, folder_->path(), apptest::toolEnvironment(std::move(environment)),
                                   120000);
    }

    apptest::ProgramResult scenario(const char* name, std::map<std::string, std::string> environment = {})
    {
        environment["TALMORAN_SCENARIO"] = name;
        return run(TALMORAN_SCENARIO_PROGRAM, environment);
    }

    // The BOX lines that the scenario driver wrote, in order.
    static std::vector<std::string> boxes(const std::string& out)
    {
        std::vector<std::string> found;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("BOX|", 0) == 0) found.push_back(line);
        return found;
    }

    std::unique_ptr<apptest::WorkingFolder> folder_;
    std::string sources_;
};

TEST_F(ProgramTest, F3InTheQueryWindowEndsWithZero)
{
    const apptest::ProgramResult result = scenario("close-query");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(boxes(result.out).empty());
}

TEST_F(ProgramTest, ConnectRunAndF3InTheResultsWindowEndsWithZero)
{
    const apptest::ProgramResult result = scenario("close-results");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> seen = boxes(result.out);
    ASSERT_EQ(seen.size(), 1u) << result.out;
    EXPECT_EQ(seen[0], "BOX|Query Window connected to Database : SAMPLE|Successfully connected to Database : "
                       "SAMPLE|frames=1");
    // The results file lies in the tool's current directory.
    const std::string file = testsupport::readFile(folder_->path() / "QRESULTS.TXT");
    EXPECT_NE(file.find("\r\n\r\n4 rows returned\r\n\r\n"), std::string::npos) << file;
}

TEST_F(ProgramTest, AnIExceptionThatLeavesTheLoopGivesItsErrorIdAfterItsReport)
{
    const apptest::ProgramResult result = scenario("throw-iexception");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 42);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> seen = boxes(result.out);
    ASSERT_EQ(seen.size(), 1u) << result.out;
    // Error box with an empty title, shown after the windows are gone.
    EXPECT_EQ(seen[0].rfind("BOX||Exception Type : IAccessError, Error ID = 42 Scenario failure", 0), 0u)
        << seen[0];
    EXPECT_NE(seen[0].find("|frames=0"), std::string::npos) << seen[0];
}

TEST_F(ProgramTest, AnyOtherExceptionGivesMinusOneAndTheCatchAllReport)
{
    const apptest::ProgramResult result = scenario("throw-unknown");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 255); // -1 as the process's 8-bit exit status
    EXPECT_EQ(result.err, catchAllReport);
    EXPECT_TRUE(boxes(result.out).empty()) << result.out;
}

TEST_F(ProgramTest, ACliEnvironmentThatCannotBeAllocatedEndsWithThreeAndShowsNothing)
{
    const apptest::ProgramResult result =
        run(TALMORAN_CLI_DOUBLE_PROGRAM, {{"TALMORAN_CLI_FAIL", "SQLAllocEnv"}});
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

// Statements that would keep SQLite busy for hours: closing the tool cancels them.
struct LongStatement : testsupport::NamedRow {
    const char* sql;
};
class ShutdownDuringStatementTest : public ProgramTest, public ::testing::WithParamInterface<LongStatement> {
protected:
    static std::string departments()
    {
        const std::filesystem::path db = OdbcTestFiles::instance().folder() / "sample" / "sample.db";
        return testsupport::commandOutput("sqlite3 '" + db.string() + "' 'SELECT COUNT(*) FROM DEPARTMENT'");
    }
};

TEST_P(ShutdownDuringStatementTest, ClosingTheToolCancelsTheStatementAndCommitsNothing)
{
    const apptest::ProgramResult result =
        scenario("shutdown-during-query", {{"TALMORAN_SCENARIO_SQL", GetParam().sql}});
    // A hang check: without the cancel the statement, and the process, would run for hours.
    ASSERT_FALSE(result.timedOut) << result.err;
    // The worker wrote the driver's error as the report of a failed execution or fetch,
    // after whatever the writer had written: no rows, no success.
    const std::string file = testsupport::readFile(folder_->path() / "QRESULTS.TXT");
    apptest::expectEndedAndNothingSucceeded(result, file);
    EXPECT_NE(file.find("Exception Type : IAccessError"), std::string::npos) << file;
    EXPECT_NE(file.find("interrupted"), std::string::npos) << file; // the SQLite driver's text
    EXPECT_EQ(departments(), "4\n");
}

const LongStatement longStatements[] = {
    {"Select", "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1000000000000)\n"
               "SELECT COUNT(*) AS C FROM N"},
    {"Insert", "INSERT INTO DEPARTMENT (DEPTNO, DEPTNAME)\n"
               "WITH RECURSIVE N(I) AS (SELECT 100 UNION ALL SELECT I + 1 FROM N WHERE I < 1000000000000)\n"
               "SELECT I, 'D' || I FROM N"},
};

INSTANTIATE_TEST_SUITE_P(LongStatements, ShutdownDuringStatementTest, ::testing::ValuesIn(longStatements),
                         testsupport::rowName);

// A SQLite statement that waits for another program's lock does not end when it is
// cancelled (the driver waits up to its time-out of 100 s): the tool ends a few seconds
// after the close all the same, and the statement has changed nothing.
TEST_F(ProgramTest, ClosingTheToolWhileASqliteStatementWaitsForALockEndsItWithinSeconds)
{
    const std::filesystem::path db = OdbcTestFiles::instance().folder() / "sample" / "sample.db";
    const std::filesystem::path locked = folder_->path() / "locked";
    // Another program holds the database's write lock (readers may still read) until its input ends.
    FILE* holder = ::popen(("sqlite3 '" + db.string() + "' >/dev/null").c_str(), "w");
    ASSERT_NE(holder, nullptr);
    std::fprintf(holder, "BEGIN IMMEDIATE;\n.shell touch '%s'\n", locked.c_str());
    std::fflush(holder);
    ASSERT_TRUE(guitest::waitUntil([&] { return std::filesystem::exists(locked); }));

    std::map<std::string, std::string> environment = apptest::toolEnvironment(
        {{"TALMORAN_SCENARIO", "shutdown-during-query"},
         {"TALMORAN_SCENARIO_SQL", "INSERT INTO DEPARTMENT (DEPTNO, DEPTNAME) VALUES (99, 'Waiting')"}});
    // A correctness bound, not a speed goal: the tool waits some seconds for its workers.
    const apptest::ProgramResult result = apptest::runProgram(
        TALMORAN_SCENARIO_PROGRAM, folder_->path(), environment, 120000, {{"CLOSING WHILE RUNNING", 30000}});
    ::pclose(holder); // its transaction ends with it
    ASSERT_TRUE(result.markerSeen) << result.out << result.err;
    ASSERT_FALSE(result.timedOut) << "the tool was still running 30 s after the close";
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(testsupport::readFile(folder_->path() / "QRESULTS.TXT"), ""); // the statement never returned
    EXPECT_EQ(testsupport::commandOutput("sqlite3 '" + db.string() + "' 'SELECT COUNT(*) FROM DEPARTMENT'"),
              "4\n");
}

struct OpenDialog : testsupport::NamedRow {
    const char* scenario;
};
class ShutdownWithWorkerDialogTest : public ProgramTest, public ::testing::WithParamInterface<OpenDialog> {};

TEST_P(ShutdownWithWorkerDialogTest, EndsTheDialogAndTheThreadAndExitsWithZero)
{
    const apptest::ProgramResult result = scenario(GetParam().scenario);
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(boxes(result.out).empty()) << result.out;
}

const OpenDialog openDialogs[] = {
    {"FileOpenDialog", "shutdown-with-open-dialog"},
    {"DatabaseListDialog", "shutdown-with-list-dialog"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, ShutdownWithWorkerDialogTest, ::testing::ValuesIn(openDialogs),
                         testsupport::rowName);

// A connect to a server that takes the connection and never answers (a host that hangs):
// no cancel ends it. Closing the tool, or an exception that leaves the message loop, ends
// the process all the same a few seconds later, with the exit code and the report it gives
// without such a worker.
struct StuckConnect : testsupport::NamedRow {
    const char* scenario;
    int exitCode;
    const char* box; // the start of the one box seen, or null for none
};
class StuckConnectTest : public ProgramTest, public ::testing::WithParamInterface<StuckConnect> {};

TEST_P(StuckConnectTest, TheToolEndsSecondsAfterTheCloseWithItsExitCode)
{
    const apptest::StallingServer server;
    const std::filesystem::path sources = folder_->path() / "odbc.ini";
    testsupport::writeFile(sources, "[STALL]\nDriver = PostgreSQL ANSI\nServername = 127.0.0.1\nPort = " +
                                        std::to_string(server.port()) +
                                        "\nDatabase = talmoran_test\nUsername = postgres\n");
    std::map<std::string, std::string> environment = apptest::toolEnvironment(
        {{"TALMORAN_SCENARIO", GetParam().scenario}, {"TALMORAN_SCENARIO_ALIAS", "STALL"}});
    // A file of the tool's own: the port changes from run to run, which the test process's
    // driver manager would not see.
    environment["ODBCINI"] = sources.string();
    // A correctness bound, not a speed goal: the tool waits some seconds for its workers.
    const apptest::ProgramResult result = apptest::runProgram(
        TALMORAN_SCENARIO_PROGRAM, folder_->path(), environment, 120000, {{"CLOSING WHILE RUNNING", 30000}});
    ASSERT_TRUE(result.markerSeen) << result.out << result.err;
    ASSERT_FALSE(result.timedOut) << "the tool was still running 30 s after the close";
    EXPECT_GE(server.connections(), 1); // the connect had reached the server
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> seen = boxes(result.out);
    if (!GetParam().box) {
        EXPECT_TRUE(seen.empty()) << result.out;
        return;
    }
    ASSERT_EQ(seen.size(), 1u) << result.out;
    EXPECT_EQ(seen[0].rfind(GetParam().box, 0), 0u) << seen[0];
    EXPECT_NE(seen[0].find("|frames=0"), std::string::npos) << seen[0]; // shown after the windows went
}

const StuckConnect stuckConnects[] = {
    {"Close", "shutdown-during-connect", 0, nullptr},
    {"IExceptionLeavesTheLoop", "throw-during-connect", 42,
     "BOX||Exception Type : IAccessError, Error ID = 42 Scenario failure"},
};

INSTANTIATE_TEST_SUITE_P(Connects, StuckConnectTest, ::testing::ValuesIn(stuckConnects),
                         testsupport::rowName);

} // namespace
