#pragma once
// Root classes of the foundation library and the database layer.
//
// NamedObject gives every object a class name text (className); the system's
// exception classes report that text as their exception type, so it reaches the
// reports users see. AutoObject adds an auto-delete flag: an owning object gives
// up its resource on destruction only while the flag is set. The class that
// overrides release() calls autoRelease() first thing in its own destructor,
// while its override is still the one a virtual call reaches.
// No locks; an object is used by one thread at a time.

#include <cstdint>

class NamedObject {
public:
    NamedObject() = default;
    NamedObject(const NamedObject&) = default;
    NamedObject& operator=(const NamedObject&) = default;
    virtual ~NamedObject() = default;

    // A static text; callers neither change nor free it.
    virtual const char* className() const;

    // 1 when both objects answer the same class name text (byte for byte), else 0.
    int sameClassName(const NamedObject& other) const;
};

class AutoObject : public NamedObject {
public:
    explicit AutoObject(int autoDelete) : autoDelete_(autoDelete) {}
    AutoObject(const AutoObject&) = default;
    AutoObject& operator=(const AutoObject&) = default;
    ~AutoObject() override = default;

    const char* className() const override;

    int autoDelete() const { return autoDelete_; }
    // Stores the flag and returns the stored value.
    int setAutoDelete(int autoDelete) { return autoDelete_ = autoDelete; }

    // Calls release() when the flag is set.
    virtual void autoRelease();
    // Gives up the resource that the derived class holds.
    virtual void release() = 0;

private:
    std::int32_t autoDelete_;
};
