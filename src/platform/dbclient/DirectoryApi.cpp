// The product's directory calls: straight to the scan over the ODBC data sources.
#include "DirectoryApi.hpp"

#include "OdbcDirectory.hpp"

namespace admin {

std::int32_t openDirectoryScan(const char* path, std::uint16_t* scanHandle, std::uint16_t* entryCount,
                               StatusRecord* status)
{
    return real::openDirectoryScan(path, scanHandle, entryCount, status);
}

std::int32_t getNextDirectoryEntry(std::uint16_t scanHandle, DirectoryEntry** entry, StatusRecord* status)
{
    return real::getNextDirectoryEntry(scanHandle, entry, status);
}

std::int32_t closeDirectoryScan(std::uint16_t scanHandle, StatusRecord* status)
{
    return real::closeDirectoryScan(scanHandle, status);
}

} // namespace admin
