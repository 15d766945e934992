#pragma once
// Character counting on UTF-8 text for the widths of the list lines and the results
// file, which count characters, not bytes. A stray continuation byte counts as one
// character of its own. Pure functions: any thread.

#include <cstddef>

namespace utf8 {

// Bytes of the sequence that the lead byte b starts (1 for ASCII and for stray bytes).
inline std::size_t sequenceLength(unsigned char b)
{
    if (b < 0xC0) return 1;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    return 4;
}

// The longest prefix of the length bytes at text that holds at most maxCharacters
// whole characters (a character cut off at the end is left out). Returns its bytes and
// stores its characters in characters.
inline std::size_t prefix(const char* text, std::size_t length, std::size_t maxCharacters,
                          std::size_t& characters)
{
    std::size_t i = 0, n = 0;
    while (i < length && n < maxCharacters) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
        } else {
            const std::size_t sequence = sequenceLength(b);
            if (i + sequence > length) break;
            i += sequence;
        }
        ++n;
    }
    characters = n;
    return i;
}

// Characters in the length bytes at text; a character cut off at the end counts as one.
inline std::size_t count(const char* text, std::size_t length)
{
    std::size_t i = 0, n = 0;
    while (i < length) {
        i += sequenceLength(static_cast<unsigned char>(text[i]));
        ++n;
    }
    return n;
}

} // namespace utf8
