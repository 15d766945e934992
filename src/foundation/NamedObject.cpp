/*
 * Compares objects by the text their virtual className() answers, and lets a flag decide whether a
 * virtual release() runs.
 */
#include "NamedObject.hpp"

#include <cstring>

const char* NamedObject::className() const
{
    return "NamedObject";
}

int NamedObject::sameClassName(const NamedObject& other) const
{
    const char* mine = className();
    const char* theirs = other.className();
    const std::size_t length = std::strlen(mine);
    // Equal lengths keep memcmp inside both texts.
    if (length != std::strlen(theirs)) return 0;
    return std::memcmp(mine, theirs, length) == 0 ? 1 : 0;
}

const char* AutoObject::className() const
{
    return "AutoObject";
}

void AutoObject::autoRelease()
{
    if (autoDelete_) release();
}
