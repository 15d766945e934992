#include "OurString.hpp"

#include <cstring>
#include <functional>
#include <string>

#include "StringFunctions.hpp"

namespace {
// Whether text lies inside the block of string, so that replacing or growing that
// block would pull the text out from under the copy.
bool liesIn(const char* text, const OurString& string)
{
    const char* block = string.data();
    if (!text || !block) return false;
    return std::less_equal<>()(block, text) && std::less<>()(text, block + string.size());
}
} // namespace

OurString::OurString(const char* s) : TemplateArray<char>(safeLength(s) + 1, s)
{
    if (!hasText(s)) TemplateArray<char>::clear();
}

OurString::OurString(std::size_t n, const char* s) : TemplateArray<char>(n, nullptr)
{
    resize(n + 1);
    char* block = data();
    // Copy no further than the text's own end: a shorter text is not read past. The null
    // test stays in this function, where the optimiser can see it guards both calls.
    std::size_t copied = 0;
    if (s != nullptr) {
        copied = strnlen(s, n);
        std::memcpy(block, s, copied);
    }
    std::memset(block + copied, 0, n + 1 - copied);
}

OurString::OurString(const OurString& other) = default;

OurString::~OurString() = default;

const char* OurString::className() const
{
    return "OurString";
}

std::size_t OurString::length() const
{
    return size() > 0 ? size() - 1 : 0;
}

void OurString::clear()
{
    TemplateArray<char>::clear();
}

OurString& OurString::operator=(const char* s)
{
    if (liesIn(s, *this)) {
        const std::string copy(s);
        return *this = copy.c_str();
    }
    init(safeLength(s) + 1, s);
    if (!hasText(s)) TemplateArray<char>::clear();
    return *this;
}

OurString& OurString::operator=(const OurString& other)
{
    if (this != &other) init(other);
    return *this;
}

OurString& OurString::operator+=(const char* s)
{
    if (liesIn(s, *this)) {
        const std::string copy(s);
        return *this += copy.c_str();
    }
    if (!data()) return *this = s; // without a block there is no terminator to append at
    const std::size_t m = size();
    const std::size_t k = safeLength(s);
    resize(m + k);
    if (k > 0) std::memcpy(data() + m - 1, s, k + 1);
    return *this;
}

OurString& OurString::operator+=(const OurString& other)
{
    return *this += other.data();
}

bool OurString::operator==(const char* s) const
{
    if (!data() || !s) return !data() && !s;
    return std::strcmp(data(), s) == 0;
}

bool OurString::operator!=(const char* s) const
{
    return !(*this == s);
}

bool OurString::operator<=(const char* s) const
{
    if (!data() || !s) return !data() && !s;
    return std::strcmp(data(), s) <= 0;
}

bool OurString::operator>=(const char* s) const
{
    if (!data() || !s) return !data() && !s;
    return std::strcmp(data(), s) >= 0;
}

// Null orders before any text for < and > only.
bool OurString::operator<(const char* s) const
{
    if (!data() || !s) return !data() && s;
    return std::strcmp(data(), s) < 0;
}

bool OurString::operator>(const char* s) const
{
    if (!data() || !s) return data() && !s;
    return std::strcmp(data(), s) > 0;
}

OurString operator+(const char* left, const OurString& right)
{
    const std::size_t la = safeLength(left);
    const std::size_t lb = right.length();
    OurString result(la + lb, nullptr);
    if (la > 0) std::memcpy(result.data(), left, la);
    if (right.data()) std::memcpy(result.data() + la, right.data(), lb + 1);
    return result;
}

OurString operator+(const OurString& left, const char* right)
{
    const std::size_t la = left.length();
    const std::size_t lb = safeLength(right);
    OurString result(la + lb, nullptr);
    if (la > 0) std::memcpy(result.data(), left.data(), la);
    if (lb > 0) std::memcpy(result.data() + la, right, lb + 1);
    return result;
}

OurString operator+(const OurString& left, const OurString& right)
{
    const std::size_t la = left.length();
    const std::size_t lb = right.length();
    OurString result(la + lb, nullptr);
    if (la > 0) std::memcpy(result.data(), left.data(), la);
    if (right.data()) std::memcpy(result.data() + la, right.data(), lb + 1);
    return result;
}
