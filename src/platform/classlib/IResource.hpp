#pragma once
// The class library's lockable resources. IPrivateResource is an unnamed,
// re-entrant mutex: the owning thread may lock it again, and it is free for
// other threads once every lock has been undone. IResourceLock holds one lock
// for its own lifetime. [thread-safe]

#include <mutex>

class IResource {
public:
    virtual ~IResource() = default;
    // timeout in milliseconds; -1 waits without limit.
    virtual IResource& lock(long timeout = -1) = 0;
    virtual IResource& unlock() = 0;
};

class IPrivateResource : public IResource {
public:
    IPrivateResource() = default;
    IPrivateResource(const IPrivateResource&) = delete;
    IPrivateResource& operator=(const IPrivateResource&) = delete;

    IPrivateResource& lock(long timeout = -1) override;
    IPrivateResource& unlock() override;

private:
    std::recursive_timed_mutex mutex_;
};

class IResourceLock {
public:
    explicit IResourceLock(IResource& resource, long timeout = -1);
    ~IResourceLock();
    IResourceLock(const IResourceLock&) = delete;
    IResourceLock& operator=(const IResourceLock&) = delete;

private:
    IResource& resource_;
};
