#include "ExecutingStatement.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

#include "ResultsFileWriting.hpp"

namespace {
// Few statements execute at once (one per connection): a vector is the cheapest set.
struct Registry {
    std::mutex mutex;
    std::vector<cli::SQLHSTMT> statements;
};

Registry& registry()
{
    // Never destroyed: the process may end with workers still running.
    static Registry* instance = new Registry;
    return *instance;
}
} // namespace

ExecutingStatement::ExecutingStatement(cli::SQLHSTMT statement) : statement_(statement)
{
    // A writer is at a line boundary from here on; a cancel that waits for its server
    // (holding the registry) does not keep it from saying so.
    ResultsFileWriting::enterCall();
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    r.statements.push_back(statement_);
}

ExecutingStatement::~ExecutingStatement()
{
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> guard(r.mutex);
        const auto found = std::find(r.statements.begin(), r.statements.end(), statement_);
        if (found != r.statements.end()) r.statements.erase(found);
    }
    ResultsFileWriting::leaveCall();
}

int ExecutingStatement::cancelAll()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    for (cli::SQLHSTMT statement : r.statements)
        cli::SQLCancel(statement);
    return static_cast<int>(r.statements.size());
}
