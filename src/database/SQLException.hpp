#pragma once
// The database layer's exception base: an IInvalidRequest that is also a NamedObject and
// reports its class name as its exception type. Severity is always unrecoverable.
// Exceptions are values; any thread may throw and catch them.

#include "IException.hpp"
#include "NamedObject.hpp"

class SQLException : public IInvalidRequest, public NamedObject {
public:
    // A null text gives an exception without text.
    SQLException(const char* text, unsigned long errorId);
    SQLException(const SQLException& other);
    ~SQLException() override;

    const char* name() const override { return className(); }
    const char* className() const override { return "SQLException"; }
};
