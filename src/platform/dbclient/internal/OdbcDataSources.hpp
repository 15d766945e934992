#pragma once
// The ODBC data sources as directory entries: exactly the names that a connect by name
// reaches, each once, with the settings of the section that the driver manager reads for
// it. The files are those the driver manager reads, each read once with its reader's
// rules (OdbcIniFile.hpp):
// - A name is matched without regard to the case of ASCII letters, the user file first:
//   the first section of a name in the user file, else the first in the system file, is
//   the data source's; any other section of that name is never read, and not listed. A
//   user data source whose section names no driver gets the driver of the system file's
//   section of that name, as the driver manager looks for it there too.
// - A name that is empty, longer than 8 bytes, holds white space or is not valid UTF-8
//   is left out: the list line could not name it (Connect takes the line's second word, as
//   the window shows it).
// - A file that the reader rejects lists nothing, as the driver manager finds nothing in it.
// Unlike SQLDataSources, which creates an empty file wherever one is missing, this reads
// only files that exist and creates and writes nothing. A data source file, or the drivers'
// odbcinst.ini, that exists but is not a regular file (a FIFO, on whose open the driver
// manager would wait for ever), or cannot be read, makes the whole directory unreadable.
// Any thread.

#include <string>
#include <vector>

#include "DirectoryApi.hpp"

namespace odbc {

struct DataSources {
    bool anyFile = false;       // false: neither the user nor the system data source file exists
    std::string unreadableFile; // a file that exists but cannot be read,
    std::string reason;         // and why (then there are no entries)
    std::vector<admin::DirectoryEntry> entries; // user data sources first, then system ones
};

DataSources readDataSources();

} // namespace odbc
