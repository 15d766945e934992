// Shutting the tool down while a PostgreSQL statement runs: the window is closed while
// the server sleeps in the statement; the tool waits for the run and ends with 0.
#include <gtest/gtest.h>

#include "AppTestSupport.hpp"
#include "OdbcTestFiles.hpp"
#include "ProgramRun.hpp"

namespace {

TEST(PostgresProgramTest, ClosingTheWindowWhileAStatementRunsEndsCleanly)
{
    const std::string sources = apptest::postgresSources();
    ASSERT_FALSE(sources.empty()) << "the PostgreSQL fixture gave no data source file";
    apptest::WorkingFolder folder;
    OdbcTestFiles::instance().removeSystem();
    OdbcTestFiles::instance().writeUser(sources);
    const apptest::ProgramResult result =
        apptest::runProgram(TALMORAN_SCENARIO_PROGRAM, folder.path(),
                            {{"QT_QPA_PLATFORM", "offscreen"},
                             {"QT_LOGGING_RULES", "*=false"},
                             {"ODBCINI", OdbcTestFiles::instance().userFile().string()},
                             {"ODBCSYSINI", (OdbcTestFiles::instance().folder() / "sys").string()},
                             {"TALMORAN_SCENARIO", "shutdown-during-query"},
                             {"TALMORAN_SCENARIO_ALIAS", "PGTEST"},
                             {"TALMORAN_SCENARIO_SQL", "SELECT 'slept' AS S FROM pg_sleep(2)"}},
                            120000);
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("CLOSING WHILE RUNNING"), std::string::npos) << result.out;
    const std::string file = apptest::readFile(folder.path() / "QRESULTS.TXT");
    EXPECT_NE(file.find("slept"), std::string::npos) << file;
}

} // namespace
