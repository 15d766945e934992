#pragma once
// The link-time test double of the CLI and directory layer (target dbclient_double, an
// object library). It defines every symbol of CallLevelInterface.hpp and DirectoryApi.hpp,
// so a test or a program linked with it instead of dbclient runs unchanged. By default
// every call goes to the real unixODBC driver manager and the real directory; a test
// scripts the failures that no real driver can be made to produce.
//
// Linking: target_link_libraries(my_test PRIVATE dbclient_double database ...). The
// double's objects are linked into the program itself, so the dbclient archive that the
// database library brings along is never searched for these symbols.
//
// From the same process:
//   cli_double::script({cli_double::Call::SQLAllocConnect, 1, cli::SQL_SUCCESS_WITH_INFO});
//   cli_double::script({.call = cli_double::Call::SQLFetch, .onCall = 3});   // third fetch fails
//   cli_double::reset();                                                        // all back to real
//
// From a separate process, through the environment (read once, at the double's first call):
//   TALMORAN_CLI_FAIL=SQLAllocEnv                 the next SQLAllocEnv returns -1 (SQL_ERROR)
//   TALMORAN_CLI_FAIL=SQLConnect:1                SQLConnect returns 1 after the real call
//   TALMORAN_CLI_FAIL=SQLFetch:-1@3,SQLBindCol    the third fetch fails; so does the first bind
// (a fetch brings a block of rows when the statement asks for blocks: the third block then)
// Each entry is CALL[:RETURNCODE][@NTH]; RETURNCODE defaults to -1, NTH to 1. A scripted
// return code of 0 or 1 is given after the real call has been made (so the handles exist);
// any other code replaces the real call; count, where given, replaces the count that
// SQLRowCount or SQLNumResultCols stored (a row count of -1, say). A scripted failure leaves one diagnostic
// record (SQLSTATE, native error, message) that the next SQLError on the same handles returns.
//
// Directory calls are scripted the same way; their RETURNCODE is the SQL code written into
// the status record (default -1038), and setDirectory() replaces the data sources that a
// scan lists by entries of the test's own (aliases that differ from database names, zero
// bytes inside fields, any order).
//
// The double's state is shared by all threads behind one mutex.

#include <optional>
#include <string>
#include <vector>

#include "CallLevelInterface.hpp"
#include "DirectoryApi.hpp"

namespace cli_double {

// The calls of the CLI list (CallLevelInterface.hpp), then those of the directory list
// (DirectoryApi.hpp).
enum class Call {
#define TALMORAN_CALL_KIND(name, ...) name,
    TALMORAN_CLI_CALLS(TALMORAN_CALL_KIND) TALMORAN_DIRECTORY_CALLS(TALMORAN_CALL_KIND)
#undef TALMORAN_CALL_KIND
};
// A term of a sum, one for each call: in parentheses it would be none.
#define TALMORAN_ONE_CALL(name, ...) +1 // NOLINT(bugprone-macro-parentheses)
constexpr int callKinds = 0 TALMORAN_CLI_CALLS(TALMORAN_ONE_CALL) TALMORAN_DIRECTORY_CALLS(TALMORAN_ONE_CALL);
#undef TALMORAN_ONE_CALL

struct Failure {
    Call call;
    long onCall = 1;                 // the n-th call of that kind from now on (1 = the next)
    int returnCode = cli::SQL_ERROR; // for directory calls: the SQL code (-1 becomes -1038)
    std::string sqlstate = "HY000";
    long nativeError = -99999;
    std::string message = "[talmoran double] scripted failure";
    // SQLRowCount and SQLNumResultCols: the count stored after the real call.
    // SQLFetch: the real fetch is made, then its block of rows is cut at this row (from 0),
    // which gets the status SQL_ROW_ERROR; the rows fetched become count for a failure and
    // count + 1 for SQL_SUCCESS_WITH_INFO, as a driver that failed in the middle of a
    // block reports it. Needs the rows-fetched and row-status pointers set on the statement.
    std::optional<long> count = std::nullopt;
};

// Adds a failure; several may wait for the same kind of call.
void script(const Failure& failure);
// Serves these entries from the next scans instead of the real data sources.
void setDirectory(const std::vector<admin::DirectoryEntry>& entries);
// Forgets every script and the replacement directory, and zeroes the call counts.
void reset();
// Calls of that kind made since the start or the last reset.
long calls(Call call);
// The calls made since the start or the last reset, in order (the first 10,000).
std::vector<Call> history();
const char* callName(Call call);

// A directory entry made of texts (each copied into its field, blank-filled, cut to its width).
admin::DirectoryEntry makeEntry(const char* alias, const char* dbname, const char* comment = "",
                                const char* nodename = "", const char* drive = "", const char* intname = "",
                                const char* dbtype = "");

} // namespace cli_double
