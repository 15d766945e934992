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
        const char* dir = std::getenv("TALMORAN_SAMPLE_DIR");
        ASSERT_NE(nullptr, dir) << "the test set-up names the sample folder";
        OdbcTestFiles::instance().writeUser(OdbcTestFiles::read(std::filesystem::path(dir) / "odbc.ini"));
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
        dbtest::readFile(results));
}

} // namespace
