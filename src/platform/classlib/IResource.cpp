#include "IResource.hpp"

#include <chrono>
#include <system_error>

#include "IException.hpp"

IPrivateResource& IPrivateResource::lock(long timeout)
{
    bool locked = true;
    try {
        if (timeout < 0)
            mutex_.lock();
        else
            locked = mutex_.try_lock_for(std::chrono::milliseconds(timeout));
    } catch (const std::system_error& error) {
        // The system refused the wait (too many nested requests, for instance).
        throwAt(IOutOfSystemResource(error.what(), static_cast<unsigned long>(error.code().value())),
                IEXCEPTION_LOCATION());
    }
    if (!locked)
        throwAt(IResourceExhausted("Timed out waiting for the resource.", 0, IException::recoverable),
                IEXCEPTION_LOCATION());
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

IResourceLock::~IResourceLock()
{
    resource_.unlock();
}
