#pragma once
// The directory scan over the ODBC data sources, with the signatures of DirectoryApi.hpp.
// dbclient's admin:: directory calls forward to these; the test double calls them when no
// failure is scripted. Not for the database layer.

#include "DirectoryApi.hpp"

namespace admin::real {
std::int32_t openDirectoryScan(const char* path, std::uint16_t* scanHandle, std::uint16_t* entryCount,
                               StatusRecord* status);
std::int32_t getNextDirectoryEntry(std::uint16_t scanHandle, DirectoryEntry** entry, StatusRecord* status);
std::int32_t closeDirectoryScan(std::uint16_t scanHandle, StatusRecord* status);
} // namespace admin::real
