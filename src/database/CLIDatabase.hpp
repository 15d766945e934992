#pragma once
// The one database object of the application: a CLIConnection that also lists the
// catalogued databases and runs one SQL statement at a time, writing its outcome as
// text into a results file (CR LF line ends):
//   - a result table: header, dash line, an empty line, one line per row, two empty
//     lines, "<k> rows returned" and an empty line;
//   - "SQL Statement completed successfully.\n0 rows were affected.\n" for no data;
//   - "SQL Statement completed successfully\n" and "<n> rows were affected.\n\n" for a
//     statement without result columns (no count line when the count is -1);
//   - or the exception report of the failure, after what was written before it.
// Column widths and padding count UTF-8 characters; a NULL shows as "-".
//
// Threads: construct and destroy on the main thread. getDatabaseList takes no lock and
// touches no connection (any thread). runQueryToFile may run on any thread; it holds the
// connection lock from the allocation of the statement to its release, so runs and
// connects on other threads wait for each other. Its execution and each fetch may be
// cancelled from another thread (ExecutingStatement::cancelAll, at shut-down): the
// driver's error is then written as the report of the failed call.

#include <ostream>

#include "CLIConnection.hpp"

class CLIStatement;
class SortedIStrings;

class CLIDatabase : public CLIConnection {
public:
    // Each text may be null. Allocates only the CLI environment; throws IAccessError
    // when that fails.
    CLIDatabase(const char* databaseName, const char* userId, const char* password);
    CLIDatabase(const CLIDatabase&) = delete;
    CLIDatabase& operator=(const CLIDatabase&) = delete;
    ~CLIDatabase() override;

    // Adds the 91-character list lines of the catalogued databases to lines (which is not
    // emptied first). Returns -1031 when there is no directory, else the SQL code of the
    // scan (0 or a positive warning); throws ClientError for a failing directory call.
    int getDatabaseList(SortedIStrings& lines);
    // The same with the bare database names (8 characters, trailing blanks kept).
    int getDatabaseNames(SortedIStrings& names);

    // Runs sqlText and writes the outcome into the file fileName, which is created or
    // emptied; it must be a regular file (or missing). Throws FStreamError when the file
    // cannot be opened (no statement runs then), or when writing or closing it fails (a
    // full disk): that report names the system's reason and says whether the statement
    // was executed. Every other failure is written into the file as its exception report.
    void runQueryToFile(const char* sqlText, const char* fileName);

    // Writes the result table of a statement that has run and has result columns; throws
    // IAccessError for a failed binding or fetch. Call only while holding the lock.
    virtual void fileResults(std::ostream& output, CLIStatement& statement);
};
