#pragma once
// The abstract connection: the connected flag, the database name, user id and password,
// and the object's own re-entrant lock (ThreadSafeObject) that serialises the threads
// sharing the connection. Every accessor below holds the lock for its own duration and
// may be called from any thread; the pointer a text accessor returns stays valid until
// that text is next set or the object is destroyed.

#include "DatabaseObject.hpp"
#include "IString.hpp"
#include "ThreadSafeObject.hpp"

class DatabaseConnection : public DatabaseObject, public ThreadSafeObject {
public:
    // A null pointer gives an empty text. Takes no lock.
    DatabaseConnection(const char* databaseName, const char* userId, const char* password);
    // A new lock of its own; the source's fields are read through its locking accessors.
    DatabaseConnection(const DatabaseConnection& other);
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;
    ~DatabaseConnection() override;

    // Both bases answer through this one override.
    const char* className() const override { return "DatabaseObject"; }

    virtual int connect() = 0;
    virtual int disconnect() = 0;
    virtual int commit() = 0;
    virtual int rollback() = 0;

    int isConnected();
    int setConnected(int connected);
    char* databaseName();
    char* setDatabaseName(const char* databaseName);
    char* userId();
    char* setUserId(const char* userId);
    char* password();
    char* setPassword(const char* password);

private:
    int connected_;
    IString databaseName_;
    IString userId_;
    IString password_;
};
