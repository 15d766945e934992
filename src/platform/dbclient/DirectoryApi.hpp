#pragma once
// The database administrative API: the scan of the system database directory and the
// message texts for SQL codes and SQLSTATEs, in the namespace admin.
//
// The directory here is the list of ODBC data sources that a connect by name reaches,
// each name once as the driver manager resolves it (user file first, names matched
// without regard to case), in the order of their files (internal/OdbcDataSources.hpp
// has the rules). An entry: alias = database name = the data source name, comment = its
// Description, node name = its Servername (or Server) where it has one, drive and
// internal name blank, type = the description of its driver (blank when it names no
// driver). Every field is blank-filled to its width, and a field never ends inside a
// UTF-8 character. A data source that the list line could not name is left out: one
// whose name is longer than the 8-byte alias field (it could not be connected by its cut
// name), one whose name holds a blank or other white space (the alias is the line's
// second blank-separated word), and one whose name is not valid UTF-8.
//
// The files are those the driver manager reads: the user data source file is $ODBCINI,
// else .odbc.ini in the user's home folder of the password database; the system one is
// $ODBCSYSINI/odbc.ini, else /etc/odbc.ini; driver descriptions come from odbcinst.ini
// (or $ODBCINSTINI) in the same folder. The directory does not exist (SQL code -1031,
// SQLSTATE 58031) when neither data source file exists. An empty file is an empty
// directory, and so is a file that the driver manager's reader rejects (it lists nothing
// from it either). A data source or drivers file that exists but cannot be read (no read
// permission, a folder in its place, a FIFO or device, which the driver manager would
// block on) fails the open (SQL code -1040, SQLSTATE 58030), with the file and the
// reason as the record's message tokens. Reading the directory creates and writes no
// file.
//
// Every call reports its outcome in the status record; the return value is the same SQL
// code. Scans are independent; any thread may run its own scan.

#include <cstdint>

namespace admin {

// The client's status record: the SQL code (negative: error, positive: warning), the
// SQLSTATE, five characters without a terminating zero, and the message tokens that the
// SQL code's text is completed with: zero-terminated texts one after the other, ended by
// an empty one ("" when the code has none).
struct StatusRecord {
    std::int32_t sqlcode = 0;
    char sqlstate[5] = {'0', '0', '0', '0', '0'};
    char tokens[1024] = {};
};

// SQL codes that the directory calls give. The data sources could not be listed (-1038) is
// the failure that the test double scripts by default.
constexpr std::int32_t SQL_DIRECTORY_NOT_FOUND = -1031;
constexpr std::int32_t SQL_DIRECTORY_SCAN_INVALID = -1036;    // no open scan with that handle
constexpr std::int32_t SQL_DIRECTORY_NO_MORE_ENTRIES = -1037; // read past the count of the open
constexpr std::int32_t SQL_DIRECTORY_READ_FAILED = -1038;
constexpr std::int32_t SQL_DIRECTORY_TOO_MANY_SCANS = -1039;
constexpr std::int32_t SQL_DIRECTORY_FILE_UNREADABLE = -1040; // tokens: the file, the reason

// One directory entry: fixed-length fields without terminators, blank-filled. A zero byte
// inside a field ends its text early.
struct DirectoryEntry {
    char alias[8];
    char dbname[8];
    char drive[2];
    char intname[8];
    char nodename[8];
    char dbtype[20];
    char comment[30];
};
static_assert(sizeof(DirectoryEntry) == 84, "the fields lie at their fixed offsets");

// The directory calls, listed once: CALL(name, parameters, arguments), each returning the
// SQL code. This header declares them; the calls onto the data sources (admin::real) and the
// product's forwarders expand the same list, and the test double names and counts them.
// parameters is the call's parameter list in parentheses; arguments names the same
// parameters in parentheses, as a forwarder passes them on.
// clang-format off
#define TALMORAN_DIRECTORY_CALLS(CALL)                                                                       \
    /* Opens a scan of the directory named by path ("" is the system database directory, */                  \
    /* the only one there is) and gives its handle and the number of entries. */                             \
    CALL(openDirectoryScan,                                                                                  \
         (const char* path, std::uint16_t* scanHandle, std::uint16_t* entryCount, StatusRecord* status),     \
         (path, scanHandle, entryCount, status))                                                             \
    /* Points entry at the scan's next entry; the entry stays valid until the scan is closed. */             \
    CALL(getNextDirectoryEntry, (std::uint16_t scanHandle, DirectoryEntry** entry, StatusRecord* status),    \
         (scanHandle, entry, status))                                                                        \
    CALL(closeDirectoryScan, (std::uint16_t scanHandle, StatusRecord* status), (scanHandle, status))
// clang-format on

// A directory call's declaration, also used for admin::real.
#define TALMORAN_DIRECTORY_DECLARE_CALL(name, parameters, arguments) std::int32_t name parameters;
TALMORAN_DIRECTORY_CALLS(TALMORAN_DIRECTORY_DECLARE_CALL)

// The message text for the status record's SQL code, its tokens put in, in lines of at most lineWidth
// characters, each ending in a line feed, zero-terminated in buffer of bufferSize bytes.
// Returns its length, 0 when there is no text for the code, or -1 when the arguments are
// unusable (no buffer, bufferSize below 2, lineWidth below 16). messageFile names the
// message table; "sqlmsg.mo" is the only one.
int getSqlcodeMessage(char* buffer, short bufferSize, short lineWidth, const char* messageFile,
                      const StatusRecord* status);
// The text for an SQLSTATE (five characters, no terminator needed) and its class, in the
// same form. Returns its length, 0 when there is no text for the state, -1 for unusable
// arguments.
int getSqlstateMessage(char* buffer, short bufferSize, short lineWidth, const char* sqlstate);

} // namespace admin
