#pragma once
// The one UTF-8 rule of the whole tool, for every text it writes, cuts, counts, checks or
// reads: a well-formed UTF-8 sequence (no overlong form, no surrogate, nothing above
// U+10FFFF, all of it inside the text) is one character, and every other byte is one
// character of its own. The results file counts its widths that way, and the windows
// decode files that way (a byte that is not part of a sequence shows as its Latin-1
// character), so a line is as wide on the screen as in the file.
// Pure functions: any thread.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace utf8 {

// Bytes of the character that starts the length (at least 1) bytes at text: 1 to 4.
inline std::size_t characterLength(const char* text, std::size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = p[0];
    if (lead < 0xC2 || lead > 0xF4) return 1; // ASCII, a stray continuation or a byte no sequence starts
    const std::size_t sequence = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (sequence > length) return 1;
    // The second byte's range also rules out overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (p[1] < low || p[1] > high) return 1;
    for (std::size_t i = 2; i < sequence; ++i)
        if ((p[i] & 0xC0) != 0x80) return 1;
    return sequence;
}

// The longest prefix of the length bytes at text that holds at most maxCharacters
// characters. Returns its bytes and stores its characters in characters.
inline std::size_t prefix(const char* text, std::size_t length, std::size_t maxCharacters,
                          std::size_t& characters)
{
    std::size_t i = 0, n = 0;
    while (i < length && n < maxCharacters) {
        i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : characterLength(text + i, length - i);
        ++n;
    }
    characters = n;
    return i;
}

// Characters in the length bytes at text. Runs of ASCII go eight bytes at a time, since
// the results file counts the characters of every value it writes.
inline std::size_t count(const char* text, std::size_t length)
{
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    std::size_t i = 0, n = 0;
    while (i < length) {
        const std::size_t chunk = length - i < 8 ? length - i : 8;
        std::uint64_t word = 0; // bytes past the end stay zero: ASCII
        if (chunk == 8)
            std::memcpy(&word, text + i, 8);
        else
            std::memcpy(&word, text + i, chunk);
        if (!(word & highBits)) {
            i += chunk;
            n += chunk;
            continue;
        }
        // Character by character through this chunk (the last one may reach beyond it).
        const std::size_t end = i + chunk;
        while (i < end) {
            i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : characterLength(text + i, length - i);
            ++n;
        }
    }
    return n;
}

// The longest start of the length bytes at text that holds at most maxBytes bytes and
// ends between two characters.
inline std::size_t prefixBytes(const char* text, std::size_t length, std::size_t maxBytes)
{
    if (length <= maxBytes) return length;
    std::size_t i = 0;
    while (i < maxBytes) {
        const std::size_t next = i + characterLength(text + i, length - i);
        if (next > maxBytes) break;
        i = next;
    }
    return i;
}

inline std::size_t prefixBytes(std::string_view text, std::size_t maxBytes)
{
    return prefixBytes(text.data(), text.size(), maxBytes);
}

// Whether the length bytes at text are all well-formed sequences (valid UTF-8); ascii
// (may be null) tells whether they are ASCII only. Runs of ASCII go 32, then eight bytes
// at a time: the common case of a results file.
inline bool isValid(const char* text, std::size_t length, bool* ascii = nullptr)
{
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    if (ascii) *ascii = true;
    std::size_t i = 0;
    while (i < length) {
        while (i + 32 <= length) {
            std::uint64_t words[4];
            std::memcpy(words, text + i, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & highBits) != 0) break;
            i += 32;
        }
        if (i + 8 <= length) {
            std::uint64_t word = 0;
            std::memcpy(&word, text + i, 8);
            if ((word & highBits) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        if (ascii) *ascii = false;
        const std::size_t n = characterLength(text + i, length - i);
        if (n == 1) return false; // a byte of its own: not a sequence
        i += n;
    }
    return true;
}

} // namespace utf8
