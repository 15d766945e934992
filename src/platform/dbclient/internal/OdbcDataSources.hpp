#pragma once
// The ODBC data sources as directory entries, read from the files that the driver manager
// reads them from, with its own profile reader, so the list is the one SQLDataSources
// gives. Unlike SQLDataSources, which creates an empty file wherever one is missing,
// this reads only files that exist and creates and writes nothing. Not for the database
// layer; any thread.

#include <string>
#include <vector>

#include "DirectoryApi.hpp"

namespace odbc {

struct DataSources {
    bool anyFile = false;       // false: neither the user nor the system data source file exists
    std::string unreadableFile; // a data source file that exists but cannot be read,
    int error = 0;              // and the errno of the attempt (then there are no entries)
    std::vector<admin::DirectoryEntry> entries; // user data sources first, then system ones
};

DataSources readDataSources();

} // namespace odbc
