#pragma once
// The empty root of the database classes. Used on any thread.

#include "NamedObject.hpp"

class IPrivateResource;

class DatabaseObject : public NamedObject {
public:
    DatabaseObject() = default;
    DatabaseObject(const DatabaseObject&) = default;
    DatabaseObject& operator=(const DatabaseObject&) = default;
    ~DatabaseObject() override = default;
    const char* className() const override { return "DatabaseObject"; }
};

// A lock resource of the database module, created during static initialisation and
// destroyed at termination. Nothing locks it; it is kept for code that needs one lock
// across all database objects.
IPrivateResource& databaseModuleResource();
