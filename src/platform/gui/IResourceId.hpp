#pragma once
// The id of a resource together with the library that holds it; without a library
// it names the application's user resource library (the program's own module).
// Plain value: any thread.

#include "IResourceLibrary.hpp"

class IResourceId {
public:
    IResourceId(unsigned long id) : id_(id) {}
    IResourceId(unsigned long id, const IResourceLibrary& library) : id_(id), library_(library) {}

    unsigned long id() const { return id_; }
    operator unsigned long() const { return id_; }
    const IResourceLibrary& resourceLibrary() const { return library_; }

private:
    unsigned long id_;
    IResourceLibrary library_;
};
