#pragma once
// Owners of the CLI's environment and connection handles. Each frees its handle once,
// in its destructor or when freed early, and resets it to null so that a freed handle
// is never used again. Destructors never throw. Not copyable: two owners of one handle
// would free it twice.

#include "CallLevelInterface.hpp"

class CLIEnvironmentHandle {
public:
    CLIEnvironmentHandle() = default;
    CLIEnvironmentHandle(const CLIEnvironmentHandle&) = delete;
    CLIEnvironmentHandle& operator=(const CLIEnvironmentHandle&) = delete;
    ~CLIEnvironmentHandle() { free(); }

    cli::SQLHENV get() const noexcept { return handle_; }
    // Allocates the environment; a handle comes back even with a failing return code
    // (success with information) and is then owned here all the same.
    cli::SQLRETURN allocate() noexcept;
    void free() noexcept;

private:
    cli::SQLHENV handle_ = nullptr;
};

class CLIConnectionHandle {
public:
    CLIConnectionHandle() = default;
    CLIConnectionHandle(const CLIConnectionHandle&) = delete;
    CLIConnectionHandle& operator=(const CLIConnectionHandle&) = delete;
    ~CLIConnectionHandle() { free(); }

    cli::SQLHDBC get() const noexcept { return handle_; }
    // Allocates a connection handle on the environment; as allocate() above.
    cli::SQLRETURN allocate(cli::SQLHENV environment) noexcept;
    // Connects the handle. Whatever it returns, free() disconnects before it frees: a
    // connect that succeeded with information holds a connection too.
    cli::SQLRETURN connect(const char* dataSource, const char* userId, const char* password) noexcept;
    // Disconnects if a connect was made, frees the handle and returns the result of
    // freeing it; 0 when there is no handle.
    cli::SQLRETURN free() noexcept;

private:
    cli::SQLHDBC handle_ = nullptr;
    bool connectCalled_ = false;
};
