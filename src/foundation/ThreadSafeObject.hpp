#pragma once
// ThreadSafeObject: a base that gives an object a re-entrant lock of its own. A
// member of the derived class holds it through a scoped lock object:
//     IResourceLock lock(lockResource());
// which waits without time-out, counts the owning thread's repeated requests, and
// releases its one request when it leaves scope (also when an exception passes).
// Any thread may lock. A copy gets a new, unlocked lock of its own; assignment
// leaves each object's lock alone.

#include "IResource.hpp"
#include "NamedObject.hpp"

class ThreadSafeObject : public NamedObject {
public:
    ThreadSafeObject();
    ThreadSafeObject(const ThreadSafeObject& other);
    ThreadSafeObject& operator=(const ThreadSafeObject& other);
    ~ThreadSafeObject() override;

    const char* className() const override;

    // The lock resource, for the derived class's scoped locks; takes no lock itself.
    // [thread-safe] Also usable from const members.
    IPrivateResource& lockResource() const { return lock_; }

private:
    mutable IPrivateResource lock_;
};
