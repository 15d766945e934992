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

// Whether byte is a continuation byte (10xxxxxx): the only kind of byte that can lie
// inside a character rather than start one.
inline bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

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
        if (!isContinuation(text[i])) return 1;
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

// A character as the rule reads it: a well-formed sequence is the character it encodes,
// any other byte the Latin-1 character of that byte (its code point is the byte's value).
struct Character {
    char32_t codePoint;
    std::size_t length; // its bytes: 1 to 4
    bool ownByte;       // a byte that is not part of a well-formed sequence (never ASCII)
};

// The character that starts the length (at least 1) bytes at text.
inline Character decode(const char* text, std::size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const std::size_t n = p[0] < 0x80 ? 1 : characterLength(text, length);
    if (n == 1) return {p[0], 1, p[0] >= 0x80};
    char32_t codePoint = p[0] & (0x7Fu >> n); // the lead byte's value bits
    for (std::size_t i = 1; i < n; ++i)
        codePoint = (codePoint << 6) | (p[i] & 0x3Fu);
    return {codePoint, n, false};
}

// Bytes of the length bytes at text once repaired (see repair).
inline std::size_t repairedSize(const char* text, std::size_t length)
{
    std::size_t i = 0, size = length;
    while (i < length) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = characterLength(text + i, length - i);
        if (n == 1) ++size; // a byte of its own becomes two
        i += n;
    }
    return size;
}

// Writes the length bytes at text to out (repairedSize bytes), each byte of its own
// written as the two bytes of its Latin-1 character, so that out is valid UTF-8 of the
// very characters the rule reads in text: valid text is copied as it is, and a Latin-1
// text becomes the UTF-8 of its characters. Returns the end of what it wrote.
inline char* repair(const char* text, std::size_t length, char* out)
{
    std::size_t i = 0;
    while (i < length) {
        // The run up to the next byte of its own is copied as it is.
        std::size_t run = i;
        std::size_t n = 1;
        while (run < length) {
            if (static_cast<unsigned char>(text[run]) < 0x80) {
                ++run;
                continue;
            }
            n = characterLength(text + run, length - run);
            if (n == 1) break;
            run += n;
        }
        std::memcpy(out, text + i, run - i);
        out += run - i;
        if (run == length) break;
        const auto byte = static_cast<unsigned char>(text[run]);
        *out++ = static_cast<char>(0xC0 | (byte >> 6));
        *out++ = static_cast<char>(0x80 | (byte & 0x3F));
        i = run + 1;
    }
    return out;
}

} // namespace utf8
