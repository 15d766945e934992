/*
 * Pairs a text, kept by the IString base, with a short key; copying and assignment carry both
 * parts.
 */
#include "KeyedString.hpp"

KeyedString::KeyedString() = default;

KeyedString::KeyedString(const char* text, short key) : IString(text), key_(key) {}

KeyedString::KeyedString(const IString& text, short key) : IString(text), key_(key) {}

KeyedString::KeyedString(const KeyedString& other) = default;

short KeyedString::operator=(const KeyedString& other)
{
    // The qualified call assigns the text only, so the key needs its own step.
    IString::operator=(other);
    return setKey(other.key_);
}

KeyedString::~KeyedString() = default;

const char* KeyedString::className() const
{
    return "KeyedString";
}

const short& key(const KeyedString& keyedString)
{
    return keyedString.key();
}
