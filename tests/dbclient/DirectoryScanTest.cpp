// The directory scan over real data source files: what a missing, an empty and a filled
// directory give, and how each entry's fields are filled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DirectoryApi.hpp"
#include "OdbcTestFiles.hpp"

namespace {

std::string field(const char* bytes, std::size_t width)
{
    return std::string(bytes, width);
}

struct Scan {
    std::int32_t openCode = 0;
    std::string openState;
    std::vector<admin::DirectoryEntry> entries;
    std::int32_t closeCode = 0;
};

Scan scanAll()
{
    Scan scan;
    admin::StatusRecord status;
    std::uint16_t handle = 0, count = 0;
    scan.openCode = admin::openDirectoryScan("", &handle, &count, &status);
    scan.openState.assign(status.sqlstate, 5);
    if (scan.openCode < 0) return scan;
    for (std::uint16_t i = 0; i < count; ++i) {
        admin::DirectoryEntry* entry = nullptr;
        EXPECT_EQ(0, admin::getNextDirectoryEntry(handle, &entry, &status));
        EXPECT_NE(nullptr, entry);
        if (entry) scan.entries.push_back(*entry);
    }
    scan.closeCode = admin::closeDirectoryScan(handle, &status);
    return scan;
}

class DirectoryScan : public ::testing::Test {
protected:
    void SetUp() override { files.removeBoth(); }
    void TearDown() override { files.removeBoth(); }
    OdbcTestFiles& files = OdbcTestFiles::instance();
};

TEST_F(DirectoryScan, NoDataSourceFileIsAMissingDirectory)
{
    admin::StatusRecord status;
    std::uint16_t handle = 7, count = 7;
    EXPECT_EQ(-1031, admin::openDirectoryScan("", &handle, &count, &status));
    EXPECT_EQ(-1031, status.sqlcode);
    EXPECT_EQ("58031", std::string(status.sqlstate, 5));
    EXPECT_EQ(0, count);
}

TEST_F(DirectoryScan, AnotherPathIsAMissingDirectory)
{
    files.writeUser("");
    admin::StatusRecord status;
    std::uint16_t handle = 0, count = 0;
    EXPECT_EQ(-1031, admin::openDirectoryScan("/somewhere", &handle, &count, &status));
}

TEST_F(DirectoryScan, EmptyFilesAreAnEmptyDirectory)
{
    files.writeUser("");
    Scan scan = scanAll();
    EXPECT_EQ(0, scan.openCode);
    EXPECT_TRUE(scan.entries.empty());
    EXPECT_EQ(0, scan.closeCode);

    files.removeUser();
    files.writeSystem("");
    EXPECT_EQ(0, scanAll().openCode);
}

TEST_F(DirectoryScan, EntriesComeFromUserThenSystemSources)
{
    files.writeUser("[USERDB]\nDriver = SQLite3\nDescription = Our user database\nDatabase = /tmp/x.db\n\n"
                    "[WITHNODE]\nDriver = PostgreSQL ANSI\nServername = dbhost\n\n"
                    "[SERVER2]\nDriver = PostgreSQL ANSI\nServer = otherhost1234\n");
    files.writeSystem(
        "[SYSDB]\nDriver = SQLite3\nDescription = A description that is longer than thirty bytes\n");
    Scan scan = scanAll();
    ASSERT_EQ(0, scan.openCode);
    ASSERT_EQ(4u, scan.entries.size());

    const admin::DirectoryEntry& user = scan.entries[0];
    EXPECT_EQ("USERDB  ", field(user.alias, 8));
    EXPECT_EQ("USERDB  ", field(user.dbname, 8));
    EXPECT_EQ("Our user database             ", field(user.comment, 30));
    EXPECT_EQ("        ", field(user.nodename, 8));
    EXPECT_EQ("  ", field(user.drive, 2));
    EXPECT_EQ("        ", field(user.intname, 8));
    EXPECT_EQ("SQLite3 ODBC Driver ", field(user.dbtype, 20));

    EXPECT_EQ("dbhost  ", field(scan.entries[1].nodename, 8));
    EXPECT_EQ("PostgreSQL ODBC driv", field(scan.entries[1].dbtype, 20));
    EXPECT_EQ("otherhos", field(scan.entries[2].nodename, 8)); // Server when there is no Servername, cut to 8

    EXPECT_EQ("SYSDB   ", field(scan.entries[3].alias, 8));
    EXPECT_EQ("A description that is longer t", field(scan.entries[3].comment, 30));
}

TEST_F(DirectoryScan, NamesLongerThanTheAliasFieldAreLeftOut)
{
    files.writeUser("[EIGHTCHR]\nDriver = SQLite3\n\n[NINECHARS]\nDriver = SQLite3\n");
    Scan scan = scanAll();
    ASSERT_EQ(1u, scan.entries.size());
    EXPECT_EQ("EIGHTCHR", field(scan.entries[0].alias, 8));
}

TEST_F(DirectoryScan, AFieldNeverEndsInsideACharacter)
{
    // 29 bytes of ASCII, then a two-byte character that would straddle the 30-byte field.
    files.writeUser("[U]\nDriver = SQLite3\nDescription = " + std::string(29, 'x') + "\xC3\xA4z\n");
    Scan scan = scanAll();
    ASSERT_EQ(1u, scan.entries.size());
    EXPECT_EQ(std::string(29, 'x') + " ", field(scan.entries[0].comment, 30));
}

TEST_F(DirectoryScan, ReadingPastTheCountOrAClosedScanFails)
{
    files.writeUser("[ONE]\nDriver = SQLite3\n");
    admin::StatusRecord status;
    std::uint16_t handle = 0, count = 0;
    ASSERT_EQ(0, admin::openDirectoryScan("", &handle, &count, &status));
    ASSERT_EQ(1, count);
    admin::DirectoryEntry* entry = nullptr;
    EXPECT_EQ(0, admin::getNextDirectoryEntry(handle, &entry, &status));
    EXPECT_GT(0, admin::getNextDirectoryEntry(handle, &entry, &status));
    EXPECT_EQ(nullptr, entry);
    EXPECT_EQ(0, admin::closeDirectoryScan(handle, &status));
    EXPECT_EQ(admin::SQL_DIRECTORY_SCAN_INVALID, admin::closeDirectoryScan(handle, &status));
    EXPECT_EQ(admin::SQL_DIRECTORY_SCAN_INVALID, admin::getNextDirectoryEntry(handle, &entry, &status));
    EXPECT_EQ(admin::SQL_DIRECTORY_SCAN_INVALID, status.sqlcode);
}

TEST_F(DirectoryScan, ScansAreIndependent)
{
    files.writeUser("[A]\nDriver = SQLite3\n\n[B]\nDriver = SQLite3\n");
    admin::StatusRecord status;
    std::uint16_t first = 0, second = 0, count = 0;
    ASSERT_EQ(0, admin::openDirectoryScan("", &first, &count, &status));
    ASSERT_EQ(0, admin::openDirectoryScan("", &second, &count, &status));
    EXPECT_NE(first, second);
    admin::DirectoryEntry* a = nullptr;
    admin::DirectoryEntry* b = nullptr;
    admin::getNextDirectoryEntry(first, &a, &status);
    admin::getNextDirectoryEntry(second, &b, &status);
    EXPECT_EQ(field(a->alias, 8), field(b->alias, 8));
    EXPECT_EQ(0, admin::closeDirectoryScan(first, &status));
    EXPECT_EQ(0, admin::closeDirectoryScan(second, &status));
}

} // namespace
