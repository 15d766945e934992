// The main road end to end on the PostgreSQL test server through psqlODBC: list the data
// sources, connect by alias, run a query, an insert, an update that touches no row, a
// statement with a syntax error, a failure in the middle of a fetch and a results file
// that cannot be opened, each results file compared byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DatabaseTestSupport.hpp"
#include "FStreamCheck.hpp"
#include "SortedIStrings.hpp"

namespace {

using dbtest::crlf;
using dbtest::Table;

class PostgresRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests write their environment on this thread alone.
        const char* dir = std::getenv("TALMORAN_PGTEST_DIR"); // NOLINT(concurrency-mt-unsafe)
        ASSERT_NE(nullptr, dir) << "the fixture names the server's folder";
        files.writeUser(testsupport::readFile(std::filesystem::path(dir) / "odbc.ini"));
        results = files.folder() / "QRESULTS.TXT";

        SortedIStrings lines;
        ASSERT_EQ(0, database.getDatabaseList(lines));
        ASSERT_EQ(1u, lines.numberOfElements());
        listLine = lines.elementAtPosition(1);
        database.setDatabaseName(listLine.word(2));
        database.connect();
        // Every test has tables of its own: the tests run in parallel on one server.
        table = std::string("road_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        run("DROP TABLE IF EXISTS " + table);
        ASSERT_EQ(crlf("SQL Statement completed successfully\n0 rows were affected.\n\n"),
                  run("CREATE TABLE " + table + " (\"ID\" INTEGER, \"NAME\" VARCHAR(10))"));
        ASSERT_EQ(crlf("SQL Statement completed successfully\n2 rows were affected.\n\n"),
                  run("INSERT INTO " + table + " VALUES (1, 'ALPHA'), (2, 'BETA')"));
    }
    void TearDown() override
    {
        if (database.isConnected()) run("DROP TABLE IF EXISTS " + table);
        files.removeBoth();
    }

    std::string run(const std::string& sql)
    {
        database.runQueryToFile(sql.c_str(), results.c_str());
        return testsupport::readFile(results);
    }

    OdbcTestFiles& files = OdbcTestFiles::instance();
    CLIDatabase database{nullptr, nullptr, nullptr};
    std::filesystem::path results;
    IString listLine;
    std::string table;
};

TEST_F(PostgresRoad, ListsTheDataSourceAndConnectsByItsAlias)
{
    // The node field holds the first 8 characters of the server name 127.0.0.1.
    EXPECT_EQ("PGTEST   PGTEST   PostgreSQL test server" + std::string(9, ' ') + "127.0.0. " + "   " +
                  std::string(9, ' ') + "PostgreSQL ODBC driv ",
              listLine.str());
    EXPECT_EQ(1, database.isConnected());
}

TEST_F(PostgresRoad, AQueryGivesTheResultTable)
{
    // psqlODBC reports display size 11 for INTEGER and 10 for VARCHAR(10): 149 bytes.
    const std::string file = run(R"(SELECT "ID", "NAME" FROM )" + table + " ORDER BY \"ID\"");
    EXPECT_EQ(crlf(Table({{"ID", 15}, {"NAME", 14}}).row({"1", "ALPHA"}).row({"2", "BETA"}).end(2)), file);
    EXPECT_EQ(149u, file.size());
}

TEST_F(PostgresRoad, InsertUpdateAndNulls)
{
    EXPECT_EQ(crlf("SQL Statement completed successfully\n1 rows were affected.\n\n"),
              run("INSERT INTO " + table + " VALUES (NULL, '\xC3\x84rger')"));
    // An update that touches no row reports no data: the two lines with the full stop.
    EXPECT_EQ(crlf("SQL Statement completed successfully.\n0 rows were affected.\n"),
              run("UPDATE " + table + " SET \"NAME\" = 'X' WHERE \"ID\" = 99"));
    EXPECT_EQ(crlf("SQL Statement completed successfully\n2 rows were affected.\n\n"),
              run("UPDATE " + table + " SET \"NAME\" = 'Y' WHERE \"ID\" IN (1, 2)"));
    EXPECT_EQ(crlf(Table({{"ID", 15}, {"NAME", 14}})
                       .row({"-", "\xC3\x84rger"}) // five characters, six bytes: padded by characters
                       .row({"1", "Y"})
                       .end(2)),
              run(R"(SELECT "ID", "NAME" FROM )" + table +
                  " WHERE \"ID\" IS NULL OR \"ID\" = 1 ORDER BY \"ID\" NULLS FIRST"));
}

TEST_F(PostgresRoad, ASyntaxErrorGivesTheReportOnly)
{
    // psqlODBC's message has a line of its own after the server's; native error 1.
    EXPECT_EQ(
        crlf(
            "Exception Type : IAccessError, Error ID = 1 Can't Execute Statement Handle  SQLState :  42601  "
            "ERROR: syntax error at or near \"SELEC\";\nError while executing the query Exception was thrown "
            "from these locations :\n\nMethod :\nCLIStatement::run()\nIn File :\nCOMMON\\SQLCLI\\CLISTMT\n"
            "line # 120\n"),
        run("SELEC 1"));
}

TEST_F(PostgresRoad, AFailureInTheMiddleOfAFetchFollowsTheRowsFetched)
{
    // Row 25,000 divides by zero. The data source fetches 10,000 rows at a time from the
    // server (UseDeclareFetch, Fetch = 10000, a multiple of the 100 rows asked per SQLFetch),
    // so the rows of the first two server blocks arrive and the third one's fetch fails: the
    // server sends none of that block's rows.
    const std::string file =
        run(R"(SELECT g AS "N", 10 / (25000 - g) AS "Q" FROM generate_series(1, 30000) AS g)");
    Table expected({{"N", 15}, {"Q", 15}});
    for (int n = 1; n <= 20000; ++n)
        expected.row({std::to_string(n), std::to_string(10 / (25000 - n))});
    EXPECT_EQ(
        crlf(
            expected.text +
            "Exception Type : IAccessError, Error ID = 1 Error on SQLFetchSQLState :  22012  ERROR: division "
            "by zero;\nError while fetching the next result Exception was thrown from these locations :\n"
            "\nMethod :\nCLIDatabase::fileResults(ostream&,CLIStatement&)\nIn File :\nCOMMON\\SQLCLI\\CLIDB\n"
            "line # 154\n"),
        file);
    // The connection is usable afterwards.
    EXPECT_EQ(crlf(Table({{"NAME", 14}}).row({"BETA"}).end(1)),
              run("SELECT \"NAME\" FROM " + table + " WHERE \"ID\" = 2"));
}

TEST_F(PostgresRoad, AValueThatDoesNotFitItsFieldEndsInTheCutMark)
{
    // psqlODBC gives time a display size of 8 and money one of 15, less than these values
    // take; text has none it knows (255 counts, w = 259), and 2,000 bytes are more than its
    // buffer holds, so the driver cuts them. The values that fit are written as they are.
    const std::string file = run("SELECT '12:34:56.123456'::time AS \"T\", '12:34:56'::time AS \"T2\", "
                                 "12345678901234.56::money AS \"M\", 12.5::money AS \"M2\", "
                                 "repeat('a', 258) AS \"X\", repeat('\xC3\xA9', 300) AS \"X2\", "
                                 "repeat('b', 2000) AS \"X3\"");
    const std::string& mark = dbtest::cutMark;
    std::string eAcute;
    for (int i = 0; i < 257; ++i)
        eAcute += "\xC3\xA9";
    EXPECT_EQ(crlf(Table({{"T", 12}, {"T2", 12}, {"M", 19}, {"M2", 19}, {"X", 259}, {"X2", 259}, {"X3", 259}})
                       .row({"12:34:56.1" + mark, "12:34:56", "$12,345,678,901,2" + mark, "$12.50",
                             std::string(258, 'a'), eAcute + mark, std::string(257, 'b') + mark})
                       .end(1)),
              file);
}

TEST_F(PostgresRoad, AResultsFileThatCannotBeOpenedRunsNothing)
{
    const std::filesystem::path missing = files.folder() / "missing" / "QRESULTS.TXT";
    EXPECT_THROW(
        database.runQueryToFile(("INSERT INTO " + table + " VALUES (3, 'C')").c_str(), missing.c_str()),
        FStreamError);
    EXPECT_EQ(crlf(Table({{"ID", 15}}).end(0)), run("SELECT \"ID\" FROM " + table + " WHERE \"ID\" = 3"));
}

TEST_F(PostgresRoad, AFailedConnectNamesTheDatabase)
{
    database.setDatabaseName("PGNONE");
    EXPECT_THROW(database.connect(), IAccessError);
    EXPECT_EQ(0, database.isConnected());
}

} // namespace
