#pragma once
// The class library's string: a byte string (UTF-8 text here) with value semantics.
// Comparison is by unsigned bytes; a shorter text sorts before a longer one that
// begins with it (std::char_traits<char> already compares as unsigned char).
// Any thread may use its own IString objects; an object is not shared unguarded.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

class IString {
public:
    IString() = default;
    IString(const char* text) : text_(text ? text : "") {}
    IString(const char* text, std::size_t length) : text_(text ? std::string(text, length) : std::string()) {}
    IString(std::string text) : text_(std::move(text)) {}
    IString(std::string_view text) : text_(text) {}
    explicit IString(char c) : text_(1, c) {}

    // Decimal texts of numbers, as the class library's numeric constructors give them.
    static IString fromNumber(long long value) { return IString(std::to_string(value)); }
    static IString fromUnsigned(unsigned long long value) { return IString(std::to_string(value)); }

    std::size_t length() const { return text_.size(); }
    std::size_t size() const { return text_.size(); }
    bool isEmpty() const { return text_.empty(); }

    const char* c_str() const { return text_.c_str(); }
    operator const char*() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string& str() { return text_; }

    IString& operator+=(const IString& other)
    {
        text_ += other.text_;
        return *this;
    }
    IString& operator+=(const char* other)
    {
        if (other) text_ += other;
        return *this;
    }
    IString& operator+=(char c)
    {
        text_ += c;
        return *this;
    }

    friend IString operator+(const IString& a, const IString& b) { return IString(a.text_ + b.text_); }
    friend IString operator+(const IString& a, const char* b)
    {
        IString r(a);
        r += b;
        return r;
    }
    friend IString operator+(const char* a, const IString& b)
    {
        IString r(a);
        r += b;
        return r;
    }

    friend bool operator==(const IString& a, const IString& b) { return a.text_ == b.text_; }
    friend bool operator!=(const IString& a, const IString& b) { return a.text_ != b.text_; }
    friend bool operator<(const IString& a, const IString& b) { return a.text_ < b.text_; }
    friend bool operator>(const IString& a, const IString& b) { return a.text_ > b.text_; }
    friend bool operator<=(const IString& a, const IString& b) { return a.text_ <= b.text_; }
    friend bool operator>=(const IString& a, const IString& b) { return a.text_ >= b.text_; }
    friend bool operator==(const IString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend bool operator!=(const IString& a, const char* b) { return !(a == b); }

    // The text without leading and trailing white space (blank, tab, LF, VT, FF, CR).
    IString stripped() const;
    // 1-based: the n-th blank-separated word, or the empty text when there is none.
    IString word(std::size_t n) const;
    // 1-based: up to length characters from position start (the class library's subString).
    IString subString(std::size_t start, std::size_t length = std::string::npos) const;

    friend std::ostream& operator<<(std::ostream& out, const IString& s) { return out << s.text_; }

private:
    std::string text_;
};
