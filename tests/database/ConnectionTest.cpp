// The connection on a real SQLite data source: its state through connect, disconnect and
// failed connects, the texts of a failed connect, and the lock seen from other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DatabaseTestSupport.hpp"
#include "IException.hpp"
#include "IResource.hpp"
#include "ThreadWaiting.hpp"

namespace {

class Connection : public dbtest::SqliteDatabase {};

TEST_F(Connection, ANewObjectHoldsEmptyTextsAndIsNotConnected)
{
    CLIDatabase fresh(nullptr, nullptr, nullptr);
    EXPECT_STREQ("", fresh.databaseName());
    EXPECT_STREQ("", fresh.userId());
    EXPECT_STREQ("", fresh.password());
    EXPECT_EQ(0, fresh.isConnected());
    EXPECT_EQ(nullptr, fresh.hdbc());
    EXPECT_NE(nullptr, fresh.henv());
    EXPECT_STREQ("CLIConnection", fresh.className());
    // Never connected: disconnect does nothing and returns 0.
    EXPECT_EQ(0, fresh.disconnect());
}

TEST_F(Connection, ConnectsAndDisconnects)
{
    EXPECT_EQ(1, database->isConnected());
    EXPECT_NE(nullptr, database->hdbc());
    EXPECT_EQ(0, database->disconnect());
    EXPECT_EQ(0, database->isConnected());
    EXPECT_EQ(nullptr, database->hdbc()); // a freed handle is not kept
    EXPECT_EQ(0, database->disconnect());
}

TEST_F(Connection, ASecondConnectReplacesTheFirst)
{
    EXPECT_EQ(0, database->connect());
    EXPECT_EQ(1, database->isConnected());
    EXPECT_EQ(dbtest::crlf(dbtest::Table({{"NAME", 14}}).row({"BETA"}).end(1)),
              run("SELECT NAME FROM T WHERE ID = 2"));
}

TEST_F(Connection, AFailedConnectLeavesTheObjectDisconnected)
{
    database->setDatabaseName("NOSUCH");
    try {
        database->connect();
        FAIL() << "no exception";
    } catch (IAccessError& error) {
        EXPECT_STREQ(
            "Cannot Connect CLI Connection NOSUCH  SQLState :  IM002  [unixODBC][Driver Manager]Data "
            "source name not found and no default driver specified",
            error.text());
        EXPECT_EQ(0u, error.errorId());
        EXPECT_FALSE(error.isRecoverable());
        ASSERT_EQ(1u, error.locationCount());
        EXPECT_STREQ("CLIConnection::connect()", error.locationAtIndex(0)->functionName());
        EXPECT_STREQ("COMMON\\SQLCLI\\CLICONN", error.locationAtIndex(0)->fileName());
        EXPECT_EQ(166u, error.locationAtIndex(0)->lineNumber());
    }
    EXPECT_EQ(0, database->isConnected());
    EXPECT_EQ(nullptr, database->hdbc());
    EXPECT_EQ(0, database->disconnect());
    // The object connects again once it has a valid name.
    database->setDatabaseName("TESTDB");
    EXPECT_EQ(0, database->connect());
}

TEST_F(Connection, AStatementOnADisconnectedObjectIsReportedInTheFile)
{
    database->disconnect();
    // Without a connection handle there is no diagnostic to read: the driver manager
    // answers for the environment with the state 00000 and no message.
    EXPECT_EQ(dbtest::crlf("Exception Type : IAccessError, Error ID = 0 Can't Allocate Statement Handle  "
                           "SQLState :  00000   Exception was thrown from these locations :\n\nMethod :\n"
                           "CLIStatement::CLIStatement(SQLHDBC,SQLHENV,const char*)\nIn File :\n"
                           "COMMON\\SQLCLI\\CLISTMT\nline # 47\n"),
              run("SELECT ID FROM T"));
}

TEST_F(Connection, CommitAndRollbackSucceedUnderAutomaticCommit)
{
    EXPECT_EQ(0, database->commit());
    EXPECT_EQ(0, database->rollback());
    EXPECT_EQ(1, database->isConnected());
}

TEST_F(Connection, AccessorsCopyTheirTexts)
{
    char name[] = "TESTDB";
    EXPECT_STREQ("TESTDB", database->setDatabaseName(name));
    name[0] = 'X';
    EXPECT_STREQ("TESTDB", database->databaseName());
    EXPECT_STREQ("", database->setUserId(nullptr));
    EXPECT_STREQ("pw", database->setPassword("pw"));
    EXPECT_EQ(1, database->setConnected(1));
}

TEST_F(Connection, AnotherThreadWaitsForTheLock)
{
    std::atomic<int> seen{-1};
    std::atomic<pid_t> readerId{0};
    std::thread reader;
    {
        IResourceLock lock(database->lockResource());
        reader = std::thread([&] {
            readerId = testsupport::currentThreadId();
            seen = database->isConnected();
        });
        // Until the reader sleeps in the kernel for the lock, or has gone past it.
        EXPECT_TRUE(
            testsupport::pollUntil([&] { return seen != -1 || testsupport::waitsInFutex(readerId); }));
        EXPECT_EQ(-1, seen.load());            // still waiting
        EXPECT_EQ(1, database->isConnected()); // the owner locks again without waiting
    }
    reader.join();
    EXPECT_EQ(1, seen.load());
}

TEST_F(Connection, AConnectOnAnotherThreadWaitsForTheLockBeforeItDisconnects)
{
    std::atomic<bool> done{false};
    std::atomic<pid_t> connectorId{0};
    std::thread connector;
    {
        IResourceLock lock(database->lockResource());
        const cli::SQLHDBC before = database->hdbc();
        connector = std::thread([&] {
            connectorId = testsupport::currentThreadId();
            database->connect();
            done = true;
        });
        // Until the connector sleeps in the kernel for the lock, or has gone past it.
        EXPECT_TRUE(testsupport::pollUntil([&] { return done || testsupport::waitsInFutex(connectorId); }));
        // Nothing of the connect has happened: the old connection is still there.
        EXPECT_FALSE(done.load());
        EXPECT_EQ(1, database->isConnected());
        EXPECT_EQ(before, database->hdbc());
    }
    connector.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(1, database->isConnected());
}

TEST_F(Connection, TheLockIsFreeAfterAFailedConnect)
{
    database->setDatabaseName("NOSUCH");
    EXPECT_THROW(database->connect(), IAccessError);
    std::atomic<int> seen{-1};
    std::thread([&] { seen = database->isConnected(); }).join();
    EXPECT_EQ(0, seen.load());
}

} // namespace
