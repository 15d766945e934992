#pragma once
// OurString: a zero-terminated text held in a TemplateArray<char>. The block always
// ends with a zero character and length() is the element count less 1, which can be
// more than the characters before the first zero (a string built with a count and no
// text holds only zero characters). A string without a block (after release() or a
// failed assignment) counts as null in comparisons; the empty text is not null.
// No locks; a string is used by one thread at a time.

#include <cstddef>

#include "TemplateArray.hpp"

class OurString : public TemplateArray<char> {
public:
    // The text of s and its terminating zero; null and the empty text give the empty text.
    OurString(const char* s = nullptr);
    // A string of length n: the first n characters of s, or n zero characters when s has
    // no text. A text shorter than n is copied up to its end and the rest is zero-filled.
    OurString(std::size_t n, const char* s);
    OurString(const OurString& other);
    ~OurString() override;

    const char* className() const override;

    // Element count less 1 (0 for a string without a block).
    std::size_t length() const;
    // Zero-fills the whole block: the text becomes empty, the length stays.
    void clear() override;

    OurString& operator=(const char* s);
    OurString& operator=(const OurString& other);
    // Appends behind all length() characters of the block.
    OurString& operator+=(const char* s);
    // Appends the other string's block read as a zero-terminated text.
    OurString& operator+=(const OurString& other);

    // Null (a null pointer, or a string without a block) against a text: see the
    // definitions; where neither side is null the texts compare as strcmp does.
    bool operator==(const char* s) const;
    bool operator!=(const char* s) const;
    bool operator<=(const char* s) const;
    bool operator>=(const char* s) const;
    bool operator<(const char* s) const;
    bool operator>(const char* s) const;
    bool operator==(const OurString& other) const { return *this == other.data(); }
    bool operator!=(const OurString& other) const { return *this != other.data(); }
    bool operator<=(const OurString& other) const { return *this <= other.data(); }
    bool operator>=(const OurString& other) const { return *this >= other.data(); }
    bool operator<(const OurString& other) const { return *this < other.data(); }
    bool operator>(const OurString& other) const { return *this > other.data(); }
    bool operator==(std::nullptr_t) const { return *this == static_cast<const char*>(nullptr); }
    bool operator!=(std::nullptr_t) const { return *this != static_cast<const char*>(nullptr); }
    bool operator<=(std::nullptr_t) const { return *this <= static_cast<const char*>(nullptr); }
    bool operator>=(std::nullptr_t) const { return *this >= static_cast<const char*>(nullptr); }
    bool operator<(std::nullptr_t) const { return *this < static_cast<const char*>(nullptr); }
    bool operator>(std::nullptr_t) const { return *this > static_cast<const char*>(nullptr); }

    // The left operand followed by the right one; the result's length is the sum of the
    // operands' lengths (length() for a string, the text length for a character string).
    friend OurString operator+(const char* left, const OurString& right);
    friend OurString operator+(const OurString& left, const char* right);
    friend OurString operator+(const OurString& left, const OurString& right);
};
