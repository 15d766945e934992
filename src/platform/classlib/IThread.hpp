#pragma once
// The class library's threads. An IThread starts a thread function at once and
// is never joined by its starter: dropping the IThread object leaves the thread
// running, and the thread releases its function object when it ends.
// The registry of running threads lets the program wait for them at shut-down.

#include <chrono>
#include <functional>
#include <memory>

class IThreadFn {
public:
    virtual ~IThreadFn() = default;
    virtual void run() = 0;
};

// Calls a member function of an object on the new thread.
template <class T> class IThreadMemberFn : public IThreadFn {
public:
    IThreadMemberFn(T& object, void (T::*function)()) : object_(object), function_(function) {}
    void run() override { (object_.*function_)(); }

private:
    T& object_;
    void (T::*function_)();
};

// Shared ownership of a reference-counted object.
template <class T> class IReference {
public:
    IReference() = default;
    explicit IReference(T* object) : object_(object) {}
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    T* get() const { return object_.get(); }
    explicit operator bool() const { return static_cast<bool>(object_); }
    const std::shared_ptr<T>& shared() const { return object_; }

private:
    std::shared_ptr<T> object_;
};

class IThread {
public:
    IThread() = default;
    // Starts the thread at once. autoInitGUI says that the thread uses windows; it needs
    // nothing set up for that here, since every window call of a thread other than the
    // GUI thread runs on the GUI thread (see IApplication.hpp).
    explicit IThread(const IReference<IThreadFn>& function, bool autoInitGUI = defaultAutoInitGUI());
    void start(const IReference<IThreadFn>& function, bool autoInitGUI = defaultAutoInitGUI());

    static bool defaultAutoInitGUI() { return true; }

    // [thread-safe] The number of threads started through IThread that are still running.
    static int runningCount();
    // [thread-safe] Waits until every thread started through IThread has ended.
    static void waitForAll();
    // [thread-safe] The same for at most timeout; true when every such thread has ended.
    static bool waitForAll(std::chrono::milliseconds timeout);
};

class ICurrentThread {
public:
    // [thread-safe] A handler for an exception that escaped a thread function.
    static void setUncaughtHandler(std::function<void(std::exception_ptr)> handler);
    static void reportUncaught(std::exception_ptr error);
    // [thread-safe] The default report: one line on the standard error stream.
    static void reportUncaughtOnErrorStream(std::exception_ptr error);
};
