// The results file of a statement on a real SQLite database, compared byte for byte:
// the result table, the completion texts, the reports of failures, and the mended widths
// (NULLs, unknown display sizes, UTF-8 text, time columns).
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "ExceptionText.hpp"
#include "FStreamCheck.hpp"
#include "FullFileSystem.hpp"
#include "ParameterRows.hpp"
#include "ReadOnlyPlaces.hpp"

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

struct FormCase : testsupport::NamedRow {
    const char* sql;
    std::string expected; // with "\n" line ends
};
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
    // characters, 14 bytes, so 3 blanks); a value of more than w - 1 characters shows its
    // first w - 2 and the cut mark.
    {"NullsAndUtf8", "SELECT ID, NAME, CITY FROM P ORDER BY ID",
     std::string("ID            NAME      CITY    \n") + "------------  --------  ------  \n\n" +
         "-             \xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4   x       \n" +
         "1             -         Graz    \n" + "3             abcdefgh" + dbtest::cutMark + " -       \n" +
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
    // Rows come in blocks of 100: the failing row 250 is in the middle of the third block,
    // whose first 49 rows still come before the report.
    {"FetchFailsInTheMiddleOfABlock",
     "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 300) "
     "SELECT I, abs(CASE WHEN I = 250 THEN -9223372036854775808 ELSE I END) AS V FROM N",
     [] {
         Table table({{"I", 259}, {"V", 259}});
         for (int i = 1; i < 250; ++i)
             table.row({std::to_string(i), std::to_string(i)});
         return table.text;
     }() +
         "Exception Type : IAccessError, Error ID = 1 Error on SQLFetchSQLState :  HY000  [SQLite]integer "
         "overflow (1) Exception was thrown from these locations :\n\nMethod :\n"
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

INSTANTIATE_TEST_SUITE_P(Statements, ResultsFileForms, ::testing::ValuesIn(formCases), testsupport::rowName);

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

// A results file in a read-only folder, a read-only results file, one on a read-only file
// system: the report names the system's reason after the file's name, and nothing runs.
// As root the run is made in a child that keeps the permissions (or mounts the folder
// read-only), so that they stop it.
struct ReadOnlyCase : testsupport::NamedRow {
    bool fileExists;         // a results file is there, else none
    bool readOnlyFileSystem; // the folder is a read-only mount; else the folder (0555) or the file (0444) is
                             // read-only
    const char* reason;
};
const ReadOnlyCase readOnlyCases[] = {
    {"ReadOnlyFolder", false, false, "Permission denied"},
    {"ReadOnlyFile", true, false, "Permission denied"},
    {"ReadOnlyFileSystem", true, true, "Read-only file system"},
};

class ResultsFileReadOnly : public ResultsFile, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ResultsFileReadOnly, TheReportNamesTheReasonAndNothingRuns)
{
    namespace fs = std::filesystem;
    const fs::path folder = results.parent_path() / "read-only";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path file = folder / "QRESULTS.TXT";
    if (GetParam().fileExists) std::ofstream(file) << "old results";
    if (!GetParam().readOnlyFileSystem)
        fs::permissions(GetParam().fileExists ? file : folder,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    const auto restrict = [&] {
        return GetParam().readOnlyFileSystem ? testsupport::readonly::mountReadOnly(folder)
                                             : testsupport::readonly::keepPermissions();
    };
    const std::optional<std::string> report = testsupport::inRestrictedChild(restrict, [&]() -> std::string {
        // A connection of the child's own: the parent's stays the parent's.
        CLIDatabase own(nullptr, nullptr, nullptr);
        own.setDatabaseName("TESTDB");
        own.connect();
        try {
            own.runQueryToFile("INSERT INTO T VALUES (7, 'SEVEN')", file.c_str());
        } catch (FStreamError& error) {
            IString text;
            return exceptionText(text, error).str();
        }
        return "no exception";
    });
    const std::string left = GetParam().fileExists ? testsupport::readFile(file) : "";
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
    if (!report) {
        if (!HasFailure())
            GTEST_SKIP() << "this system lets no process give up root's rights or mount a folder";
        return;
    }
    EXPECT_EQ("Exception Type : FStreamError, Error ID = 2 " + file.string() + " " + GetParam().reason +
                  " Exception was thrown from these locations :\n\nMethod :\n"
                  "FStreamCheck::FStreamCheck(const char*,int,int)\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK\n"
                  "line # 99\n",
              *report);
    if (GetParam().fileExists) {
        EXPECT_EQ("old results", left);
    }
    EXPECT_EQ(crlf(Table({{"NAME", 14}}).end(0)), run("SELECT NAME FROM T WHERE ID = 7"));
}

INSTANTIATE_TEST_SUITE_P(Places, ResultsFileReadOnly, ::testing::ValuesIn(readOnlyCases),
                         testsupport::rowName);

// Opening the results file never waits: a FIFO (without a reader its open would block
// for ever) or a device is refused as a file that cannot be opened, and nothing runs.
TEST_F(ResultsFile, AResultsFileThatIsNoRegularFileRunsNothing)
{
    const std::filesystem::path fifo = results.parent_path() / "FIFO.TXT";
    std::filesystem::remove(fifo);
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600)) << std::generic_category().message(errno);
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/null")}) {
        std::future<std::string> ran = std::async(std::launch::async, [&]() -> std::string {
            try {
                database->runQueryToFile("INSERT INTO T VALUES (7, 'SEVEN')", file.c_str());
                return "no exception";
            } catch (FStreamError& error) {
                return std::to_string(error.errorId()) + " " + error.text();
            }
        });
        if (ran.wait_for(std::chrono::seconds(60)) != std::future_status::ready) { // a hang check
            ADD_FAILURE() << "the run blocked in opening " << file;
            // The run waits in open() for good: end the process rather than wait with it.
            std::fflush(stdout);
            std::_Exit(1);
        }
        EXPECT_EQ("2 " + file.string(), ran.get());
    }
    EXPECT_EQ(crlf(Table({{"NAME", 14}}).end(0)), run("SELECT NAME FROM T WHERE ID = 7"));
    std::filesystem::remove(fifo);
}

// A symbolic link to a file is written through, as a shell redirection would.
TEST_F(ResultsFile, ALinkToAFileGetsTheResults)
{
    const std::filesystem::path target = results.parent_path() / "TARGET.TXT";
    std::filesystem::remove(target);
    std::ofstream(target) << "old content that is replaced";
    std::filesystem::create_symlink(target, results);
    const std::string expected = crlf(Table({{"NAME", 14}}).row({"BETA"}).end(1));
    EXPECT_EQ(expected, run("SELECT NAME FROM T WHERE ID = 2"));
    EXPECT_TRUE(std::filesystem::is_symlink(results));
    EXPECT_EQ(expected, testsupport::readFile(target));
    std::filesystem::remove(results);
    std::filesystem::remove(target);
}

// A full disk: the results file is on a file system with no free block (in a child
// process). The report keeps FStreamError and its id, names the system's reason, and
// says whether the statement was executed; an INSERT has taken effect.
struct FullDiskCase : testsupport::NamedRow {
    const char* sql;
    int errorId;        // the state bits: bad (4), and failure (2) when the close met a refused write again
    const char* saying; // the report's top text
    unsigned long rowsAfterwards; // of ID 7
};
const FullDiskCase fullDiskCases[] = {
    {"AnInsertIsExecuted", "INSERT INTO T VALUES (7, 'SEVEN')", 4,
     "The statement was executed, but its results could not be written:", 1},
    {"AQueryIsExecuted", "SELECT ID, NAME FROM T", 6,
     "The statement was executed, but its results could not be written:", 0},
    {"AFailingStatementIsNot", "INSERT INTO NOSUCHTABLE VALUES (7)", 4,
     "The statement failed, and its error report could not be written:", 0},
};

class ResultsFileFullDisk : public ResultsFile, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(ResultsFileFullDisk, TheReportSaysWhatHappened)
{
    const std::filesystem::path full = results.parent_path() / "full";
    std::filesystem::remove_all(full);
    std::filesystem::create_directory(full);
    const std::filesystem::path file = full / "QRESULTS.TXT";
    const std::optional<std::string> report = testsupport::inFullFileSystem(full, [&]() -> std::string {
        // A connection of the child's own: the parent's stays the parent's.
        CLIDatabase own(nullptr, nullptr, nullptr);
        own.setDatabaseName("TESTDB");
        own.connect();
        try {
            own.runQueryToFile(GetParam().sql, file.c_str());
        } catch (FStreamError& error) {
            IString text;
            return exceptionText(text, error).str();
        }
        return "no exception";
    });
    std::filesystem::remove_all(full);
    if (!report) {
        if (!HasFailure()) GTEST_SKIP() << "this system lets no process mount a file system";
        return;
    }
    EXPECT_EQ("Exception Type : FStreamError, Error ID = " + std::to_string(GetParam().errorId) + " " +
                  GetParam().saying + " " + file.string() +
                  " No space left on device Exception was thrown from these locations :\n"
                  "\nMethod :\nFStreamCheck::close()\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK\nline # 560\n"
                  "\nMethod :\nCLIDatabase::runQueryToFile(const char*,const char*)\nIn File :\n"
                  "COMMON\\SQLCLI\\CLIDB\nline # 105\n",
              *report);
    // The run ended normally otherwise: the lock is free and the statement was dropped.
    Table expected({{"NAME", 14}});
    for (unsigned long i = 0; i < GetParam().rowsAfterwards; ++i)
        expected.row({"SEVEN"});
    EXPECT_EQ(crlf(expected.end(GetParam().rowsAfterwards)), run("SELECT NAME FROM T WHERE ID = 7"));
}

INSTANTIATE_TEST_SUITE_P(Statements, ResultsFileFullDisk, ::testing::ValuesIn(fullDiskCases),
                         testsupport::rowName);

TEST_F(ResultsFile, ARunEmptiesTheFileFirst)
{
    run("SELECT ID, NAME FROM T");
    EXPECT_EQ(crlf("SQL Statement completed successfully\n1 rows were affected.\n\n"),
              run("DELETE FROM T WHERE ID = 1"));
}

// Values of every kind of byte sequence in a VARCHAR(6) column (10 characters wide),
// before a VARCHAR(2) column (6 wide): whatever the bytes, a well-formed UTF-8 sequence
// is one character and any other byte one of its own, so every line of the table has
// the same width in characters and the second column starts in the same place.
struct WidthCase : testsupport::NamedRow {
    const char* value; // an SQL expression
    std::string field; // the value's field as written, 10 characters
};
const std::string euro = "\xE2\x82\xAC";

const WidthCase widthCases[] = {
    {"ValidMultiByte", "'\xC3\xA4\xE2\x82\xAC'", "\xC3\xA4\xE2\x82\xAC        "},
    // 4 characters in 11 bytes: more bytes than the width.
    {"ValidMultiByteWiderInBytes", "'\xC3\xA4\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80'",
     "\xC3\xA4\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80      "},
    {"StrayContinuationBytes", "cast(x'41A0A0A042' as text)", "A\xA0\xA0\xA0\x42     "},
    // Twelve characters: eight shown, then the cut mark.
    {"StrayBytesCut", "cast(x'A0A0A0A0A0A0A0A0A0A0A0A0' as text)",
     std::string(8, '\xA0') + dbtest::cutMark + " "},
    {"LoneLeadByte", "cast(x'41C342' as text)", "A\xC3\x42       "},
    {"LoneLeadByteInALongValue", "cast(x'C3' as text) || 'abcdefghijk'",
     "\xC3\x61\x62\x63\x64\x65\x66\x67" + dbtest::cutMark + " "},
    {"LeadByteAtTheEnd", "cast(x'4142C3' as text)", "AB\xC3       "},
    {"Surrogate", "cast(x'EDA080' as text)", "\xED\xA0\x80       "},
    // 37 bytes: the 37-byte buffer holds 36 and the terminating zero, so the driver cuts
    // the last euro sign after its second byte; the field shows 8 whole characters and
    // the cut mark.
    {"CutAtTheBufferEndInASequence", "'x' || replace(printf('%12s', ''), ' ', '\xE2\x82\xAC')",
     "x" + euro + euro + euro + euro + euro + euro + euro + dbtest::cutMark + " "},
    // The mark after a stray lead byte is a character of its own.
    {"InvalidBytesCutAtTheBufferEnd",
     "'x' || cast(x'E282E282E282E282E282E282E282E282E282E282E282E282E282E282E282E282E282E282' as text)",
     "x\xE2\x82\xE2\x82\xE2\x82\xE2" + dbtest::cutMark + " "},
};

class ResultsFileWidths : public dbtest::SqliteDatabase, public ::testing::WithParamInterface<WidthCase> {
protected:
    std::string schema() const override
    {
        std::string sql = "CREATE TABLE U (N TEXT, V VARCHAR(6), K VARCHAR(2));";
        for (const WidthCase& c : widthCases)
            sql += std::string("INSERT INTO U VALUES ('") + c.name + "', " + c.value + ", 'k');";
        return sql;
    }
};

TEST_P(ResultsFileWidths, EveryLineHasTheSameWidthInCharacters)
{
    const dbtest::ReferenceDecoder decoder;
    if (!decoder.available()) GTEST_SKIP() << "no C.UTF-8 locale here";
    const std::string file = run(std::string("SELECT V, K FROM U WHERE N = '") + GetParam().name + "'");
    Table expected({{"V", 10}, {"K", 6}});
    expected.text += GetParam().field + "k     \n";
    EXPECT_EQ(crlf(expected.end(1)), file);
    decoder.expectTableLinesOfWidth(file, 16);
}

INSTANTIATE_TEST_SUITE_P(Values, ResultsFileWidths, ::testing::ValuesIn(widthCases), testsupport::rowName);

// Values that do not fit their field, in columns of several types and at the width cap:
// the field keeps its width and its trailing blank and shows the value's first w - 2
// characters and the cut mark. The writer cuts a value of more than w - 1 characters
// (the SQLite driver gives INTEGER a display size of 10, so w = 14, though its values
// take up to 20 characters); the driver cuts one longer than the buffer, which holds w - 1
// characters of four bytes, and says so in the length/indicator. A value that fits is
// written as it is.
struct CutCase : testsupport::NamedRow {
    const char*
        column; // of the table C: N INTEGER (w 14), V VARCHAR(6) (w 10), X TEXT (w 259), TM TIME (w 12)
    std::size_t width;
    std::string value; // an SQL expression
    std::string field; // as written, width characters
};
const std::string emoji = "\xF0\x9F\x98\x80";

std::string repeated(const std::string& text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}
// An SQL expression for text repeated times.
std::string sqlRepeated(const std::string& text, std::size_t times)
{
    return "replace(printf('%" + std::to_string(times) + "s', ''), ' ', '" + text + "')";
}

const CutCase cutCases[] = {
    {"IntegerOf19Digits", "N", 14, "1234567890123456789", "123456789012" + dbtest::cutMark + " "},
    {"SmallestInteger", "N", 14, "-9223372036854775808", "-92233720368" + dbtest::cutMark + " "},
    {"IntegerOf14Digits", "N", 14, "12345678901234", "123456789012" + dbtest::cutMark + " "},
    {"IntegerOf13DigitsFits", "N", 14, "1234567890123", "1234567890123 "},
    {"TimeWithMicroseconds", "TM", 12, "'12:34:56.123456'", "12:34:56.1" + dbtest::cutMark + " "},
    {"TextOf258CharactersFits", "X", 259, sqlRepeated("a", 258), std::string(258, 'a') + " "},
    {"TextOf259Characters", "X", 259, sqlRepeated("a", 259), std::string(257, 'a') + dbtest::cutMark + " "},
    // More bytes than the 1,033-byte buffer: the driver cuts them.
    {"TextCutByTheDriver", "X", 259, sqlRepeated("b", 2000), std::string(257, 'b') + dbtest::cutMark + " "},
    {"MultiByteTextCutByTheDriver", "X", 259, sqlRepeated("\xE2\x82\xAC", 600),
     repeated("\xE2\x82\xAC", 257) + dbtest::cutMark + " "},
    // Nine four-byte characters fill the 37-byte buffer; a tenth is cut by the driver, and
    // only the length/indicator shows it: what is left would fit the field.
    {"NineFourByteCharactersFit", "V", 10, "'" + repeated(emoji, 9) + "'", repeated(emoji, 9) + " "},
    {"TenFourByteCharactersCutByTheDriver", "V", 10, "'" + repeated(emoji, 10) + "'",
     repeated(emoji, 8) + dbtest::cutMark + " "},
};

class ResultsFileCutValues : public dbtest::SqliteDatabase, public ::testing::WithParamInterface<CutCase> {
protected:
    std::string schema() const override
    {
        std::string sql = "CREATE TABLE C (K TEXT, N INTEGER, V VARCHAR(6), X TEXT, TM TIME, E VARCHAR(1));";
        for (const CutCase& c : cutCases)
            sql += std::string("INSERT INTO C (K, E, ") + c.column + ") VALUES ('" + c.name + "', 'e', " +
                   c.value + ");";
        return sql;
    }
};

TEST_P(ResultsFileCutValues, KeepTheirWidthAndEndInTheCutMark)
{
    const std::string file =
        run(std::string("SELECT ") + GetParam().column + ", E FROM C WHERE K = '" + GetParam().name + "'");
    // The column after the cut one starts where it always does.
    Table expected({{GetParam().column, GetParam().width}, {"E", 5}});
    expected.text += GetParam().field + "e    \n";
    EXPECT_EQ(crlf(expected.end(1)), file);
    const dbtest::ReferenceDecoder decoder;
    if (decoder.available()) decoder.expectTableLinesOfWidth(file, GetParam().width + 5);
}

INSTANTIATE_TEST_SUITE_P(Values, ResultsFileCutValues, ::testing::ValuesIn(cutCases), testsupport::rowName);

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
