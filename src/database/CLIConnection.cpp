#include "CLIConnection.hpp"

#include "CLIErrorInfo.hpp"
#include "IResource.hpp"

namespace {
// This module's report sites (see ReportSite: fixed report texts, not this file's lines).
namespace site {
constexpr const char* file = "COMMON\\SQLCLI\\CLICONN";
constexpr ReportSite construct{file, "CLIConnection::CLIConnection(const char*,const char*,const char*)", 55};
constexpr ReportSite allocateConnection{file, "CLIConnection::connect()", 128};
constexpr ReportSite connect{file, "CLIConnection::connect()", 166};
constexpr ReportSite commit{file, "CLIConnection::commit()", 95};
constexpr ReportSite rollback{file, "CLIConnection::rollback()", 233};
} // namespace site
} // namespace

CLIConnection::CLIConnection(const char* databaseName, const char* userId, const char* password)
    : DatabaseConnection(databaseName, userId, password)
{
    if (environment_.allocate() == cli::SQL_SUCCESS) return;
    // Success with information counts as failure too; the diagnostics come before the free.
    CLIErrorInfo info(environment_.get(), nullptr, nullptr);
    environment_.free();
    throwCLIFailure("", info, site::construct);
}

CLIConnection::~CLIConnection()
{
    if (!environment_.get()) return;
    try {
        disconnect();
    } catch (...) {
        // A destructor never throws; the owners free the handles all the same.
    }
}

int CLIConnection::connect()
{
    // The lock is taken before the initial disconnect, so no other thread's connect or
    // statement comes between the disconnect and the new allocation.
    IResourceLock lock(lockResource());
    disconnect();

    if (connection_.allocate(environment_.get()) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(environment_.get(), nullptr, nullptr);
        // A handle allocated with information is ours to free; none stays behind.
        connection_.free();
        throwCLIFailure("Cannot Allocate CLI Connection ", info, site::allocateConnection);
    }

    if (connection_.connect(databaseName(), userId(), password()) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(environment_.get(), connection_.get(), nullptr);
        connection_.free();
        throwCLIFailure(IString("Cannot Connect CLI Connection ") + databaseName() + "  ", info,
                        site::connect);
    }
    setConnected(1);
    return 0;
}

int CLIConnection::disconnect()
{
    IResourceLock lock(lockResource());
    // Only a connect leaves a handle behind, so there is one exactly while connected.
    const int result = connection_.free();
    setConnected(0);
    return result;
}

int CLIConnection::commit()
{
    if (cli::SQLTransact(henv(), hdbc(), cli::SQL_COMMIT) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(henv(), hdbc(), nullptr);
        throwCLIFailure("Can't Commit Current Transaction  ", info, site::commit);
    }
    return 0;
}

int CLIConnection::rollback()
{
    if (cli::SQLTransact(henv(), hdbc(), cli::SQL_ROLLBACK) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(henv(), hdbc(), nullptr);
        throwCLIFailure("Can't RollBack Current Transaction  ", info, site::rollback);
    }
    return 0;
}
