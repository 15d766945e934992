// The directory scan over real data source files: what a missing, an empty, a filled and
// an unreadable directory give, how each entry's fields are filled, and that a scan
// changes no file.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DirectoryApi.hpp"
#include "OdbcTestFiles.hpp"
#include "ParameterRows.hpp"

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

// Data sources for the tests that need one of each kind. The driver manager keeps the settings
// it has read of a name, so these names have the same settings wherever they are written.
const char* const userSource = "[USERSRC]\nDriver = SQLite3\n";
const char* const systemSource = "[SYSSRC]\nDriver = SQLite3\nServer = dbhost\n";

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

TEST_F(DirectoryScan, NamesThatTheListLineCannotCarryAreLeftOut)
{
    // Connect takes the list line's second blank-separated word: "My DB" would connect to DB.
    files.writeUser("[EIGHTCHR]\nDriver = SQLite3\n\n[NINECHARS]\nDriver = SQLite3\n\n"
                    "[My DB]\nDriver = SQLite3\n\n[DB]\nDriver = SQLite3\n\n[TAB\tDB]\nDriver = SQLite3\n");
    Scan scan = scanAll();
    ASSERT_EQ(2u, scan.entries.size());
    EXPECT_EQ("EIGHTCHR", field(scan.entries[0].alias, 8));
    EXPECT_EQ("DB      ", field(scan.entries[1].alias, 8));
}

TEST_F(DirectoryScan, ASourceWithoutADriverHasABlankType)
{
    // The driver manager lists a section of settings such as [ODBC] as a data source with
    // an empty driver; asked for the description of the empty name, it would give the
    // first driver's ("SQLite3 ODBC Driver"). A driver that is not installed is its own type.
    files.writeUser("[ODBC]\nTrace = No\n\n[NODRIVER]\nDescription = no driver here\n\n"
                    "[BYPATH]\nDriver = /opt/drivers/libexample.so\n");
    Scan scan = scanAll();
    ASSERT_EQ(3u, scan.entries.size());
    EXPECT_EQ("ODBC    ", field(scan.entries[0].alias, 8));
    EXPECT_EQ(std::string(20, ' '), field(scan.entries[0].dbtype, 20));
    EXPECT_EQ(std::string(20, ' '), field(scan.entries[1].dbtype, 20));
    EXPECT_EQ("/opt/drivers/libexam", field(scan.entries[2].dbtype, 20));
}

TEST_F(DirectoryScan, WithoutADriversFileTheTypeIsTheDriverName)
{
    files.writeUser(userSource);
    files.removeDrivers();
    Scan scan = scanAll();
    files.restoreDrivers();
    ASSERT_EQ(1u, scan.entries.size());
    EXPECT_EQ("SQLite3             ", field(scan.entries[0].dbtype, 20));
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

// Every file and folder under the test's ODBC folder with its kind, size and time of change.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto changed = entry.last_write_time().time_since_epoch().count();
        entries[entry.path().string()] = (entry.is_directory() ? "folder " : "file ") +
                                         (entry.is_directory() ? "" : std::to_string(entry.file_size())) +
                                         " " + std::to_string(changed);
    }
    return entries;
}

struct FilesCase : testsupport::NamedRow {
    bool user;
    bool system;
    bool drivers;
    std::int32_t openCode;
};
class ScanWritesNothing : public DirectoryScan, public ::testing::WithParamInterface<FilesCase> {
protected:
    void TearDown() override
    {
        files.restoreDrivers();
        DirectoryScan::TearDown();
    }
};

TEST_P(ScanWritesNothing, LeavesEveryFolderAsItWas)
{
    // The driver manager's own listing creates an empty file for each one that is missing.
    if (GetParam().user) files.writeUser(userSource);
    if (GetParam().system) files.writeSystem(systemSource);
    if (!GetParam().drivers) files.removeDrivers();
    const auto before = snapshot(files.folder());
    const Scan scan = scanAll();
    EXPECT_EQ(GetParam().openCode, scan.openCode);
    EXPECT_EQ(GetParam().user + GetParam().system, static_cast<int>(scan.entries.size()));
    EXPECT_EQ(before, snapshot(files.folder()));
}

INSTANTIATE_TEST_SUITE_P(Files, ScanWritesNothing,
                         ::testing::Values(FilesCase{"UserFileOnly", true, false, true, 0},
                                           FilesCase{"SystemFileOnly", false, true, true, 0},
                                           FilesCase{"BothFiles", true, true, true, 0},
                                           FilesCase{"NeitherFile", false, false, true, -1031},
                                           FilesCase{"UserFileAndNoDriversFile", true, false, false, 0},
                                           FilesCase{"SystemFileAndNoDriversFile", false, true, false, 0}),
                         testsupport::rowName);

TEST_F(DirectoryScan, ARelativeUserFileIsTheOneInTheWorkingFolder)
{
    // As the driver manager opens it. The profile reader alone takes a relative name for the
    // user and the system file together, so the system's sources would come twice.
    files.writeUser(userSource);
    files.writeSystem(systemSource);
    const auto before = snapshot(files.folder());
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(files.folder());
    // No other thread runs while the test changes the environment.
    ::setenv("ODBCINI", "user.ini", 1); // NOLINT(concurrency-mt-unsafe)
    const Scan scan = scanAll();
    ::setenv("ODBCINI", files.userFile().c_str(), 1); // NOLINT(concurrency-mt-unsafe)
    std::filesystem::current_path(workingFolder);
    ASSERT_EQ(2u, scan.entries.size());
    EXPECT_EQ("USERSRC ", field(scan.entries[0].alias, 8));
    EXPECT_EQ("SQLite3 ODBC Driver ", field(scan.entries[0].dbtype, 20));
    EXPECT_EQ("SYSSRC  ", field(scan.entries[1].alias, 8));
    EXPECT_EQ(before, snapshot(files.folder()));
}

// The message tokens of a status record, each followed by ';'.
std::string tokens(const admin::StatusRecord& status)
{
    std::string text;
    for (const char* token = status.tokens; *token; token += std::strlen(token) + 1)
        text += std::string(token) + ";";
    return text;
}

std::string sqlcodeMessage(const admin::StatusRecord& status)
{
    char buffer[1025];
    admin::getSqlcodeMessage(buffer, 1024, 72, "sqlmsg.mo", &status);
    return buffer;
}

enum class Which { user, system, drivers };
enum class Kind { folder, fifo, device };
struct UnreadableCase : testsupport::NamedRow {
    Which file;
    Kind kind; // of what stands in the file's place
    const char* reason;
};
class UnreadableFile : public DirectoryScan, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    std::filesystem::path file() const
    {
        switch (GetParam().file) {
        case Which::user:
            return files.userFile();
        case Which::system:
            return files.systemFile();
        case Which::drivers:
            return files.driversFile();
        }
        return {};
    }
    void TearDown() override
    {
        std::filesystem::remove(file()); // before the drivers file is written again: it may be a FIFO
        files.restoreDrivers();
        DirectoryScan::TearDown();
    }
};

TEST_P(UnreadableFile, FailsTheOpenWithTheFileAndTheReason)
{
    // The other files are good ones: the directory still cannot be read as a whole. The
    // driver manager would wait for ever in the open of a FIFO, and so would a connect.
    files.writeUser(userSource);
    files.writeSystem(systemSource);
    std::filesystem::remove(file());
    switch (GetParam().kind) {
    case Kind::folder:
        std::filesystem::create_directory(file());
        break;
    case Kind::fifo:
        ASSERT_EQ(0, ::mkfifo(file().c_str(), 0600));
        break;
    case Kind::device:
        std::filesystem::create_symlink("/dev/null", file());
        break;
    }
    admin::StatusRecord status;
    std::uint16_t handle = 7, count = 7;
    EXPECT_EQ(-1040, admin::openDirectoryScan("", &handle, &count, &status));
    EXPECT_EQ(-1040, status.sqlcode);
    EXPECT_EQ("58030", std::string(status.sqlstate, 5));
    EXPECT_EQ(0, handle);
    EXPECT_EQ(0, count);
    EXPECT_EQ(file().string() + ";" + GetParam().reason + ";", tokens(status));
    std::string message = sqlcodeMessage(status);
    std::replace(message.begin(), message.end(), '\n', ' ');
    EXPECT_EQ("SQL1040N  The ODBC data source file \"" + file().string() +
                  "\" cannot be read: " + GetParam().reason + ". ",
              message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    ::testing::Values(UnreadableCase{"UserFile", Which::user, Kind::folder, "Is a directory"},
                      UnreadableCase{"SystemFile", Which::system, Kind::folder, "Is a directory"},
                      UnreadableCase{"DriversFileIsAFolder", Which::drivers, Kind::folder, "Is a directory"},
                      UnreadableCase{"UserFileIsAFifo", Which::user, Kind::fifo, "Not a regular file"},
                      UnreadableCase{"SystemFileIsAFifo", Which::system, Kind::fifo, "Not a regular file"},
                      UnreadableCase{"DriversFileIsAFifo", Which::drivers, Kind::fifo, "Not a regular file"},
                      UnreadableCase{"UserFileIsADevice", Which::user, Kind::device, "Not a regular file"}),
    testsupport::rowName);

// The SQL code and message tokens of a scan opened in a child process that has given up
// root, if the test runs as root: root reads any file. Empty when root cannot become
// another user (no right to change its user id).
std::string scanAsAnotherUser()
{
    int channel[2];
    if (::pipe(channel) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            std::_Exit(1);
        admin::StatusRecord status;
        std::uint16_t handle = 0;
        std::uint16_t count = 0;
        const std::int32_t code = admin::openDirectoryScan("", &handle, &count, &status);
        const std::string result = std::to_string(code) + " " + tokens(status);
        const bool written =
            ::write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        std::_Exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int childStatus = 0;
    if (child > 0) ::waitpid(child, &childStatus, 0);
    return result;
}

TEST_F(DirectoryScan, AFileWithoutReadPermissionFailsTheOpen)
{
    files.writeUser(userSource);
    std::filesystem::permissions(files.userFile(), std::filesystem::perms::none);
    // The test's folder lets others pass through it, so the refusal is the file's own.
    const auto folderPermissions = std::filesystem::status(files.folder()).permissions();
    std::filesystem::permissions(files.folder(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const std::string result = scanAsAnotherUser();
    std::filesystem::permissions(files.folder(), folderPermissions);
    std::filesystem::permissions(files.userFile(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (result.empty())
        GTEST_SKIP() << "runs as root and may not become another user, and root reads any file";
    EXPECT_EQ("-1040 " + files.userFile().string() + ";Permission denied;", result);
}

} // namespace
