// The results file of a statement on a real SQLite database, compared byte for byte:
// the result table, the completion texts, the reports of failures, and the mended widths
// (NULLs, unknown display sizes, UTF-8 text, time columns).
#include <gtest/gtest.h>

#include <filesystem>

#include "DatabaseTestSupport.hpp"
#include "FStreamCheck.hpp"

namespace {

using dbtest::crlf;
using dbtest::Table;

// Every line feed of the file comes as CR LF.
void expectCrLfOnly(const std::string& file)
{
    for (std::size_t i = 0; i < file.size(); ++i)
        if (file[i] == '\n') {
            ASSERT_TRUE(i > 0 && file[i - 1] == '\r') << "bare line feed at byte " << i;
        }
}

class ResultsFile : public dbtest::SqliteDatabase {
protected:
    std::string schema() const override
    {
        return dbtest::SqliteDatabase::schema() +
               "CREATE TABLE P (ID INTEGER, NAME VARCHAR(6), CITY VARCHAR(4));"
               "INSERT INTO P VALUES (1, NULL, 'Graz');"
               "INSERT INTO P VALUES (NULL, '\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4', 'x');"
               "INSERT INTO P VALUES (3, 'abcdefghij', NULL);"
               "CREATE TABLE W (ID INTEGER, TM TIME);"
               "INSERT INTO W VALUES (1, '08:30:00');"
               "INSERT INTO W VALUES (2, NULL);"
               "CREATE TABLE F (ID INTEGER, V INTEGER);"
               "INSERT INTO F VALUES (1, 10); INSERT INTO F VALUES (2, 20); INSERT INTO F VALUES (3, 30);"
               "INSERT INTO F VALUES (4, 40); INSERT INTO F VALUES (5, 50);";
    }
};

struct FormCase {
    const char* name;
    const char* sql;
    std::string expected; // with "\n" line ends
};
std::ostream& operator<<(std::ostream& out, const FormCase& c)
{
    return out << c.name;
}

// SQLite's driver reports display size 10 for INTEGER and the declared length for
// VARCHAR, so ID and NAME are 14 characters wide.
const FormCase formCases[] = {
    {"TwoRows", "SELECT ID, NAME FROM T ORDER BY ID",
     Table({{"ID", 14}, {"NAME", 14}}).row({"1", "ALPHA"}).row({"2", "BETA"}).end(2)},
    {"OneRow", "SELECT NAME FROM T WHERE ID = 2", Table({{"NAME", 14}}).row({"BETA"}).end(1)},
    {"NoRows", "SELECT ID, NAME FROM T WHERE ID = 0", Table({{"ID", 14}, {"NAME", 14}}).end(0)},
    {"NameLongerThanDisplaySize", "SELECT ID AS A_RATHER_LONG_NAME FROM T WHERE ID = 1",
     Table({{"A_RATHER_LONG_NAME", 22}}).row({"1"}).end(1)},
    {"NameCutTo31Characters", "SELECT ID AS ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 FROM T WHERE ID = 1",
     Table({{"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 35}}).row({"1"}).end(1)},
    // NULLs show as "-" in their own column; the UTF-8 name pads by characters (7
    // characters, 14 bytes, so 3 blanks); a value of more than w - 1 characters is cut.
    {"NullsAndUtf8", "SELECT ID, NAME, CITY FROM P ORDER BY ID",
     std::string("ID            NAME      CITY    \n") + "------------  --------  ------  \n\n" +
         "-             \xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4   x       \n" +
         "1             -         Graz    \n" + "3             abcdefghi -       \n" +
         "\n\n3 rows returned\n\n"},
    {"TimeColumn", "SELECT TM FROM W ORDER BY ID", Table({{"TM", 12}}).row({"08:30:00"}).row({"-"}).end(2)},
    // The third row's value overflows; the driver reads rows as they are fetched (StepAPI),
    // so the failure comes from the third fetch (no ORDER BY: a sort would read all rows first).
    {"FetchFailsOnTheThirdRow",
     "SELECT ID, abs(CASE WHEN ID = 3 THEN -9223372036854775808 ELSE V END) AS V FROM F",
     Table({{"ID", 14}, {"V", 259}}).row({"1", "10"}).row({"2", "20"}).text +
         "Exception Type : IAccessError, Error ID = 1 Error on SQLFetchSQLState :  HY000  [SQLite]integer "
         "overflow "
         "(1) Exception was thrown from these locations :\n\nMethod :\n"
         "CLIDatabase::fileResults(ostream&,CLIStatement&)\nIn File :\nCOMMON\\SQLCLI\\CLIDB\nline # 154\n"},
    {"Insert", "INSERT INTO T SELECT ID + 10, NAME FROM T UNION ALL SELECT 99, 'X'",
     "SQL Statement completed successfully\n3 rows were affected.\n\n"},
    // A searched update that touches no row reports no data.
    {"UpdateTouchingNoRow", "UPDATE T SET NAME = 'X' WHERE ID = 0",
     "SQL Statement completed successfully.\n0 rows were affected.\n"},
    {"Definition", "CREATE TABLE NEWTABLE (A INTEGER)",
     "SQL Statement completed successfully\n0 rows were affected.\n\n"},
    {"SyntaxError", "SELEC 1",
     // The SQLite driver's own message and its native error 1.
     "Exception Type : IAccessError, Error ID = 1 Can't Execute Statement Handle  SQLState :  HY000  "
     "[SQLite]near \"SELEC\": syntax error (1) Exception was thrown from these locations :\n"
     "\nMethod :\nCLIStatement::run()\nIn File :\nCOMMON\\SQLCLI\\CLISTMT\nline # 120\n"},
};

class ResultsFileForms : public ResultsFile, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ResultsFileForms, AreWrittenByteForByte)
{
    const std::string file = run(GetParam().sql);
    EXPECT_EQ(crlf(GetParam().expected), file);
    expectCrLfOnly(file);
}

INSTANTIATE_TEST_SUITE_P(Statements, ResultsFileForms, ::testing::ValuesIn(formCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsFile, AStatementRunsOnlyWhenTheFileOpens)
{
    const std::filesystem::path missing = results.parent_path() / "no-such-folder" / "QRESULTS.TXT";
    try {
        database->runQueryToFile("INSERT INTO T VALUES (7, 'SEVEN')", missing.c_str());
        FAIL() << "no exception";
    } catch (FStreamError& error) {
        EXPECT_STREQ(missing.c_str(), error.text());
        EXPECT_EQ(2u, error.errorId());
    }
    // A folder of that name cannot be opened as a file either.
    EXPECT_THROW(database->runQueryToFile("INSERT INTO T VALUES (7, 'SEVEN')", results.parent_path().c_str()),
                 FStreamError);
    EXPECT_EQ(crlf(Table({{"NAME", 14}}).end(0)), run("SELECT NAME FROM T WHERE ID = 7"));
}

TEST_F(ResultsFile, AFullDiskIsReportedToTheCaller)
{
    // Every write to /dev/full fails as on a full disk.
    EXPECT_THROW(database->runQueryToFile("SELECT ID, NAME FROM T", "/dev/full"), FStreamError);
    // The run ended normally otherwise: the lock is free and the statement was dropped.
    EXPECT_EQ(crlf(Table({{"NAME", 14}}).row({"BETA"}).end(1)), run("SELECT NAME FROM T WHERE ID = 2"));
}

TEST_F(ResultsFile, ARunEmptiesTheFileFirst)
{
    run("SELECT ID, NAME FROM T");
    EXPECT_EQ(crlf("SQL Statement completed successfully\n1 rows were affected.\n\n"),
              run("DELETE FROM T WHERE ID = 1"));
}

class WideTextColumns : public dbtest::SqliteDatabase {
protected:
    std::string schema() const override
    {
        return "CREATE TABLE X (A TEXT, B TEXT);"
               "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10000)"
               " INSERT INTO X SELECT 'a' || I, 'b' || I FROM N;";
    }
};

TEST_F(WideTextColumns, AnUnknownOrHugeDisplaySizeCountsAs255)
{
    // The driver reports display size 65,536 for TEXT; each column is 259 characters wide.
    const std::string file = run("SELECT A, B FROM X");
    const std::size_t line = 2 * 259 + 2;
    EXPECT_EQ(line * 10002 + 2 + 2 + 2 + std::string("10000 rows returned").size() + 2 + 2, file.size());
    EXPECT_EQ(dbtest::pad("a1", 259) + dbtest::pad("b1", 259) + "\r\n", file.substr(2 * line + 2, line));
}

} // namespace
