#pragma once
// Writing fields padded with blanks to a width in characters straight into a stream's
// buffer: the results file's columns count UTF-8 characters (stream widths count bytes),
// and a million rows must not cost a formatted insert per field. A write that the
// buffer does not take whole sets badbit on the stream, so a checked close reports it.
// Used on the thread that writes the stream.

#include <cstddef>
#include <cstring>
#include <ostream>

#include "Utf8.hpp"

namespace padded {

// Ends what a field shows of a value that it does not show whole: one character, so a
// cut field is as wide as any other and keeps its trailing blank. An ellipsis reads as
// "goes on" to anyone, in any column type, where a tilde or a hash sign can be data.
inline constexpr char cutMark[] = "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS

inline void put(std::ostream& out, const char* bytes, std::size_t count)
{
    if (count == 0) return;
    if (out.rdbuf()->sputn(bytes, static_cast<std::streamsize>(count)) != static_cast<std::streamsize>(count))
        out.setstate(std::ios::badbit);
}

inline void blanks(std::ostream& out, std::size_t count)
{
    static const char run[64] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    while (count > 0) {
        const std::size_t n = count < sizeof run ? count : sizeof run;
        put(out, run, n);
        count -= n;
    }
}

// Writes at most width - 1 whole characters of the length bytes at text, then blanks up
// to width characters, so every field ends in at least one blank.
inline void field(std::ostream& out, const char* text, std::size_t length, std::size_t width)
{
    std::size_t characters = 0;
    const std::size_t bytes = utf8::prefix(text, length, width - 1, characters);
    put(out, text, bytes);
    blanks(out, width - characters);
}

// Rows of fields, gathered in a buffer sized once, so rows cost no allocation and a run
// of them one write into the stream.
class RowBuffer {
public:
    // capacity: the bytes of the widest row, its line end included. rows: how many rows of
    // that size the buffer gathers before endLine() writes them.
    explicit RowBuffer(std::size_t capacity, std::size_t rows = 1)
        : text_(new char[capacity * rows]), capacity_(capacity), size_(capacity * rows)
    {
    }
    ~RowBuffer() { delete[] text_; }
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;

    // A value that shows whole: its length bytes at text, at most width - 1 characters, then
    // blanks up to width characters. A value that does not (whole is false: only its start
    // is at text; or it has more than width - 1 characters) shows its first characters, at
    // most width - 2, then the cut mark and blanks up to width. The caller's capacity holds
    // 4 * (width - 1) + 1 bytes for the field; width is at least 2.
    void field(const char* text, std::size_t length, std::size_t width, bool whole)
    {
        std::size_t bytes = length;
        std::size_t characters = 0;
        if (whole && length < width) {
            // A value this short is whole (a character takes at least one byte): count its
            // characters, not its bytes.
            characters = utf8::count(text, length);
        } else {
            bytes = utf8::prefix(text, length, width - 1, characters);
            if (!whole || bytes < length) {
                cutField(text, length, width);
                return;
            }
        }
        std::memcpy(text_ + used_, text, bytes);
        used_ += bytes;
        std::memset(text_ + used_, ' ', width - characters);
        used_ += width - characters;
    }
    // Ends the row with a line feed; writes the rows gathered when another widest row might
    // not fit.
    void endLine(std::ostream& out)
    {
        text_[used_++] = '\n';
        if (size_ - used_ < capacity_) flush(out);
    }
    // Writes the rows gathered.
    void flush(std::ostream& out)
    {
        put(out, text_, used_);
        used_ = 0;
    }
    std::size_t capacity() const { return capacity_; }

private:
    void cutField(const char* text, std::size_t length, std::size_t width)
    {
        std::size_t characters = 0;
        const std::size_t bytes = utf8::prefix(text, length, width - 2, characters);
        std::memcpy(text_ + used_, text, bytes);
        used_ += bytes;
        std::memcpy(text_ + used_, cutMark, sizeof cutMark - 1);
        used_ += sizeof cutMark - 1;
        std::memset(text_ + used_, ' ', width - characters - 1);
        used_ += width - characters - 1;
    }

    char* text_;
    std::size_t capacity_;
    std::size_t size_;
    std::size_t used_ = 0;
};

} // namespace padded
