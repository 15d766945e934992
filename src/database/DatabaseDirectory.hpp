#pragma once
// Reading the system database directory. Each call opens its own scan and closes it
// before it returns or throws; no lock is taken and any thread may call them.
//
// Each returns -1031 when the directory does not exist (nothing added), else the SQL
// code of closing the scan (0 or a positive warning), and throws ClientError for any
// other failing directory call. The sets given are not emptied first.

#include "KeySortedDBInfo.hpp"
#include "SortedIStrings.hpp"

int getAllDatabases(KeySortedDBInfo& databases);
// The 91-character list lines; nothing is added when the scan fails.
int getAllDatabaseLines(SortedIStrings& lines);
// The bare database names, 8 characters with their trailing blanks.
int getAllDatabaseNames(SortedIStrings& names);
