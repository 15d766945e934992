#pragma once
// TemplatePointer<T>: an AutoObject that holds one pointer and deletes the pointee
// (through T's virtual destructor) when it is released. Destruction releases only
// while the auto-delete flag is set, so a holder that does not own its pointee
// clears the flag. Never copied; its holder keeps it for the holder's lifetime.
// No locks: set on one thread while the holder is built, read afterwards.

#include "NamedObject.hpp"

template <class T> class TemplatePointer : public AutoObject {
public:
    explicit TemplatePointer(T* pointee = nullptr) : AutoObject(1) { assign(pointee); }
    TemplatePointer(const TemplatePointer&) = delete;
    TemplatePointer& operator=(const TemplatePointer&) = delete;
    ~TemplatePointer() override { autoRelease(); }

    const char* className() const override { return "TemplatePointer"; }

    // Deletes the pointee, if any, and leaves the pointer empty.
    void release() override
    {
        if (pointee_) {
            T* old = pointee_;
            pointee_ = nullptr;
            delete old;
        }
    }

    // Replaces the pointee and returns the new one (null is allowed). An old pointee
    // is deleted only while the flag is set: a pointer that does not own its pointee
    // never deletes it, here no more than on destruction.
    T* assign(T* pointee)
    {
        if (pointee_ != pointee && autoDelete()) release();
        pointee_ = pointee;
        return pointee_;
    }

    T* get() { return pointee_; }
    const T* get() const { return pointee_; }

    // The same pointer as get(), for the holder's accessors.
    operator T*() { return get(); }
    operator const T*() const { return get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }

private:
    T* pointee_ = nullptr;
};
