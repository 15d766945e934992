/*
 * Allocates, connects and releases the CLI's environment and connection handles. Whoever owns both
 * must free the connection before the environment it was allocated on.
 */
#include "CLIHandles.hpp"

namespace {
const cli::SQLCHAR* text(const char* s)
{
    return reinterpret_cast<const cli::SQLCHAR*>(s);
}
} // namespace

cli::SQLRETURN CLIEnvironmentHandle::allocate() noexcept
{
    // Releases a handle still held, which the allocation would otherwise overwrite and leak.
    free();
    return cli::SQLAllocEnv(&handle_);
}

void CLIEnvironmentHandle::free() noexcept
{
    if (!handle_) return;
    cli::SQLFreeEnv(handle_);
    handle_ = nullptr;
}

cli::SQLRETURN CLIConnectionHandle::allocate(cli::SQLHENV environment) noexcept
{
    free();
    return cli::SQLAllocConnect(environment, &handle_);
}

cli::SQLRETURN CLIConnectionHandle::connect(const char* dataSource, const char* userId,
                                            const char* password) noexcept
{
    connectCalled_ = true;
    return cli::SQLConnect(handle_, text(dataSource), cli::SQL_NTS, text(userId), cli::SQL_NTS,
                           text(password), cli::SQL_NTS);
}

cli::SQLRETURN CLIConnectionHandle::free() noexcept
{
    if (!handle_) return 0;
    // SQLFreeConnect refuses a handle that is still connected, so the disconnect comes first.
    if (connectCalled_) cli::SQLDisconnect(handle_);
    const cli::SQLRETURN result = cli::SQLFreeConnect(handle_);
    handle_ = nullptr;
    // Reset so that a handle allocated later is not disconnected before its own connect.
    connectCalled_ = false;
    return result;
}
