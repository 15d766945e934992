/*
 * Keeps the state that concrete connections share: a connected flag and three texts, each read and
 * written under the object's lock. The flag starts at 0 and afterwards holds what setConnected was
 * last given; nothing here contacts a database. Setters return the value just stored, so a caller
 * needs no second locked read.
 */
#include "DatabaseConnection.hpp"

DatabaseConnection::DatabaseConnection(const char* databaseName, const char* userId, const char* password)
    : connected_(0), databaseName_(databaseName), userId_(userId), password_(password)
{
}

// The copy gets a lock of its own: the source's lock guards the source alone.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
DatabaseConnection::DatabaseConnection(const DatabaseConnection& other)
    : DatabaseObject(other), ThreadSafeObject(), connected_(0)
{
    // The accessors take the lock and so are not const; the cast lets a const source be read
    // through them.
    auto& source = const_cast<DatabaseConnection&>(other);
    connected_ = source.isConnected();
    databaseName_ = source.databaseName();
    userId_ = source.userId();
    password_ = source.password();
}

DatabaseConnection::~DatabaseConnection() = default;

int DatabaseConnection::isConnected()
{
    // The result is copied out before this object's destructor releases the lock on return.
    IResourceLock lock(lockResource());
    return connected_;
}

int DatabaseConnection::setConnected(int connected)
{
    IResourceLock lock(lockResource());
    return connected_ = connected;
}

char* DatabaseConnection::databaseName()
{
    IResourceLock lock(lockResource());
    return databaseName_.str().data();
}

char* DatabaseConnection::setDatabaseName(const char* databaseName)
{
    IResourceLock lock(lockResource());
    databaseName_ = IString(databaseName);
    return databaseName_.str().data();
}

char* DatabaseConnection::userId()
{
    IResourceLock lock(lockResource());
    return userId_.str().data();
}

char* DatabaseConnection::setUserId(const char* userId)
{
    IResourceLock lock(lockResource());
    userId_ = IString(userId);
    return userId_.str().data();
}

char* DatabaseConnection::password()
{
    IResourceLock lock(lockResource());
    return password_.str().data();
}

char* DatabaseConnection::setPassword(const char* password)
{
    IResourceLock lock(lockResource());
    password_ = IString(password);
    return password_.str().data();
}
