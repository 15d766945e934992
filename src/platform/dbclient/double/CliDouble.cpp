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

// The calls' names, in the order of Call.
const char* const names[callKinds] = {
#define TALMORAN_CALL_NAME(name, ...) #name,
    TALMORAN_CLI_CALLS(TALMORAN_CALL_NAME) TALMORAN_DIRECTORY_CALLS(TALMORAN_CALL_NAME)
#undef TALMORAN_CALL_NAME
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
    // Nothing in the process writes its environment, so any thread may read it.
    const char* spec = std::getenv("TALMORAN_CLI_FAIL"); // NOLINT(concurrency-mt-unsafe)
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
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): a fixed-width field, padded with blanks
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
namespace {
using cli_double::Call;

// The calls that do more than count, script and forward. Each gets the real call, which
// passes on the arguments it was given, and those arguments.

// Dropping a statement forgets where its fetches stored their counts.
template <class RealCall> SQLRETURN freeStatement(RealCall real, SQLHSTMT statement, SQLUSMALLINT option)
{
    if (option == SQL_DROP) {
        cli_double::State& s = cli_double::state();
        std::lock_guard<std::mutex> guard(s.mutex);
        s.blocks.erase(statement);
    }
    return cli_double::run(Call::SQLFreeStmt, statement, real);
}

// Notes where the statement's fetches store the rows fetched and each row's status.
template <class RealCall>
SQLRETURN setStatementAttribute(RealCall real, SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value,
                                SQLINTEGER /*length*/)
{
    const SQLRETURN rc = cli_double::run(Call::SQLSetStmtAttr, statement, real);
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

// SQLNumResultCols and SQLRowCount: a scripted count replaces what the real call stored.
template <Call call, class RealCall, class Count>
SQLRETURN counting(RealCall real, SQLHSTMT statement, Count* count)
{
    return cli_double::runCounting(call, statement, count, real);
}

template <class RealCall> SQLRETURN fetch(RealCall real, SQLHSTMT statement)
{
    std::optional<cli_double::Failure> failure = cli_double::enter(Call::SQLFetch);
    if (!failure) return real();
    const auto scripted = static_cast<SQLRETURN>(failure->returnCode);
    if (failure->count) {
        // A failure in the middle of a block: the rows before the cut stay as fetched.
        real();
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
        real();
    }
    cli_double::leaveDiagnostic(statement, *failure);
    return scripted;
}

// Gives the record of a scripted failure on these handles, else the driver manager's.
template <class RealCall>
SQLRETURN readDiagnostic(RealCall real, SQLHENV environment, SQLHDBC connection, SQLHSTMT statement,
                         SQLCHAR* sqlState, SQLINTEGER* nativeError, SQLCHAR* message,
                         SQLSMALLINT messageBufferLength, SQLSMALLINT* messageLength)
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
    if (!pending) return real();
    const cli_double::Failure& f = pending->failure;
    if (sqlState) {
        std::memset(sqlState, 0, 6);
        // NOLINTNEXTLINE(bugprone-not-null-terminated-result): at most five, so the sixth byte stays NUL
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

// Every call of the list comes here: those above go their own way, every other call is
// counted, scripted or forwarded by run(), with a scripted failure's record on diagnosed.
template <Call call, class RealCall, class... Arguments>
SQLRETURN doubled([[maybe_unused]] void* diagnosed, RealCall real, Arguments... arguments)
{
    if constexpr (call == Call::SQLFreeStmt)
        return freeStatement(real, arguments...);
    else if constexpr (call == Call::SQLSetStmtAttr)
        return setStatementAttribute(real, arguments...);
    else if constexpr (call == Call::SQLNumResultCols || call == Call::SQLRowCount)
        return counting<call>(real, arguments...);
    else if constexpr (call == Call::SQLFetch)
        return fetch(real, arguments...);
    else if constexpr (call == Call::SQLError)
        return readDiagnostic(real, arguments...);
    else
        return cli_double::run(call, diagnosed, real);
}
} // namespace

// The list's arguments, (a, b), without their parentheses.
#define TALMORAN_ARGUMENT_LIST(...) __VA_ARGS__
#define TALMORAN_DOUBLE_CALL(name, parameters, arguments, diagnosed)                                         \
    SQLRETURN name parameters                                                                                \
    {                                                                                                        \
        return doubled<Call::name>(                                                                          \
            diagnosed, [&] { return real::name arguments; }, TALMORAN_ARGUMENT_LIST arguments);              \
    }
TALMORAN_CLI_CALLS(TALMORAN_DOUBLE_CALL)
#undef TALMORAN_DOUBLE_CALL
#undef TALMORAN_ARGUMENT_LIST

} // namespace cli
