// The database list read from real data source files: missing, filled and unreadable
// directories, the order and uniqueness of the lines, and the bare names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CLIDatabase.hpp"
#include "ClientError.hpp"
#include "DatabaseDirectory.hpp"
#include "OdbcTestFiles.hpp"
#include "SortedIStrings.hpp"

namespace {

class DirectoryList : public ::testing::Test {
protected:
    // Files left behind by another test would add their sections to the list, so both are removed
    // before a test as well as after it.
    void SetUp() override { files.removeBoth(); }
    void TearDown() override { files.removeBoth(); }

    // A section with nothing but a driver. The empty line at its end lets several be joined into
    // one file.
    static std::string source(const char* name)
    {
        return std::string("[") + name + "]\nDriver = SQLite3\n\n";
    }

    OdbcTestFiles& files = OdbcTestFiles::instance();
    // Stays unconnected in these tests: reading the list needs no connection.
    CLIDatabase database{nullptr, nullptr, nullptr};
};

TEST_F(DirectoryList, AMissingDirectoryGivesMinus1031AndNoLines)
{
    SortedIStrings lines;
    // With neither file present the code comes back as the result and no exception is thrown,
    // unlike a file that exists but cannot be read.
    EXPECT_EQ(-1031, database.getDatabaseList(lines));
    EXPECT_EQ(0u, lines.numberOfElements());
    KeySortedDBInfo set;
    EXPECT_EQ(-1031, getAllDatabases(set));
}

TEST_F(DirectoryList, AFileThatCannotBeReadIsTheFailureOfTheOpen)
{
    // A folder where the user file should be: root cannot read that either.
    files.writeSystem(source("SYSONE"));
    std::filesystem::create_directory(files.userFile());
    SortedIStrings lines("kept");
    try {
        database.getDatabaseList(lines);
        ADD_FAILURE() << "no exception";
    } catch (ClientError& error) {
        EXPECT_EQ(static_cast<std::uint32_t>(-1040), error.errorId());
        std::string text = error.text();
        // The message contains line feeds, and the path in it varies with the test folder. With
        // blanks in their place the comparison does not depend on where the lines break.
        std::replace(text.begin(), text.end(), '\n', ' ');
        EXPECT_EQ("SQL1040N  The ODBC data source file \"" + files.userFile().string() +
                      "\" cannot be read: Is a directory. SQLSTATE 58030: System error. ",
                  text);
        ASSERT_EQ(1u, error.locationCount());
        // The same location as the "Open" case in DirectoryFailureTest.cpp, so the two numbers
        // have to change together.
        EXPECT_EQ(267u, error.locationAtIndex(0)->lineNumber());
    }
    ASSERT_EQ(1u, lines.numberOfElements());
    EXPECT_EQ("kept", lines.elementAtPosition(1).str());
}

TEST_F(DirectoryList, LinesComeSortedByDatabaseName)
{
    // Read in the order M, K, N, lower case last of all.
    files.writeUser(source("MIKE") + source("KILO") + source("NOVEMBER") + source("alpha"));
    // The description becomes the comment column, and this entry from the system file must be
    // sorted in among those of the user file.
    files.writeSystem("[SYSTEM]\nDriver = SQLite3\nDescription = From the system file\n");
    SortedIStrings lines;
    EXPECT_EQ(0, database.getDatabaseList(lines));
    ASSERT_EQ(5u, lines.numberOfElements());
    const char* expected[] = {"KILO", "MIKE", "NOVEMBER", "SYSTEM", "alpha"};
    // Positions in the list start at 1, indexes into the array at 0.
    for (IPosition i = 1; i <= 5; ++i) {
        const IString& line = lines.elementAtPosition(i);
        EXPECT_EQ(91u, line.length());
        EXPECT_EQ(expected[i - 1], line.word(1).str());
        EXPECT_EQ(expected[i - 1], line.word(2).str()); // the alias, which Connect uses
    }
    // The description has 20 characters and gets 11 blanks to fill 31. Node, drive and internal
    // name are blank for a data source, 9 + 3 + 9, and the 19 characters of the type get two
    // blanks to make 21.
    EXPECT_EQ("SYSTEM   SYSTEM   From the system file" + std::string(11, ' ') + std::string(9 + 3 + 9, ' ') +
                  "SQLite3 ODBC Driver  ",
              lines.elementAtPosition(4).str());
}

TEST_F(DirectoryList, ReadingTwiceAddsEachLineOnce)
{
    files.writeUser(source("ONE") + source("TWO"));
    SortedIStrings lines;
    database.getDatabaseList(lines);
    // The list is not emptied before the second read; a line equal to one already there is not
    // added again.
    database.getDatabaseList(lines);
    EXPECT_EQ(2u, lines.numberOfElements());
}

TEST_F(DirectoryList, NamesKeepTheirTrailingBlanks)
{
    files.writeUser(source("BARE"));
    SortedIStrings names;
    EXPECT_EQ(0, database.getDatabaseNames(names));
    ASSERT_EQ(1u, names.numberOfElements());
    // A bare name is the whole field of 8, here "BARE" and four blanks, so a caller that needs the
    // plain name has to strip them.
    EXPECT_EQ("BARE    ", names.elementAtPosition(1).str());
}

} // namespace
