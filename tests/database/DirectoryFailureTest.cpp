// The directory scan as the database layer reads it, over directories and failures that
// only the test double gives: aliases that differ from database names, repeated names,
// zero bytes inside fields, and failing opens, reads and closes.
#include <gtest/gtest.h>

#include "CLIDatabase.hpp"
#include "ClientError.hpp"
#include "CliDouble.hpp"
#include "DatabaseDirectory.hpp"
#include "ExceptionText.hpp"
#include "ParameterRows.hpp"
#include "SortedIStrings.hpp"

namespace {

using cli_double::Call;
using cli_double::makeEntry;

class DirectoryFailures : public ::testing::Test {
protected:
    // The double's directory, scripts and call counts are reached through free functions, not
    // through an object of the fixture, so they are reset on both sides of a test to keep one
    // test's script out of the next.
    void SetUp() override { cli_double::reset(); }
    void TearDown() override { cli_double::reset(); }

    // Five entries already in name order, with aliases that differ from the names, so a result
    // shows which of the two fields it came from.
    static std::vector<admin::DirectoryEntry> five()
    {
        return {makeEntry("A1", "DBA"), makeEntry("B1", "DBB"), makeEntry("C1", "DBC"),
                makeEntry("D1", "DBD"), makeEntry("E1", "DBE")};
    }
};

TEST_F(DirectoryFailures, TheExampleEntryGivesItsLine)
{
    cli_double::setDirectory(
        {makeEntry("SAMPLE", "SAMPLE", "", "", "C:", "SQL00001", "SAMPLE DATABASE TYPE")});
    SortedIStrings lines;
    CLIDatabase database(nullptr, nullptr, nullptr);
    EXPECT_EQ(0, database.getDatabaseList(lines));
    ASSERT_EQ(1u, lines.numberOfElements());
    // The empty comment and node still take their 31 and 9 columns. The type fills its 20
    // characters, so the line ends with the one separating blank.
    EXPECT_EQ("SAMPLE   SAMPLE   " + std::string(31 + 9, ' ') + "C: SQL00001 SAMPLE DATABASE TYPE ",
              lines.elementAtPosition(1).str());
}

TEST_F(DirectoryFailures, TheAliasIsTheSecondWordAndTheFirstEntryOfANameStays)
{
    // Five entries give four lines, because "MIKE" occurs twice and the entry with the alias
    // "OTHER" is dropped. The input is out of order on purpose: the order checked below comes from
    // the sorting, not from the scan.
    cli_double::setDirectory({makeEntry("NEWNAME", "MIKE"), makeEntry("KALIAS", "KILO"),
                              makeEntry("OTHER", "MIKE"), makeEntry("N", "NOVEMBER"),
                              makeEntry("s", "small")});
    SortedIStrings lines;
    EXPECT_EQ(0, getAllDatabaseLines(lines));
    ASSERT_EQ(4u, lines.numberOfElements());
    EXPECT_EQ("KILO", lines.elementAtPosition(1).word(1).str());
    EXPECT_EQ("KALIAS", lines.elementAtPosition(1).word(2).str());
    EXPECT_EQ("NEWNAME", lines.elementAtPosition(2).word(2).str()); // read first
    EXPECT_EQ("NOVEMBER", lines.elementAtPosition(3).word(1).str());
    EXPECT_EQ("small", lines.elementAtPosition(4).word(1).str()); // small letters after capitals
}

TEST_F(DirectoryFailures, AZeroByteEndsAFieldEarly)
{
    admin::DirectoryEntry entry = makeEntry("DB", "DB", "COMMENT", "NODE", "D:", "INT", "TYPE");
    entry.drive[0] = '\0';
    // The zero at index 3 cuts "COMMENT" to "COM"; what follows it in the field must not show. The
    // column is then 3 + 28 = 31 characters.
    entry.comment[3] = '\0';
    cli_double::setDirectory({entry});
    SortedIStrings lines;
    getAllDatabaseLines(lines);
    const std::string line = lines.elementAtPosition(1).str();
    ASSERT_EQ(91u, line.size());
    EXPECT_EQ("COM" + std::string(28, ' '), line.substr(18, 31));
    // Three adjacent literals, one for each column: node 9, drive 3 and internal name 9, together
    // the 21 characters from column 49.
    EXPECT_EQ("NODE     "
              "   "
              "INT      ",
              line.substr(49, 21));
}

TEST_F(DirectoryFailures, AFailedReadClosesTheScanAndKeepsWhatWasRead)
{
    cli_double::setDirectory(five());
    // The third read fails, so two of the five entries have been read by then.
    cli_double::script({.call = Call::getNextDirectoryEntry, .onCall = 3});
    KeySortedDBInfo set;
    try {
        getAllDatabases(set);
        FAIL() << "no exception";
    } catch (ClientError& error) {
        // The error id is unsigned, so the negative code is compared after the same conversion.
        EXPECT_EQ(static_cast<std::uint32_t>(-1038), error.errorId());
        EXPECT_STREQ("SQL1038N  The ODBC data sources could not be listed by the driver\nmanager.\n"
                     "SQLSTATE 58004: System error.\n",
                     error.text());
        ASSERT_EQ(1u, error.locationCount());
        EXPECT_STREQ("COMMON\\DBCALL\\DBINFO", error.locationAtIndex(0)->fileName());
        EXPECT_STREQ("getAllDatabases(KeySortedDBInfo&)", error.locationAtIndex(0)->functionName());
        EXPECT_EQ(278u, error.locationAtIndex(0)->lineNumber());
    }
    // The set is filled while the scan runs and keeps its two entries after the exception. The
    // scan must still be closed, and just once.
    EXPECT_EQ(2u, set.numberOfElements());
    EXPECT_EQ(1, cli_double::calls(Call::closeDirectoryScan));

    cli_double::script({.call = Call::getNextDirectoryEntry, .onCall = 3});
    // Unlike the set above, a list of lines gets nothing from a scan that fails: two entries are
    // read before the failure, but the caller's list still holds just what it had.
    SortedIStrings lines("kept");
    EXPECT_THROW(getAllDatabaseLines(lines), ClientError);
    ASSERT_EQ(1u, lines.numberOfElements());
    EXPECT_EQ("kept", lines.elementAtPosition(1).str());
}

// One failing step of the scan, with the line number that the exception's location must report for
// it.
struct StepCase : testsupport::NamedRow {
    Call call;
    unsigned long line;
};
// Adds the parameter to the existing fixture, so the double is reset around each of these cases
// too.
class DirectoryStepFailure : public DirectoryFailures, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DirectoryStepFailure, ThrowsAClientErrorLocatedAtTheStep)
{
    cli_double::setDirectory(five());
    cli_double::script({.call = GetParam().call});
    SortedIStrings names;
    try {
        getAllDatabaseNames(names);
        FAIL() << "no exception";
    } catch (IException& error) { // a ClientError is an IException
        EXPECT_STREQ("ClientError", error.name());
        EXPECT_EQ(GetParam().line, error.locationAtIndex(0)->lineNumber());
        IString report;
        exceptionText(report, error);
        // Position 0 means that the report starts with this text; what follows is left open here.
        EXPECT_EQ(0u, report.str().find("Exception Type : ClientError, Error ID = -1038 SQL1038N  "));
    }
    // This holds for the failing close as well, where all five entries have been read: names are
    // handed over after the whole scan has succeeded.
    EXPECT_EQ(0u, names.numberOfElements());
}

INSTANTIATE_TEST_SUITE_P(Steps, DirectoryStepFailure,
                         ::testing::Values(StepCase{"Open", Call::openDirectoryScan, 267},
                                           StepCase{"Read", Call::getNextDirectoryEntry, 278},
                                           StepCase{"Close", Call::closeDirectoryScan, 291}),
                         testsupport::rowName);

TEST_F(DirectoryFailures, ACodeWithoutTextsGivesALineFeed)
{
    // No message text exists for this code, so the error text is a single line feed, while the
    // code itself still arrives as the error id.
    cli_double::script({.call = Call::openDirectoryScan, .returnCode = -4242, .sqlstate = "ZZ999"});
    KeySortedDBInfo set;
    try {
        getAllDatabases(set);
        FAIL() << "no exception";
    } catch (SQLException& error) {
        EXPECT_STREQ("\n", error.text());
        EXPECT_EQ(static_cast<std::uint32_t>(-4242), error.errorId());
    }
}

TEST_F(DirectoryFailures, AWarningOfTheCloseIsTheResult)
{
    cli_double::setDirectory(five());
    // A positive code is a warning: nothing is thrown, the caller gets the 5 as the result, and
    // all five names are delivered.
    cli_double::script({.call = Call::closeDirectoryScan, .returnCode = 5, .sqlstate = "01000"});
    SortedIStrings names;
    EXPECT_EQ(5, getAllDatabaseNames(names));
    EXPECT_EQ(5u, names.numberOfElements());
    EXPECT_EQ("DBA     ", names.elementAtPosition(1).str());
}

TEST_F(DirectoryFailures, AnEmptyDirectoryReadsNothing)
{
    cli_double::setDirectory({});
    SortedIStrings lines;
    EXPECT_EQ(0, getAllDatabaseLines(lines));
    EXPECT_EQ(0u, lines.numberOfElements());
    // With no entries the scan is not even asked for a first one, and the result is 0, a success.
    EXPECT_EQ(0, cli_double::calls(Call::getNextDirectoryEntry));
}

} // namespace
