// Connects and statement runs on several threads at once, counted through the test double:
// every connection handle allocated is freed exactly once, so no connect replaces the
// handle of another, and every statement handle is dropped. A statement run cancelled from
// another thread ends with the driver's error.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CliDouble.hpp"
#include "DatabaseTestSupport.hpp"
#include "ExecutingStatement.hpp"

namespace {

using cli_double::Call;

class Concurrency : public dbtest::SqliteDatabase {
protected:
    void SetUp() override
    {
        cli_double::reset();
        dbtest::SqliteDatabase::SetUp();
    }
    void TearDown() override
    {
        dbtest::SqliteDatabase::TearDown();
        cli_double::reset();
    }
};

TEST_F(Concurrency, ConnectsAndRunsFromSeveralThreadsKeepTheHandlesInOrder)
{
    std::vector<std::thread> threads;
    threads.reserve(3);
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 40; ++i)
                database->connect();
        });
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            const std::string file = (results.parent_path() / ("run" + std::to_string(t) + ".txt")).string();
            for (int i = 0; i < 40; ++i)
                database->runQueryToFile("SELECT ID, NAME FROM T", file.c_str());
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(1, database->isConnected());
    database->disconnect();
    EXPECT_EQ(cli_double::calls(Call::SQLAllocConnect), cli_double::calls(Call::SQLFreeConnect));
    EXPECT_EQ(cli_double::calls(Call::SQLAllocStmt), cli_double::calls(Call::SQLFreeStmt));
    EXPECT_EQ(121, cli_double::calls(Call::SQLAllocConnect)); // SetUp's connect and 120 more
}

TEST_F(Concurrency, ACancelReachesOnlyAStatementInTheDriverAndEndsItWithTheDriversError)
{
    EXPECT_EQ(0, ExecutingStatement::cancelAll()); // nothing executes: nothing is cancelled
    EXPECT_EQ(0, cli_double::calls(Call::SQLCancel));

    std::atomic<bool> ended{false};
    std::thread run([&] {
        database->runQueryToFile("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                                 "WHERE I < 1000000000000) SELECT COUNT(*) AS C FROM N",
                                 results.string().c_str());
        ended = true;
    });
    // As shut-down does: again and again, so a cancel that comes between two calls is not lost.
    while (!ended) {
        ExecutingStatement::cancelAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.join();
    EXPECT_GE(cli_double::calls(Call::SQLCancel), 1);
    const std::string file = testsupport::readFile(results);
    EXPECT_NE(file.find("Exception Type : IAccessError, Error ID = 9"), std::string::npos) << file;
    EXPECT_NE(file.find("[SQLite]interrupted (9)"), std::string::npos) << file;
    EXPECT_EQ(file.find("rows returned"), std::string::npos) << file;

    // The connection goes on working, and the statement handle was dropped.
    database->runQueryToFile("SELECT COUNT(*) AS C FROM T", results.string().c_str());
    EXPECT_NE(testsupport::readFile(results).find("1 rows returned"), std::string::npos)
        << testsupport::readFile(results);
    EXPECT_EQ(cli_double::calls(Call::SQLAllocStmt), cli_double::calls(Call::SQLFreeStmt));
}

} // namespace
