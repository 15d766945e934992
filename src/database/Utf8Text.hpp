#pragma once
// Character counting on UTF-8 text for the widths of the list lines and the results
// file, which count characters, not bytes. A stray continuation byte counts as one
// character of its own. Pure functions: any thread.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Characters in the length bytes at text when they hold whole characters: every byte
// but a continuation byte (10xxxxxx) starts one. Looks at eight bytes at a time, since
// the results file counts the characters of every value it writes.
inline std::size_t countLeads(const char* text, std::size_t length)
{
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    // In each byte, bit 7 set and bit 6 clear marks a continuation byte.
    const auto continuations = [](std::uint64_t word) {
        return static_cast<std::size_t>(std::popcount(word & ~(word << 1) & highBits));
    };
    std::size_t i = 0, n = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, 8);
        if (word & highBits) n += continuations(word);
    }
    if (i < length) {
        std::uint64_t word = 0; // the bytes past the end stay zero: no continuation
        std::memcpy(&word, text + i, length - i);
        if (word & highBits) n += continuations(word);
    }
    return length - n;
}

} // namespace utf8
