#pragma once
// The connection on the SQL Call Level Interface: one environment handle, allocated by
// the constructor and freed by the destructor, and one connection handle per connect.
// Both are held in owners that free them once (CLIHandles.hpp), so the object cannot be
// copied.
//
// Threads: constructed and destroyed on the main thread; connect, disconnect and the
// accessors of DatabaseConnection may be called from any thread and take the lock.
// connect holds the lock from before its initial disconnect to its end, so no other
// thread's connect or statement run comes between the two. commit, rollback, hdbc and
// henv take no lock: call them only while holding the lock or when no other thread
// uses the object.
//
// Failures are thrown as IAccessError with the failed step's text, "SQLState :  ", the
// SQLSTATE, two blanks and the message, and the native error code as error id.

#include "CLIHandles.hpp"
#include "CallLevelInterface.hpp"
#include "DatabaseConnection.hpp"

class CLIConnection : public DatabaseConnection {
public:
    // Allocates the environment; throws IAccessError (the CLI error text alone) when it cannot.
    CLIConnection(const char* databaseName, const char* userId, const char* password);
    CLIConnection(const CLIConnection&) = delete;
    CLIConnection& operator=(const CLIConnection&) = delete;
    // Disconnects when connected, then frees the environment. Never throws.
    ~CLIConnection() override;

    const char* className() const override { return "CLIConnection"; }

    // Disconnects, then connects to the database name with the user id and password. Returns 0.
    int connect() override;
    // Returns the result of freeing the connection handle, or 0 when there was nothing to do.
    int disconnect() override;
    int commit() override;
    int rollback() override;

    // The connection handle; null while the object is not connected.
    cli::SQLHDBC hdbc() const { return connection_.get(); }
    cli::SQLHENV henv() const { return environment_.get(); }

private:
    // Declared first so that it is freed last, after the connection on it.
    CLIEnvironmentHandle environment_;
    CLIConnectionHandle connection_;
};
