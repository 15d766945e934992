// Connects and statement runs on several threads at once, counted through the test double:
// every connection handle allocated is freed exactly once, so no connect replaces the
// handle of another, and every statement handle is dropped.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CliDouble.hpp"
#include "DatabaseTestSupport.hpp"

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

} // namespace
