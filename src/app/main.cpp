// The tool's entry: the one database object, the query window (with the results window
// and the please-wait dialog), the message loop, the report of what escapes it, and
// the exit code.
//
// Exit codes: 0 after a normal end; the error id of an IException that reached main
// (its report shown in an error box); -1 for any other exception (a report on the
// standard error stream); 3 when the CLI environment cannot be allocated (nothing shown).
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "ApplicationSetUp.hpp"
#include "CLIDatabase.hpp"
#include "ExceptionText.hpp"
#include "ExecutingStatement.hpp"
#include "IApplication.hpp"
#include "MessageBoxes.hpp"
#include "QueryWindow.hpp"
#include "ResourceIds.hpp"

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
} // namespace

int main(int, char**)
{
    CLIDatabase database = createDatabase();

    int result = 0;
    try {
        setUpApplication();
        // The loop returns only when no worker thread is left, so the windows and the
        // database object are destroyed under no one. A statement still executing then
        // is cancelled, so that closing the tool ends it: its worker writes the driver's
        // error into the results file and ends.
        QueryWindow queryWindow(WND_QUERY, WND_QUERY_MLE, &database);
        ICurrentApplication::current().whileWaitingForWorkers([] { ExecutingStatement::cancelAll(); });
        ICurrentApplication::current().run();
    } catch (const IException& exception) {
        result = static_cast<int>(static_cast<std::uint32_t>(showException(exception)));
    } catch (...) {
        std::cerr << "Unknown error 'catch ( ... )' caught in " << mainHandlerLocation << std::endl;
        result = -1;
    }
    return result;
}
