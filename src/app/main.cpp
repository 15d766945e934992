// The tool's entry: the one database object, the query window (with the results window
// and the please-wait dialog), the message loop, the report of what escapes it, and
// the exit code.
//
// Exit codes: 0 after a normal end; the error id of an IException that reached main
// (its report shown in an error box); -1 for any other exception (a report on the
// standard error stream); 3 when the CLI environment cannot be allocated (nothing shown).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <system_error>
#include <thread>

#include "ApplicationSetUp.hpp"
#include "CLIDatabase.hpp"
#include "ExceptionText.hpp"
#include "ExecutingStatement.hpp"
#include "IApplication.hpp"
#include "IThread.hpp"
#include "MessageBoxes.hpp"
#include "QueryWindow.hpp"
#include "ResourceIds.hpp"
#include "ResultsFileWriting.hpp"

namespace {
// The database object, with only its CLI environment allocated. When that fails the
// process ends at once with exit code 3: no box, no text, and no static object is
// destroyed (std::_Exit), as for an exception that nothing catches.
CLIDatabase createDatabase()
{
    try {
        return CLIDatabase(nullptr, nullptr, nullptr);
    } catch (...) {
        std::_Exit(3);
    }
}

// The location that the catch-all report names: main's handler in the main module. Its
// texts are fixed report texts (see ReportSite), not this file's __FILE__ and __LINE__.
const IExceptionLocation mainHandlerLocation("APP\\CLI\\TALMORAN", "main()", 113);

// How long the shut-down waits for the worker threads once the windows have closed. A
// cancelled statement ends, and its worker writes the driver's error, well within it; a
// worker still running then waits on something no cancel ends (a connect to a server that
// never answers, a PostgreSQL COPY) and is left to the end of the process.
constexpr std::chrono::seconds workersGrace(5);
// How long the end of the process then waits for a results file writer to reach a line end.
constexpr std::chrono::seconds writersToALineEnd(2);

// Cancels the statements still executing, so that their workers end. On a thread of its
// own: the driver's cancel may wait for the server (psqlODBC asks it over a connection of
// its own), and nothing may delay the end of the process. One such thread at a time; when
// none can be started, the next call tries again.
void cancelExecutingStatements()
{
    static std::atomic<bool> cancelling{false};
    if (cancelling.exchange(true)) return;
    try {
        std::thread([] {
            ExecutingStatement::cancelAll();
            cancelling = false;
        }).detach();
    } catch (const std::system_error&) {
        cancelling = false;
    }
}

// Once the message loop has ended: the windows are destroyed, unless a worker still runs,
// which may use them; they are only closed then.
void dropWindows(std::optional<QueryWindow>& queryWindow)
{
    if (IThread::runningCount() == 0)
        queryWindow.reset();
    else if (queryWindow)
        queryWindow->close();
}

// Ends the process while workers still run. Returning from main would destroy the
// database object, whose disconnect waits for the connection lock that such a worker may
// hold, and then the static objects under them; std::_Exit destroys nothing. Written out
// first: each results file up to a line end, and the standard output. The system closes
// the workers' database connections, and each server rolls back what their unfinished
// statements did.
[[noreturn]] void endLeavingWorkers(int result)
{
    ResultsFileWriting::haltAll(writersToALineEnd);
    std::cout.flush();
    std::fflush(stdout);
    std::_Exit(result);
}
} // namespace

int main(int, char**)
{
    CLIDatabase database = createDatabase();

    std::optional<QueryWindow> queryWindow;
    int result = 0;
    try {
        setUpApplication();
        queryWindow.emplace(WND_QUERY, WND_QUERY_MLE, &database);
        ICurrentApplication::current().whileWaitingForWorkers(cancelExecutingStatements, workersGrace);
        ICurrentApplication::current().run();
        dropWindows(queryWindow);
    } catch (const IException& exception) {
        dropWindows(queryWindow);
        result = static_cast<int>(static_cast<std::uint32_t>(showException(exception)));
    } catch (...) {
        dropWindows(queryWindow);
        std::cerr << "Unknown error 'catch ( ... )' caught in " << mainHandlerLocation << std::endl;
        result = -1;
    }
    if (IThread::runningCount() != 0) endLeavingWorkers(result);
    return result;
}
