// The system database directory read from the ODBC data sources. A scan takes a snapshot
// of every user and system data source when it is opened, so its entries stay stable
// while it is read; the table of open scans is shared by all threads behind one mutex.
#include "OdbcDirectory.hpp" // first: <sql.h> defines the SQL_... names as macros

#include <sql.h>
#include <sqlext.h>
#include <odbcinst.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Also the highest handle: slot i is handed out as handle i + 1, so handles run from 1 to 16.
constexpr std::size_t maxOpenScans = 16;

// One slot of the table. While open is false the slot is free; next is the index of the entry to
// hand out next and stops at entries.size().
struct Scan {
    bool open = false;
    std::vector<admin::DirectoryEntry> entries;
    std::size_t next = 0;
};

// Guards scans, including each slot's position. Code that touches the table holds it for the whole
// lookup and change.
std::mutex scansMutex;
std::array<Scan, maxOpenScans> scans;

// Returns the code it stores, so a caller can report and return in one statement. Exactly five
// bytes of sqlstate are copied, without a terminator, so the text passed must have at least five
// characters. A null status is allowed.
std::int32_t report(admin::StatusRecord* status, std::int32_t sqlcode, const char* sqlstate)
{
    if (status) {
        status->sqlcode = sqlcode;
        std::memcpy(status->sqlstate, sqlstate, sizeof status->sqlstate);
    }
    return sqlcode;
}

// True only for a regular file or a link to one. The empty path, which userDataSourceFile() gives
// when no home is known, counts as absent.
bool fileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The files the driver manager reads the data sources from.
std::string userDataSourceFile()
{
    // A variable that is set but empty counts as unset, here and for the home folder, which falls
    // back to the password database.
    if (const char* ini = std::getenv("ODBCINI"); ini && *ini) return ini;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home ? std::string(home) + "/.odbc.ini" : std::string();
}

std::string systemDataSourceFile()
{
    if (const char* dir = std::getenv("ODBCSYSINI"); dir && *dir) return std::string(dir) + "/odbc.ini";
    return "/etc/odbc.ini"; // the driver manager's built-in system configuration folder
}

// Copies text into a blank-filled field of width bytes without ending inside a UTF-8 character.
void fill(char* field, std::size_t width, const std::string& text)
{
    std::memset(field, ' ', width);
    std::size_t n = std::min(width, text.size());
    // text[n] is the first byte left out; if it continues a character, the cut moves back to that
    // character's start. With width 8, "Kundenbü" has 9 bytes and byte 8 is the second half of
    // "ü", so n drops to 7 and the field ends in one blank.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(field, text.data(), n);
}

std::string profileString(const std::string& section, const char* key, const char* file)
{
    // A missing key gives an empty string, which the callers use to try their next choice. Longer
    // values are cut to 255 bytes.
    char value[256] = "";
    ::SQLGetPrivateProfileString(section.c_str(), key, "", value, sizeof value, file);
    return value;
}

// Lists the data sources of one kind (user or system) into entries. False when the
// driver manager fails.
bool listDataSources(SQLHENV environment, SQLUSMALLINT first, std::vector<admin::DirectoryEntry>& entries)
{
    SQLUSMALLINT direction = first;
    for (;;) {
        SQLCHAR name[SQL_MAX_DSN_LENGTH * 4 + 1] = "";
        SQLCHAR driver[256] = "";
        SQLSMALLINT nameLength = 0, driverLength = 0;
        SQLRETURN rc = ::SQLDataSources(environment, direction, name, sizeof name, &nameLength, driver,
                                        sizeof driver, &driverLength);
        if (rc == SQL_NO_DATA) return true;
        if (!SQL_SUCCEEDED(rc)) return false;
        // Set before the name is checked: a skipped data source must still move the list on, or
        // the loop would fetch the first one forever.
        direction = SQL_FETCH_NEXT;

        const std::string dataSource(reinterpret_cast<char*>(name));
        if (dataSource.size() > sizeof(admin::DirectoryEntry::alias))
            continue; // cannot be connected by a cut name
        const std::string driverName(reinterpret_cast<char*>(driver));
        std::string node = profileString(dataSource, "Servername", "odbc.ini");
        if (node.empty()) node = profileString(dataSource, "Server", "odbc.ini");
        std::string type = profileString(driverName, "Description", "odbcinst.ini");
        if (type.empty()) type = driverName;

        admin::DirectoryEntry entry;
        fill(entry.alias, sizeof entry.alias, dataSource);
        fill(entry.dbname, sizeof entry.dbname, dataSource);
        fill(entry.drive, sizeof entry.drive, "");
        fill(entry.intname, sizeof entry.intname, "");
        fill(entry.nodename, sizeof entry.nodename, node);
        fill(entry.dbtype, sizeof entry.dbtype, type);
        fill(entry.comment, sizeof entry.comment, profileString(dataSource, "Description", "odbc.ini"));
        entries.push_back(entry);
    }
}

bool readAllDataSources(std::vector<admin::DirectoryEntry>& entries)
{
    SQLHENV environment = SQL_NULL_HENV;
    if (::SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment) != SQL_SUCCESS) return false;
    ::SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    // User data sources come first in the entries. If the first listing fails the second is not
    // tried, and the environment is freed either way.
    const bool ok = listDataSources(environment, SQL_FETCH_FIRST_USER, entries) &&
                    listDataSources(environment, SQL_FETCH_FIRST_SYSTEM, entries);
    ::SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return ok;
}

// The caller must hold scansMutex, also while it uses the returned slot. The range is checked
// before indexing, so handles 0 and 17 give null.
Scan* findScan(std::uint16_t handle)
{
    if (handle < 1 || handle > maxOpenScans || !scans[handle - 1].open) return nullptr;
    return &scans[handle - 1];
}

} // namespace

namespace admin::real {

std::int32_t openDirectoryScan(const char* path, std::uint16_t* scanHandle, std::uint16_t* entryCount,
                               StatusRecord* status)
{
    // A failed open leaves handle 0, which findScan() never accepts.
    if (scanHandle) *scanHandle = 0;
    if (entryCount) *entryCount = 0;
    if ((path && *path) || (!fileExists(userDataSourceFile()) && !fileExists(systemDataSourceFile())))
        return report(status, SQL_DIRECTORY_NOT_FOUND, "58031");

    // Read into a local list before locking, so slow file access does not hold up other threads'
    // scans. A full table is therefore noticed only after the reading.
    std::vector<DirectoryEntry> entries;
    if (!readAllDataSources(entries)) return report(status, SQL_DIRECTORY_READ_FAILED, "58004");
    // The count is returned in 16 bits; cutting the list at 65535 keeps it equal to what the scan
    // delivers.
    if (entries.size() > 0xFFFF) entries.resize(0xFFFF);

    std::lock_guard<std::mutex> guard(scansMutex);
    for (std::size_t i = 0; i < scans.size(); ++i) {
        if (scans[i].open) continue;
        scans[i].open = true;
        scans[i].entries = std::move(entries);
        scans[i].next = 0;
        if (scanHandle) *scanHandle = static_cast<std::uint16_t>(i + 1);
        if (entryCount) *entryCount = static_cast<std::uint16_t>(scans[i].entries.size());
        return report(status, 0, "00000");
    }
    return report(status, SQL_DIRECTORY_TOO_MANY_SCANS, "57011");
}

std::int32_t getNextDirectoryEntry(std::uint16_t scanHandle, DirectoryEntry** entry, StatusRecord* status)
{
    if (entry) *entry = nullptr;
    std::lock_guard<std::mutex> guard(scansMutex);
    Scan* scan = findScan(scanHandle);
    if (!scan) return report(status, SQL_DIRECTORY_SCAN_INVALID, "58031");
    // The position stays put at the end, so further reads give the same answer.
    if (scan->next >= scan->entries.size()) return report(status, SQL_DIRECTORY_NO_MORE_ENTRIES, "02000");
    // Points into the slot's own vector, which is not changed until the scan is closed, so the
    // pointer outlives the lock. With a null entry the scan still advances.
    if (entry) *entry = &scan->entries[scan->next];
    ++scan->next;
    return report(status, 0, "00000");
}

std::int32_t closeDirectoryScan(std::uint16_t scanHandle, StatusRecord* status)
{
    std::lock_guard<std::mutex> guard(scansMutex);
    Scan* scan = findScan(scanHandle);
    // Resetting the slot below drops its entries, which ends the life of every pointer handed out
    // from them, and frees the handle's number for a later open.
    if (!scan) return report(status, SQL_DIRECTORY_SCAN_INVALID, "58031");
    *scan = Scan{};
    return report(status, 0, "00000");
}

} // namespace admin::real
