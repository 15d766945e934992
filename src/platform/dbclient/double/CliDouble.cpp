// The double's CLI calls: count, look for a scripted failure, else forward to unixODBC.
#include "CliDouble.hpp"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "OdbcCalls.hpp"
#include "OdbcDirectory.hpp"

namespace cli_double {
namespace {

const char* const names[callKinds] = {
    "SQLAllocEnv",           "SQLFreeEnv",         "SQLAllocConnect", "SQLConnect",       "SQLDisconnect",
    "SQLFreeConnect",        "SQLTransact",        "SQLAllocStmt",    "SQLFreeStmt",      "SQLExecDirect",
    "SQLNumResultCols",      "SQLRowCount",        "SQLDescribeCol",  "SQLColAttributes", "SQLBindCol",
    "SQLSetStmtAttr",        "SQLFetch",           "SQLCancel",       "SQLError",         "openDirectoryScan",
    "getNextDirectoryEntry", "closeDirectoryScan",
};

struct Pending {
    void* handle; // the handle of the failed call; null matches any SQLError
    Failure failure;
};

// Where a statement's fetches store the rows fetched and the status of each row.
struct BlockCounters {
    cli::SQLULEN* rowsFetched = nullptr;
    cli::SQLUSMALLINT* rowStatus = nullptr;
};

struct State {
    std::mutex mutex;
    std::vector<Failure> scripts;
    long counts[callKinds] = {};
    std::vector<Call> history;
    std::optional<Pending> pending;
    std::optional<std::vector<admin::DirectoryEntry>> directory;
    std::map<void*, BlockCounters> blocks; // by statement handle
    bool environmentRead = false;
};

State& state()
{
    static State* s = new State; // never destroyed: the process may end with workers still calling
    return *s;
}

std::optional<Call> callByName(const std::string& name)
{
    for (int i = 0; i < callKinds; ++i)
        if (name == names[i]) return static_cast<Call>(i);
    return std::nullopt;
}

// TALMORAN_CLI_FAIL=CALL[:RC][@NTH],...  (caller holds the mutex)
void readEnvironment(State& s)
{
    if (s.environmentRead) return;
    s.environmentRead = true;
    const char* spec = std::getenv("TALMORAN_CLI_FAIL");
    if (!spec) return;
    std::string all(spec);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t comma = all.find(',', start);
        std::string entry = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? all.size() + 1 : comma + 1;
        if (entry.empty()) continue;
        Failure failure{};
        std::size_t at = entry.find('@');
        if (at != std::string::npos) {
            failure.onCall = std::atol(entry.c_str() + at + 1);
            entry.resize(at);
        }
        std::size_t colon = entry.find(':');
        if (colon != std::string::npos) {
            failure.returnCode = std::atoi(entry.c_str() + colon + 1);
            entry.resize(colon);
        }
        if (auto call = callByName(entry)) {
            failure.call = *call;
            if (failure.onCall < 1) failure.onCall = 1;
            s.scripts.push_back(failure);
        }
    }
}

// Counts the call and takes the failure scripted for it, if its turn has come.
std::optional<Failure> enter(Call call)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    readEnvironment(s);
    ++s.counts[static_cast<int>(call)];
    if (s.history.size() < 10000) s.history.push_back(call);
    std::optional<Failure> due;
    for (auto it = s.scripts.begin(); it != s.scripts.end();) {
        if (it->call != call) {
            ++it;
            continue;
        }
        if (--it->onCall == 0) {
            if (!due) due = *it;
            it = s.scripts.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

void leaveDiagnostic(void* handle, const Failure& failure)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.pending = Pending{handle, failure};
}

// Runs the real call unless a failure is scripted for it: a scripted 0 or 1 is returned
// after the real call, anything else instead of it.
template <class RealCall> cli::SQLRETURN run(Call call, void* handle, RealCall real)
{
    std::optional<Failure> failure = enter(call);
    if (!failure) return real();
    const cli::SQLRETURN scripted = static_cast<cli::SQLRETURN>(failure->returnCode);
    if (scripted == cli::SQL_SUCCESS || scripted == cli::SQL_SUCCESS_WITH_INFO) real();
    leaveDiagnostic(handle, *failure);
    return scripted;
}

// run() for the counting calls: a scripted count replaces what the real call stored.
template <class Count, class RealCall>
cli::SQLRETURN runCounting(Call call, void* handle, Count* count, RealCall real)
{
    std::optional<Failure> failure = enter(call);
    if (!failure) return real();
    const cli::SQLRETURN scripted = static_cast<cli::SQLRETURN>(failure->returnCode);
    if (scripted == cli::SQL_SUCCESS || scripted == cli::SQL_SUCCESS_WITH_INFO) {
        real();
        if (failure->count && count) *count = static_cast<Count>(*failure->count);
        if (scripted == cli::SQL_SUCCESS) return scripted; // nothing to diagnose
    }
    leaveDiagnostic(handle, *failure);
    return scripted;
}

void copyField(char* field, std::size_t width, const char* text)
{
    std::memset(field, ' ', width);
    if (text) std::memcpy(field, text, std::min(width, std::strlen(text)));
}

} // namespace

void script(const Failure& failure)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    readEnvironment(s);
    Failure added = failure;
    if (added.onCall < 1) added.onCall = 1;
    s.scripts.push_back(added);
}

void setDirectory(const std::vector<admin::DirectoryEntry>& entries)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.directory = entries;
}

void reset()
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.environmentRead = true; // a reset also drops what the environment scripted
    s.scripts.clear();
    std::fill(std::begin(s.counts), std::end(s.counts), 0);
    s.history.clear();
    s.pending.reset();
    s.directory.reset();
}

long calls(Call call)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.counts[static_cast<int>(call)];
}

std::vector<Call> history()
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.history;
}

const char* callName(Call call)
{
    return names[static_cast<int>(call)];
}

admin::DirectoryEntry makeEntry(const char* alias, const char* dbname, const char* comment,
                                const char* nodename, const char* drive, const char* intname,
                                const char* dbtype)
{
    admin::DirectoryEntry entry;
    copyField(entry.alias, sizeof entry.alias, alias);
    copyField(entry.dbname, sizeof entry.dbname, dbname);
    copyField(entry.comment, sizeof entry.comment, comment);
    copyField(entry.nodename, sizeof entry.nodename, nodename);
    copyField(entry.drive, sizeof entry.drive, drive);
    copyField(entry.intname, sizeof entry.intname, intname);
    copyField(entry.dbtype, sizeof entry.dbtype, dbtype);
    return entry;
}

// Used by the directory calls of the double (DoubleDirectory.cpp).
namespace detail {
std::optional<Failure> enterDirectoryCall(Call call)
{
    return enter(call);
}
std::optional<std::vector<admin::DirectoryEntry>> replacementDirectory()
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.directory;
}
} // namespace detail

} // namespace cli_double

// ---- the CLI calls ----------------------------------------------------------------------

namespace cli {
using cli_double::Call;
using cli_double::run;

SQLRETURN SQLAllocEnv(SQLHENV* environment)
{
    return run(Call::SQLAllocEnv, nullptr, [&] { return real::SQLAllocEnv(environment); });
}
SQLRETURN SQLFreeEnv(SQLHENV environment)
{
    return run(Call::SQLFreeEnv, environment, [&] { return real::SQLFreeEnv(environment); });
}
SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection)
{
    return run(Call::SQLAllocConnect, environment,
               [&] { return real::SQLAllocConnect(environment, connection); });
}
SQLRETURN SQLConnect(SQLHDBC connection, const SQLCHAR* dataSource, SQLSMALLINT dataSourceLength,
                     const SQLCHAR* userId, SQLSMALLINT userIdLength, const SQLCHAR* password,
                     SQLSMALLINT passwordLength)
{
    return run(Call::SQLConnect, connection, [&] {
        return real::SQLConnect(connection, dataSource, dataSourceLength, userId, userIdLength, password,
                                passwordLength);
    });
}
SQLRETURN SQLDisconnect(SQLHDBC connection)
{
    return run(Call::SQLDisconnect, connection, [&] { return real::SQLDisconnect(connection); });
}
SQLRETURN SQLFreeConnect(SQLHDBC connection)
{
    return run(Call::SQLFreeConnect, connection, [&] { return real::SQLFreeConnect(connection); });
}
SQLRETURN SQLTransact(SQLHENV environment, SQLHDBC connection, SQLUSMALLINT completionType)
{
    return run(Call::SQLTransact, connection,
               [&] { return real::SQLTransact(environment, connection, completionType); });
}
SQLRETURN SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement)
{
    return run(Call::SQLAllocStmt, connection, [&] { return real::SQLAllocStmt(connection, statement); });
}
SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    if (option == SQL_DROP) {
        cli_double::State& s = cli_double::state();
        std::lock_guard<std::mutex> guard(s.mutex);
        s.blocks.erase(statement);
    }
    return run(Call::SQLFreeStmt, statement, [&] { return real::SQLFreeStmt(statement, option); });
}
SQLRETURN SQLExecDirect(SQLHSTMT statement, const SQLCHAR* text, SQLINTEGER textLength)
{
    return run(Call::SQLExecDirect, statement,
               [&] { return real::SQLExecDirect(statement, text, textLength); });
}
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount)
{
    return cli_double::runCounting(Call::SQLNumResultCols, statement, columnCount,
                                   [&] { return real::SQLNumResultCols(statement, columnCount); });
}
SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount)
{
    return cli_double::runCounting(Call::SQLRowCount, statement, rowCount,
                                   [&] { return real::SQLRowCount(statement, rowCount); });
}
SQLRETURN SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,
                         SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* precision,
                         SQLSMALLINT* scale, SQLSMALLINT* nullable)
{
    return run(Call::SQLDescribeCol, statement, [&] {
        return real::SQLDescribeCol(statement, column, name, nameBufferLength, nameLength, dataType,
                                    precision, scale, nullable);
    });
}
SQLRETURN SQLColAttributes(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT descriptorType,
                           SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,
                           SQLLEN* numericAttribute)
{
    return run(Call::SQLColAttributes, statement, [&] {
        return real::SQLColAttributes(statement, column, descriptorType, characterAttribute, bufferLength,
                                      stringLength, numericAttribute);
    });
}
SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER buffer,
                     SQLLEN bufferLength, SQLLEN* lengthOrIndicator)
{
    return run(Call::SQLBindCol, statement, [&] {
        return real::SQLBindCol(statement, column, targetType, buffer, bufferLength, lengthOrIndicator);
    });
}
SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    const SQLRETURN rc = run(Call::SQLSetStmtAttr, statement,
                             [&] { return real::SQLSetStmtAttr(statement, attribute, value, length); });
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
        cli_double::State& s = cli_double::state();
        std::lock_guard<std::mutex> guard(s.mutex);
        if (attribute == SQL_ATTR_ROWS_FETCHED_PTR)
            s.blocks[statement].rowsFetched = static_cast<SQLULEN*>(value);
        if (attribute == SQL_ATTR_ROW_STATUS_PTR)
            s.blocks[statement].rowStatus = static_cast<SQLUSMALLINT*>(value);
    }
    return rc;
}
SQLRETURN SQLFetch(SQLHSTMT statement)
{
    std::optional<cli_double::Failure> failure = cli_double::enter(Call::SQLFetch);
    if (!failure) return real::SQLFetch(statement);
    const auto scripted = static_cast<SQLRETURN>(failure->returnCode);
    if (failure->count) {
        // A failure in the middle of a block: the rows before the cut stay as fetched.
        real::SQLFetch(statement);
        cli_double::BlockCounters counters;
        {
            cli_double::State& s = cli_double::state();
            std::lock_guard<std::mutex> guard(s.mutex);
            if (auto it = s.blocks.find(statement); it != s.blocks.end()) counters = it->second;
        }
        const auto cut = static_cast<SQLULEN>(*failure->count);
        if (counters.rowsFetched) *counters.rowsFetched = scripted == SQL_SUCCESS_WITH_INFO ? cut + 1 : cut;
        if (counters.rowStatus) counters.rowStatus[cut] = SQL_ROW_ERROR;
    } else if (scripted == SQL_SUCCESS || scripted == SQL_SUCCESS_WITH_INFO) {
        real::SQLFetch(statement);
    }
    cli_double::leaveDiagnostic(statement, *failure);
    return scripted;
}
SQLRETURN SQLCancel(SQLHSTMT statement)
{
    return run(Call::SQLCancel, statement, [&] { return real::SQLCancel(statement); });
}

SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,
                   SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                   SQLSMALLINT* messageLength)
{
    cli_double::enter(Call::SQLError);
    std::optional<cli_double::Pending> pending;
    {
        cli_double::State& s = cli_double::state();
        std::lock_guard<std::mutex> guard(s.mutex);
        if (s.pending) {
            void* h = s.pending->handle;
            if (!h || h == environment || h == connection || h == statement) {
                pending = s.pending;
                s.pending.reset();
            }
        }
    }
    if (!pending) {
        return real::SQLError(environment, connection, statement, sqlState, nativeError, message,
                              messageBufferLength, messageLength);
    }
    const cli_double::Failure& f = pending->failure;
    if (sqlState) {
        std::memset(sqlState, 0, 6);
        std::memcpy(sqlState, f.sqlstate.data(), std::min<std::size_t>(5, f.sqlstate.size()));
    }
    if (nativeError) *nativeError = static_cast<SQLINTEGER>(f.nativeError);
    std::size_t n = 0;
    if (message && messageBufferLength > 0) {
        n = std::min<std::size_t>(f.message.size(), static_cast<std::size_t>(messageBufferLength - 1));
        std::memcpy(message, f.message.data(), n);
        message[n] = 0;
    }
    if (messageLength) *messageLength = static_cast<SQLSMALLINT>(f.message.size());
    return SQL_SUCCESS;
}

} // namespace cli
