#include "IResource.hpp"

#include <chrono>

#include "IException.hpp"

IPrivateResource& IPrivateResource::lock(long timeout)
{
    if (timeout < 0) {
        mutex_.lock();
    } else if (!mutex_.try_lock_for(std::chrono::milliseconds(timeout))) {
        throwAt(IResourceExhausted("Timed out waiting for the resource.", 0, IException::recoverable),
                IEXCEPTION_LOCATION());
    }
    return *this;
}

IPrivateResource& IPrivateResource::unlock()
{
    mutex_.unlock();
    return *this;
}

IResourceLock::IResourceLock(IResource& resource, long timeout) : resource_(resource)
{
    resource_.lock(timeout);
}

IResourceLock::~IResourceLock() { resource_.unlock(); }
