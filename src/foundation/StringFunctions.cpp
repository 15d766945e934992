/*
 * Works on caller-owned character buffers, changing them in place. The counted functions do the
 * scanning, and their uncounted partners measure the string with strlen and pass it on. Both
 * trimming and blank tests rest on isWhiteSpace, so they agree on what white space is. Only
 * replaceString allocates or frees.
 */
#include "StringFunctions.hpp"

#include <cstdlib>
#include <cstring>

namespace {
bool isWhiteSpace(char c)
{
    // The range covers codes 9 to 13 and ignores the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

int countCharN(const char* s, char c, std::size_t n)
{
    int count = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (s[i] == c) ++count;
    return count;
}

int countChar(const char* s, char c)
{
    return countCharN(s, c, std::strlen(s));
}

short isBlankN(const char* s, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
        if (!isWhiteSpace(s[i])) return 0;
    return 1;
}

short isBlank(const char* s)
{
    return isBlankN(s, static_cast<unsigned>(std::strlen(s)));
}

const char* findLastCharN(const char* s, char c, std::size_t n)
{
    // i stays one above the index tested, so the unsigned counter stops at 0 without wrapping.
    for (std::size_t i = n; i > 0; --i)
        if (s[i - 1] == c) return s + i - 1;
    return nullptr;
}

char* findLastCharN(char* s, char c, std::size_t n)
{
    return const_cast<char*>(findLastCharN(static_cast<const char*>(s), c, n));
}

short hasText(const char* s)
{
    return (s && *s) ? 1 : 0;
}

std::size_t safeLength(const char* s)
{
    return hasText(s) ? std::strlen(s) : 0;
}

char* copyBounded(char* dst, const char* src, std::size_t n)
{
    // strncpy copies up to n bytes and zero-fills the rest of them.
    if (n != 0 && src) std::strncpy(dst, src, n);
    dst[n] = '\0';
    return dst;
}

char* copyPadded(char* dst, const char* src, char fill, unsigned size)
{
    const std::size_t length = std::strlen(src);
    if (size == 0) return dst;
    std::memset(dst, fill, size);
    std::memcpy(dst, src, length < size ? length : size);
    return dst;
}

char* copyPaddedTerminated(char* dst, const char* src, char fill, unsigned size)
{
    copyPadded(dst, src, fill, size);
    // The terminator takes the last of the size bytes: "ab" with fill '.' and size 5 gives "ab..",
    // and "abcdef" gives "abcd".
    if (dst) dst[size > 0 ? size - 1 : 0] = '\0';
    return dst;
}

char* trimLeading(char* s)
{
    if (!hasText(s)) return nullptr;
    char* first = s;
    // The terminator is not white space, so the scan stops there; an all-blank text becomes empty
    // and s is returned, not null.
    while (isWhiteSpace(*first))
        ++first;
    // Source and target overlap, hence memmove; the extra byte carries the terminator along.
    if (first != s) std::memmove(s, first, std::strlen(first) + 1);
    return s;
}

char* trimTrailing(char* s)
{
    for (std::size_t i = std::strlen(s); i > 0 && isWhiteSpace(s[i - 1]); --i)
        s[i - 1] = '\0';
    return s;
}

char* stripLineEnd(char* s)
{
    for (std::size_t i = std::strlen(s); i > 0 && isLineEnd(s[i - 1]); --i)
        s[i - 1] = '\0';
    return s;
}

char* toLowerCase(char* s)
{
    if (!s) return nullptr;
    for (char* p = s; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return s;
}

char* toUpperCase(char* s)
{
    if (!s) return nullptr;
    for (char* p = s; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return s;
}

char* replaceString(char** holder, const char* s)
{
    std::free(*holder);
    if (!s) {
        *holder = nullptr;
        return nullptr;
    }
    const std::size_t size = std::strlen(s) + 1;
    *holder = static_cast<char*>(std::malloc(size));
    // After a failed allocation the old text is already gone and *holder is null.
    if (*holder) std::memcpy(*holder, s, size);
    return *holder;
}
