#pragma once
// Free functions on zero-terminated strings of 8-bit characters: tests, lengths,
// counts, searches, bounded and padded copies, in-place trimming and ASCII case
// conversion, and the replacement of a heap-held copy. White space is exactly
// tab, line feed, vertical tab, form feed, carriage return and blank; bytes 128-255
// are never white space and never change case. Truth values are 1 or 0.
// They keep no state: any thread may call them on its own buffers.

#include <cstddef>

// Bytes equal to c among the first n bytes of s (zero bytes count like any other).
int countCharN(const char* s, char c, std::size_t n);
// countCharN over the length of s; s must not be null.
int countChar(const char* s, char c);
// 1 when each of the first n bytes is white space (1 for n = 0, s not read).
short isBlankN(const char* s, unsigned n);
// isBlankN over the length of s (the empty string is blank); s must not be null.
short isBlank(const char* s);
// The last byte equal to c among s[0] .. s[n-1], or null.
const char* findLastCharN(const char* s, char c, std::size_t n);
char* findLastCharN(char* s, char c, std::size_t n);
// 1 when s is not null and not empty.
short hasText(const char* s);
// The length of s; 0 for a null pointer.
std::size_t safeLength(const char* s);
// Copies at most n bytes of src, zero-fills the rest of the n bytes, and always sets
// dst[n] to zero (dst holds n + 1 bytes). With a null src or n = 0 only dst[n] is written.
char* copyBounded(char* dst, const char* src, std::size_t n);
// Fills dst[0 .. size-1] with fill, then copies the first min(length of src, size)
// bytes of src to the start; writes no terminator. src must not be null.
char* copyPadded(char* dst, const char* src, char fill, unsigned size);
// copyPadded, then the terminator at dst[size-1] (dst[0] when size is 0).
char* copyPaddedTerminated(char* dst, const char* src, char fill, unsigned size);
// Moves the text after leading white space to the start; null for null or the empty string.
char* trimLeading(char* s);
// Cuts trailing white space; s must not be null.
char* trimTrailing(char* s);
// Cuts trailing carriage returns and line feeds; s must not be null.
char* stripLineEnd(char* s);
// ASCII letters only; null for a null pointer.
char* toLowerCase(char* s);
char* toUpperCase(char* s);
// Frees the raw heap block *holder points to, then stores a fresh raw heap copy of s
// there (null for a null s or a failed allocation) and returns it. s must not lie in
// the block that *holder holds.
char* replaceString(char** holder, const char* s);
