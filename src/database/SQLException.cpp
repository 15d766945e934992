/*
 * Passes text and error id to IInvalidRequest; copying default-constructs the NamedObject base.
 */
#include "SQLException.hpp"

SQLException::SQLException(const char* text, unsigned long errorId)
    : IInvalidRequest(text, errorId, IException::unrecoverable)
{
}

SQLException::SQLException(const SQLException& other) : IInvalidRequest(other), NamedObject() {}

SQLException::~SQLException() = default;
