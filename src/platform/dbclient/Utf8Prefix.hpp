#pragma once
// Cutting UTF-8 text to a number of bytes without ending inside a character. Any thread.

#include <cstddef>
#include <string_view>

// The length of the longest start of text that holds at most maxBytes bytes and does not
// end inside a UTF-8 character.
inline std::size_t utf8PrefixLength(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text.size();
    std::size_t length = maxBytes;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}
