#include "ThreadSafeObject.hpp"

ThreadSafeObject::ThreadSafeObject() = default;

// A copy gets a lock of its own, free at first; the source's lock is not shared.
ThreadSafeObject::ThreadSafeObject(const ThreadSafeObject& other) : NamedObject(other) {}

ThreadSafeObject& ThreadSafeObject::operator=(const ThreadSafeObject& other)
{
    NamedObject::operator=(other);
    return *this;
}

ThreadSafeObject::~ThreadSafeObject() = default;

const char* ThreadSafeObject::className() const
{
    return "ThreadSafeObject";
}
