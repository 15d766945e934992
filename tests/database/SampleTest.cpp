// The embedded sample: the data source SAMPLE that tools/make-sample.sh builds appears in
// the list, connects by its alias and answers a join with NULLs, dates and times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DatabaseTestSupport.hpp"
#include "SortedIStrings.hpp"

namespace {

class Sample : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests write their environment on this thread alone.
        const char* dir = std::getenv("TALMORAN_SAMPLE_DIR"); // NOLINT(concurrency-mt-unsafe)
        ASSERT_NE(nullptr, dir) << "the test set-up names the sample folder";
        OdbcTestFiles::instance().writeUser(testsupport::readFile(std::filesystem::path(dir) / "odbc.ini"));
    }
    void TearDown() override { OdbcTestFiles::instance().removeBoth(); }
};

TEST_F(Sample, IsListedConnectedByAliasAndQueried)
{
    CLIDatabase database(nullptr, nullptr, nullptr);
    SortedIStrings lines;
    ASSERT_EQ(0, database.getDatabaseList(lines));
    ASSERT_EQ(1u, lines.numberOfElements());
    const IString& line = lines.elementAtPosition(1);
    EXPECT_EQ("SAMPLE   SAMPLE   Sample database of the query t" + std::string(9 + 3 + 9 + 1, ' ') +
                  "SQLite3 ODBC Driver  ",
              line.str());

    database.setDatabaseName(line.word(2));
    database.connect();
    ASSERT_EQ(1, database.isConnected());
    const std::filesystem::path results = OdbcTestFiles::instance().folder() / "sample-results.txt";
    database.runQueryToFile(
        "SELECT E.EMPNO, E.LASTNAME, D.DEPTNAME, E.HIREDATE, E.STARTTIME FROM EMPLOYEE E "
        "LEFT JOIN DEPARTMENT D ON D.DEPTNO = E.DEPTNO WHERE E.EMPNO >= 130 ORDER BY E.EMPNO",
        results.c_str());
    EXPECT_EQ(
        dbtest::crlf(
            dbtest::Table(
                {{"EMPNO", 14}, {"LASTNAME", 24}, {"DEPTNAME", 34}, {"HIREDATE", 14}, {"STARTTIME", 13}})
                .row({"130", "Mayr", "Sales", "2012-11-20", "-"})
                .row({"140", "Wagner", "Sales", "2023-06-01", "10:00:00"})
                .row({"150", "Steiner", "-", "-", "-"})
                .end(3)),
        testsupport::readFile(results));
}

// Bytes that are not UTF-8 (Latin-1 data) in a VARCHAR(6) column of the sample count one
// character each, in the fields as in the header: the table's lines are equally wide.
TEST_F(Sample, BytesThatAreNotUtf8KeepTheColumnsInLine)
{
    CLIDatabase database(nullptr, nullptr, nullptr);
    database.setDatabaseName("SAMPLE");
    database.connect();
    const std::filesystem::path results = OdbcTestFiles::instance().folder() / "sample-results.txt";
    // A table of this connection's own: the sample file stays as it is.
    database.runQueryToFile("CREATE TEMP TABLE LATIN (V VARCHAR(6), K VARCHAR(2))", results.c_str());
    database.runQueryToFile("INSERT INTO LATIN VALUES (cast(x'41A0A0A042' as text), 'k')", results.c_str());
    database.runQueryToFile("SELECT V, K FROM LATIN", results.c_str());
    const std::string file = testsupport::readFile(results);
    dbtest::Table expected({{"V", 10}, {"K", 6}});
    expected.text += "A\xA0\xA0\xA0\x42     k     \n"; // 5 characters and 5 blanks
    EXPECT_EQ(dbtest::crlf(expected.end(1)), file);
    const dbtest::ReferenceDecoder decoder;
    if (!decoder.available()) GTEST_SKIP() << "no C.UTF-8 locale here to count the characters with";
    decoder.expectTableLinesOfWidth(file, 16);
}

} // namespace
