#include "ExecutingStatement.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
// Few statements execute at once (one per connection): a vector is the cheapest set.
struct Registry {
    std::mutex mutex;
    std::vector<cli::SQLHSTMT> statements;
};

Registry& registry()
{
    static Registry* r = new Registry; // never destroyed: workers may still run at static destruction
    return *r;
}
} // namespace

ExecutingStatement::ExecutingStatement(cli::SQLHSTMT statement) : statement_(statement)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    r.statements.push_back(statement_);
}

ExecutingStatement::~ExecutingStatement()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    const auto found = std::find(r.statements.begin(), r.statements.end(), statement_);
    if (found != r.statements.end()) r.statements.erase(found);
}

int ExecutingStatement::cancelAll()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    for (cli::SQLHSTMT statement : r.statements)
        cli::SQLCancel(statement);
    return static_cast<int>(r.statements.size());
}
