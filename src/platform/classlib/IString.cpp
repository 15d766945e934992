#include "IString.hpp"

namespace {
bool isWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
} // namespace

IString IString::stripped() const
{
    std::size_t begin = 0;
    std::size_t end = text_.size();
    while (begin < end && isWhiteSpace(text_[begin]))
        ++begin;
    while (end > begin && isWhiteSpace(text_[end - 1]))
        --end;
    return IString(text_.substr(begin, end - begin));
}

IString IString::word(std::size_t n) const
{
    std::size_t pos = 0;
    for (std::size_t index = 1; pos < text_.size(); ++index) {
        while (pos < text_.size() && isWhiteSpace(text_[pos]))
            ++pos;
        if (pos == text_.size()) break;
        std::size_t end = pos;
        while (end < text_.size() && !isWhiteSpace(text_[end]))
            ++end;
        if (index == n) return IString(text_.substr(pos, end - pos));
        pos = end;
    }
    return IString();
}

IString IString::subString(std::size_t start, std::size_t length) const
{
    if (start == 0 || start > text_.size()) return IString();
    return IString(text_.substr(start - 1, length));
}
