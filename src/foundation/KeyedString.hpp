#pragma once
// KeyedString: an IString with a 16-bit signed key, used as a type name with its
// type code. Every text operation is IString's. Copying copies text and key.
// A value class; used by one thread at a time.

#include "IString.hpp"
#include "NamedObject.hpp"

class KeyedString : public IString, public NamedObject {
public:
    KeyedString();
    // A null text gives the empty text.
    KeyedString(const char* text, short key);
    KeyedString(const IString& text, short key);
    KeyedString(const KeyedString& other);
    // Assigns text and key; yields the new key, not the object.
    short operator=(const KeyedString& other);
    ~KeyedString() override;

    const char* className() const override;

    short& key() { return key_; }
    const short& key() const { return key_; }
    // Stores the key and returns it.
    short setKey(short key) { return key_ = key; }

private:
    short key_ = 0;
};

// The key access that the keyed collections of KeyedString use.
const short& key(const KeyedString& keyedString);
