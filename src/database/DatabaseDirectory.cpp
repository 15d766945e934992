#include "DatabaseDirectory.hpp"

#include "ClientError.hpp"
#include "DirectoryApi.hpp"
#include "ReportSite.hpp"

namespace {
// This module's report sites (see ReportSite: fixed report texts, not this file's lines).
namespace site {
constexpr const char* file = "COMMON\\DBCALL\\DBINFO";
constexpr const char* scanFunction = "getAllDatabases(KeySortedDBInfo&)";
constexpr ReportSite openScan{file, scanFunction, 267};
constexpr ReportSite nextEntry{file, scanFunction, 278};
constexpr ReportSite closeScan{file, scanFunction, 291};
} // namespace site

[[noreturn]] void throwClientError(const ClientError& error, const ReportSite& where)
{
    throwAt(error, where.location());
}

// Scans the directory into a set of its own, then hands each entry to add.
template <class Add> int forEachDatabase(Add add)
{
    KeySortedDBInfo databases(100);
    const int rc = getAllDatabases(databases);
    for (IPosition i = 1; i <= databases.numberOfElements(); ++i)
        add(databases.elementAtPosition(i));
    return rc;
}
} // namespace

int getAllDatabases(KeySortedDBInfo& databases)
{
    // Each step is judged by the SQL code of the status record alone.
    admin::StatusRecord status;
    std::uint16_t scan = 0;
    std::uint16_t count = 0;
    admin::openDirectoryScan("", &scan, &count, &status);
    if (status.sqlcode == admin::SQL_DIRECTORY_NOT_FOUND) return admin::SQL_DIRECTORY_NOT_FOUND;
    if (status.sqlcode < 0) throwClientError(ClientError(status), site::openScan);

    for (std::uint16_t i = 0; i < count; ++i) {
        admin::DirectoryEntry* entry = nullptr;
        admin::getNextDirectoryEntry(scan, &entry, &status);
        if (status.sqlcode < 0) {
            ClientError error(status);
            admin::StatusRecord closing;
            admin::closeDirectoryScan(scan, &closing);
            throwClientError(error, site::nextEntry);
        }
        if (entry) databases.add(DBInfo(*entry)); // a second entry of the same name is not added
    }

    admin::closeDirectoryScan(scan, &status);
    if (status.sqlcode < 0) throwClientError(ClientError(status), site::closeScan);
    return status.sqlcode;
}

int getAllDatabaseLines(SortedIStrings& lines)
{
    IString line;
    return forEachDatabase([&](const DBInfo& info) {
        info.formatLine(line);
        lines.add(line);
    });
}

int getAllDatabaseNames(SortedIStrings& names)
{
    return forEachDatabase([&](const DBInfo& info) { names.add(IString(info.dbname())); });
}
