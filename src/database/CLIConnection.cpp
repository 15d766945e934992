#include "CLIConnection.hpp"

#include "CLIErrorInfo.hpp"
#include "IResource.hpp"

namespace {
constexpr const char* sourceFile = "COMMON\\SQLCLI\\CLICONN";

const cli::SQLCHAR* text(const char* s)
{
    return reinterpret_cast<const cli::SQLCHAR*>(s);
}
} // namespace

CLIConnection::CLIConnection(const char* databaseName, const char* userId, const char* password)
    : DatabaseConnection(databaseName, userId, password), hdbc_(nullptr), henv_(nullptr)
{
    if (cli::SQLAllocEnv(&henv_) == cli::SQL_SUCCESS) return;
    // Success with information counts as failure too; the diagnostics come before the free.
    CLIErrorInfo info(henv_, nullptr, nullptr);
    if (henv_) cli::SQLFreeEnv(henv_);
    henv_ = nullptr;
    throwCLIFailure("", info, sourceFile, "CLIConnection::CLIConnection(const char*,const char*,const char*)",
                    55);
}

CLIConnection::~CLIConnection()
{
    if (!henv_) return;
    try {
        disconnect();
    } catch (...) {
        // A destructor never throws; the environment is freed all the same.
    }
    cli::SQLFreeEnv(henv_);
}

int CLIConnection::connect()
{
    // The lock is taken before the initial disconnect, so no other thread's connect or
    // statement comes between the disconnect and the new allocation.
    IResourceLock lock(lockResource());
    disconnect();

    if (cli::SQLAllocConnect(henv_, &hdbc_) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(henv_, nullptr, nullptr);
        // A handle allocated with information is ours to free; none stays behind.
        if (hdbc_) cli::SQLFreeConnect(hdbc_);
        hdbc_ = nullptr;
        throwCLIFailure("Cannot Allocate CLI Connection ", info, sourceFile, "CLIConnection::connect()", 128);
    }

    const char* pw = password();
    const char* user = userId();
    const char* name = databaseName();
    if (cli::SQLConnect(hdbc_, text(name), cli::SQL_NTS, text(user), cli::SQL_NTS, text(pw), cli::SQL_NTS) !=
        cli::SQL_SUCCESS) {
        CLIErrorInfo info(henv_, hdbc_, nullptr);
        cli::SQLDisconnect(hdbc_);
        cli::SQLFreeConnect(hdbc_);
        hdbc_ = nullptr;
        throwCLIFailure(IString("Cannot Connect CLI Connection ") + databaseName() + "  ", info, sourceFile,
                        "CLIConnection::connect()", 166);
    }
    setConnected(1);
    return 0;
}

int CLIConnection::disconnect()
{
    IResourceLock lock(lockResource());
    int result = 0;
    if (isConnected() && hdbc_) {
        cli::SQLDisconnect(hdbc_);
        result = cli::SQLFreeConnect(hdbc_);
        hdbc_ = nullptr; // a freed handle is never used again
    }
    setConnected(0);
    return result;
}

int CLIConnection::commit()
{
    if (cli::SQLTransact(henv_, hdbc_, cli::SQL_COMMIT) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(henv_, hdbc_, nullptr);
        throwCLIFailure("Can't Commit Current Transaction  ", info, sourceFile, "CLIConnection::commit()",
                        95);
    }
    return 0;
}

int CLIConnection::rollback()
{
    if (cli::SQLTransact(henv_, hdbc_, cli::SQL_ROLLBACK) != cli::SQL_SUCCESS) {
        CLIErrorInfo info(henv_, hdbc_, nullptr);
        throwCLIFailure("Can't RollBack Current Transaction  ", info, sourceFile, "CLIConnection::rollback()",
                        233);
    }
    return 0;
}
